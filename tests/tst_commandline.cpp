// What the program does with its command line: the options read as a
// parser's input, one row each, then what a start that asks for a sample or
// a lesson opens, in the program's own registry and through its loader, and
// the program itself when what it prints cannot be written.

#include "commandline.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// A small fixed list for the parser tests, so that their expected texts do not change when the
// program gains a sample. The tests that open or list samples take the names from the real
// registry instead.
const QList<SampleName> Samples = {{u"form1"_s, u"โปรแกรมเข้าสู่ระบบ"_s},
                                   {u"form8"_s, u"โปรแกรมคำนวณเกรด"_s}};

// The names in `Samples`, in the same order and joined as a refusal prints them. A change to one
// list needs the same change here, or each refusal in `readsItsArguments` fails at its end.
const QString Named = u"form1, form8"_s;

} // namespace

// Qt Test runs the private slots in the order declared and pairs a test with its rows by name:
// `readsACheckRequest` runs once for each row of `readsACheckRequest_data`. The order of a data
// slot and its test therefore does not matter, but a renamed test must have its data slot renamed
// with it.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readsItsArguments_data();
    void readsItsArguments();
    void readsASaveRequest_data();
    void readsACheckRequest_data();
    void readsACheckRequest();
    void readsASaveRequest();
    void helpInThaiAndEnglish();
    void listsEverySample();
    void opensTheSampleAskedFor();
    void opensTheLessonAskedFor();
    void failsWhenItsOutputIsLost_data();
    void failsWhenItsOutputIsLost();
};

// Each row streams its values in the order of the columns and with exactly their types. A refused
// row expects `open` and `lesson` to be empty even where the arguments held a valid name, so a
// refusal must not hand back a half-read request.
void CommandLineTest::readsItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("status");
    // For a refusal, what its Thai line and its English line say first.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("english");

    // The enum goes through the table as `int`, the type of its column; the test converts the
    // request's action the same way before comparing.
    const int run = int(StartRequest::Action::Run);
    const int print = int(StartRequest::Action::Print);
    const int refuse = int(StartRequest::Action::Refuse);
    QTest::newRow("none") << QStringList{} << run << u""_s << u""_s << 0 << u""_s << u""_s;
    QTest::newRow("open") << QStringList{u"--open"_s, u"form8"_s} << run << u"form8"_s << u""_s << 0
                          << u""_s << u""_s;
    QTest::newRow("open=") << QStringList{u"--open=form1"_s} << run << u"form1"_s << u""_s << 0
                           << u""_s << u""_s;
    QTest::newRow("lesson") << QStringList{u"--lesson"_s, u"form8"_s} << run << u""_s << u"form8"_s
                            << 0 << u""_s << u""_s;
    // The two options do not exclude each other: both names come back, each in its own field.
    QTest::newRow("both") << QStringList{u"--open"_s, u"form1"_s, u"--lesson"_s, u"form8"_s} << run
                          << u"form1"_s << u"form8"_s << 0 << u""_s << u""_s;
    QTest::newRow("help") << QStringList{u"--help"_s} << print << u""_s << u""_s << 0 << u""_s
                          << u""_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << print << u""_s << u""_s << 0 << u""_s << u""_s;
    QTest::newRow("list") << QStringList{u"--list"_s} << print << u""_s << u""_s << 0 << u""_s
                          << u""_s;
    QTest::newRow("--plain-qt alone") << QStringList{u"--plain-qt"_s} << refuse << u""_s << u""_s
                                      << 2 << u"--plain-qt ใช้คู่กับ --save-project เท่านั้น"_s
                                      << u"--plain-qt goes with --save-project alone."_s;
    QTest::newRow("--plain-qt with --open")
        << QStringList{u"--open"_s, u"form1"_s, u"--plain-qt"_s} << refuse << u""_s << u""_s << 2
        << u"--plain-qt ใช้คู่กับ --save-project เท่านั้น"_s
        << u"--plain-qt goes with --save-project alone."_s;
    QTest::newRow("unknown form") << QStringList{u"--open"_s, u"form99"_s} << refuse << u""_s
                                  << u""_s << 2 << u"ไม่มีโปรแกรมตัวอย่างชื่อ form99"_s
                                  << u"There is no sample named form99."_s;
    // Form names are the windows' own, case and all.
    QTest::newRow("form in another case")
        << QStringList{u"--lesson"_s, u"Form8"_s} << refuse << u""_s << u""_s << 2
        << u"ไม่มีโปรแกรมตัวอย่างชื่อ Form8"_s << u"There is no sample named Form8."_s;
    // `Form_menu` is a window in the program's registry, as `opensTheSampleAskedFor` shows, yet
    // its name is refused like an unknown one.
    QTest::newRow("the menu is no sample")
        << QStringList{u"--open"_s, u"Form_menu"_s} << refuse << u""_s << u""_s << 2
        << u"ไม่มีโปรแกรมตัวอย่างชื่อ Form_menu"_s << u"There is no sample named Form_menu."_s;
    // The equals sign gives a value, though an empty one, so the refusal differs from that of the
    // row "no value", where nothing follows `--open`.
    QTest::newRow("empty form") << QStringList{u"--open="_s} << refuse << u""_s << u""_s << 2
                                << u"ชื่อโปรแกรมตัวอย่างหลัง --open เป็นข้อความว่าง"_s
                                << u"The sample name after --open is empty."_s;
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << refuse << u""_s << u""_s << 2
                                    << u"ไม่รู้จักตัวเลือก --bogus"_s << u"Unknown option --bogus."_s;
    QTest::newRow("unknown short option") << QStringList{u"-x"_s} << refuse << u""_s << u""_s << 2
                                          << u"ไม่รู้จักตัวเลือก -x"_s << u"Unknown option -x."_s;
    QTest::newRow("no value") << QStringList{u"--open"_s} << refuse << u""_s << u""_s << 2
                              << u"ตัวเลือก --open ต้องมีชื่อโปรแกรมตัวอย่างตามหลัง"_s
                              << u"--open needs the name of a sample after it."_s;
    // The complete `--open form1` before it does not help: the option that lacks its value is the
    // one named.
    QTest::newRow("no value at the end")
        << QStringList{u"--open"_s, u"form1"_s, u"--lesson"_s} << refuse << u""_s << u""_s << 2
        << u"ตัวเลือก --lesson ต้องมีชื่อโปรแกรมตัวอย่างตามหลัง"_s
        << u"--lesson needs the name of a sample after it."_s;
    // What follows --open is its value, even where it looks like an option.
    QTest::newRow("a value like an option")
        << QStringList{u"--open"_s, u"-h=foo"_s, u"--lesson"_s} << refuse << u""_s << u""_s << 2
        << u"ตัวเลือก --lesson ต้องมีชื่อโปรแกรมตัวอย่างตามหลัง"_s
        << u"--lesson needs the name of a sample after it."_s;
    // Options that only print refuse a value instead of ignoring it, so `--help=foo` prints no
    // help.
    QTest::newRow("a value for --help")
        << QStringList{u"--help=foo"_s} << refuse << u""_s << u""_s << 2
        << u"ตัวเลือก --help ไม่รับค่า"_s << u"--help takes no value."_s;
    QTest::newRow("a value for -h") << QStringList{u"-h=foo"_s} << refuse << u""_s << u""_s << 2
                                    << u"ตัวเลือก -h ไม่รับค่า"_s << u"-h takes no value."_s;
    QTest::newRow("a value for --list")
        << QStringList{u"--open"_s, u"form1"_s, u"--list=x"_s} << refuse << u""_s << u""_s << 2
        << u"ตัวเลือก --list ไม่รับค่า"_s << u"--list takes no value."_s;
    // Both names are valid, so only the repetition can cause the refusal.
    QTest::newRow("twice") << QStringList{u"--open"_s, u"form1"_s, u"--open"_s, u"form8"_s}
                           << refuse << u""_s << u""_s << 2 << u"ให้ --open ได้ครั้งเดียว"_s
                           << u"--open may be given once."_s;
    // Even a valid sample name is refused when no option comes before it. Bare words count only as
    // the folder of `--save-project` or the file of `--check`.
    QTest::newRow("a bare word") << QStringList{u"form8"_s} << refuse << u""_s << u""_s << 2
                                 << u"ไม่รู้จัก form8"_s << u"Unknown argument form8."_s;
}

// Reads the row's arguments and compares every field the table has a column for. The text is
// compared only for refusals; that of `--help` and `--list` has tests of its own below.
void CommandLineTest::readsItsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, open);
    QFETCH(QString, lesson);
    QFETCH(int, status);
    QFETCH(QString, refused);
    QFETCH(QString, english);

    // The parser expects the program's name as the first argument, as `main` receives it, so it is
    // put before the row's own.
    const StartRequest request =
        readCommandLine(QStringList{u"thai-samples"_s} + arguments, Samples);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.open, open);
    QCOMPARE(request.lesson, lesson);
    QCOMPARE(request.status, status);
    if (!refused.isEmpty()) {
        // A sentence in each language, each naming the forms there are.
        const QStringList lines = request.text.split(u'\n', Qt::SkipEmptyParts);
        // `QCOMPARE` leaves the test when it fails, which keeps the indexing below within the
        // list.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(refused), qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(Named), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(english), qPrintable(lines[1]));
        // Only the English sentence closes with a full stop: its line ends in `form1, form8.` and
        // the Thai one in `form1, form8`.
        QVERIFY2(lines[1].endsWith(Named + u'.'), qPrintable(lines[1]));
    }
}

// `--save-project` takes the form as its value, and the folder is a bare word that may stand
// anywhere. In the refused rows the `save` and `folder` columns are empty fillers, which the test
// does not compare.
void CommandLineTest::readsASaveRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("folder");
    // What a refusal's Thai line and its English line say first; empty when
    // it saves.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("english");

    QTest::newRow("form and folder") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s}
                                     << u"form8"_s << u"/tmp/p"_s << u""_s << u""_s;
    QTest::newRow("in plain Qt") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"--plain-qt"_s}
                                 << u"form8"_s << u"/tmp/p"_s << u""_s << u""_s;
    // `--plain-qt` is accepted before the option it belongs to, so whether it stands alone can be
    // judged only once all arguments are read.
    QTest::newRow("in plain Qt, asked first")
        << QStringList{u"--plain-qt"_s, u"--save-project"_s, u"form1"_s, u"/tmp/p"_s}
        << u"form1"_s << u"/tmp/p"_s << u""_s << u""_s;
    // The bare word before the option is still the folder: `/tmp/p` is not taken for the form,
    // which is the word right after `--save-project`.
    QTest::newRow("folder first") << QStringList{u"/tmp/p"_s, u"--save-project"_s, u"form8"_s}
                                  << u"form8"_s << u"/tmp/p"_s << u""_s << u""_s;
    QTest::newRow("no form or folder")
        << QStringList{u"--save-project"_s} << u""_s << u""_s
        << u"ตัวเลือก --save-project ต้องมีชื่อโปรแกรมตัวอย่างและโฟลเดอร์ตามหลัง"_s
        << u"--save-project needs a sample and a folder after it."_s;
    QTest::newRow("no folder") << QStringList{u"--save-project"_s, u"form8"_s} << u""_s << u""_s
                               << u"--save-project ต้องมีโฟลเดอร์ตามหลังชื่อโปรแกรมตัวอย่าง"_s
                               << u"--save-project needs a folder after the sample's name."_s;
    // The first bare word is kept as the folder and the refusal names the second, `/tmp/q`.
    QTest::newRow("two folders") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"/tmp/q"_s}
                                 << u""_s << u""_s << u"มี /tmp/q เกินมา"_s
                                 << u"There is an extra argument, /tmp/q:"_s;
    // An empty argument is still an argument, so this is told apart from "no folder", where the
    // list ends after the form.
    QTest::newRow("empty folder") << QStringList{u"--save-project"_s, u"form8"_s, u""_s} << u""_s
                                  << u""_s << u"ชื่อโฟลเดอร์หลัง --save-project เป็นข้อความว่าง"_s
                                  << u"The folder name after --save-project is empty."_s;
    QTest::newRow("empty form") << QStringList{u"--save-project"_s, u""_s, u"/tmp/p"_s} << u""_s
                                << u""_s << u"ชื่อโปรแกรมตัวอย่างหลัง --save-project เป็นข้อความว่าง"_s
                                << u"The sample name after --save-project is empty."_s;
    QTest::newRow("unknown form") << QStringList{u"--save-project"_s, u"form99"_s, u"/tmp/p"_s}
                                  << u""_s << u""_s << u"ไม่มีโปรแกรมตัวอย่างชื่อ form99"_s
                                  << u"There is no sample named form99."_s;
    // These arguments also hold two folders, `/tmp/p` and `/tmp/q`. The expected text shows that
    // the repeated option is reported ahead of the extra argument.
    QTest::newRow("twice") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                          u"--save-project"_s, u"form1"_s, u"/tmp/q"_s}
                           << u""_s << u""_s << u"ให้ --save-project ได้ครั้งเดียว"_s
                           << u"--save-project may be given once."_s;
    QTest::newRow("with --open") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"--open"_s, u"form1"_s}
                                 << u""_s << u""_s
                                 << u"--save-project ใช้คู่กับ --open หรือ --lesson ไม่ได้"_s
                                 << u"--save-project goes with neither --open nor --lesson."_s;
    // Printing ends the program: the project would never be written.
    QTest::newRow("with --list") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"--list"_s}
                                 << u""_s << u""_s
                                 << u"--save-project ใช้คู่กับ --list หรือ --help ไม่ได้"_s
                                 << u"--save-project goes with neither --list nor --help."_s;
    // The same pair in the other order, so that `--list` coming first does not print and drop the
    // save without a word.
    QTest::newRow("after --list") << QStringList{u"--list"_s, u"--save-project"_s, u"form8"_s,
                                                 u"/tmp/p"_s}
                                  << u""_s << u""_s
                                  << u"--save-project ใช้คู่กับ --list หรือ --help ไม่ได้"_s
                                  << u"--save-project goes with neither --list nor --help."_s;
    // The short form is refused with the text that names `--help`.
    QTest::newRow("with -h") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s, u"-h"_s}
                             << u""_s << u""_s << u"--save-project ใช้คู่กับ --list หรือ --help ไม่ได้"_s
                             << u"--save-project goes with neither --list nor --help."_s;
}

// An empty `refused` marks a row that must be accepted. For refusals only the start of each line
// is compared, not the list of names at its end.
void CommandLineTest::readsASaveRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, save);
    QFETCH(QString, folder);
    QFETCH(QString, refused);
    QFETCH(QString, english);

    const StartRequest request =
        readCommandLine(QStringList{u"thai-samples"_s} + arguments, Samples);
    if (refused.isEmpty()) {
        QCOMPARE(int(request.action), int(StartRequest::Action::Save));
        QCOMPARE(request.save, save);
        QCOMPARE(request.folder, folder);
        // Needs no column of its own: the flag must be set exactly when the row's arguments hold
        // `--plain-qt`.
        QCOMPARE(request.plainQt, arguments.contains(u"--plain-qt"_s));
    } else {
        QCOMPARE(int(request.action), int(StartRequest::Action::Refuse));
        QCOMPARE(request.status, 2);
        const QStringList lines = request.text.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(refused), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(english), qPrintable(lines[1]));
    }
}

// `--check` takes the form as its value and the file as a bare word, as `--save-project` does with
// its folder. Refused rows leave `form` and `file` empty, and the test skips both.
void CommandLineTest::readsACheckRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("file");
    // The refusal's English line's start; empty when it checks.
    QTest::addColumn<QString>("english");

    QTest::newRow("form and file") << QStringList{u"--check"_s, u"form8"_s, u"a.cpp"_s}
                                   << u"form8"_s << u"a.cpp"_s << QString();
    // Covers two things at once: the file before the option, and the form joined to it by an
    // equals sign.
    QTest::newRow("file first") << QStringList{u"a.cpp"_s, u"--check=form8"_s} << u"form8"_s
                                << u"a.cpp"_s << QString();
    // No file and two files get the same sentence, because exactly one bare word is accepted.
    QTest::newRow("no file") << QStringList{u"--check"_s, u"form8"_s} << QString() << QString()
                             << u"--check takes one sample and one file."_s;
    QTest::newRow("two files") << QStringList{u"--check"_s, u"form8"_s, u"a.cpp"_s, u"b.cpp"_s}
                               << QString() << QString()
                               << u"--check takes one sample and one file."_s;
    QTest::newRow("nothing after it") << QStringList{u"--check"_s} << QString() << QString()
                                      << u"--check needs a sample and a file after it."_s;
    QTest::newRow("unknown form") << QStringList{u"--check"_s, u"form99"_s, u"a.cpp"_s} << QString()
                                  << QString() << u"There is no sample named form99."_s;
    // Counted alone, `/tmp/p` would pass as the one file that `--check` wants, so the refusal has
    // to come from the two options being together.
    QTest::newRow("with --save-project")
        << QStringList{u"--check"_s, u"form8"_s, u"--save-project"_s, u"form1"_s, u"/tmp/p"_s}
        << QString() << QString() << u"--check goes with no other option."_s;
    // The check would be complete without `--list`; printing does not take precedence over it.
    QTest::newRow("with --list") << QStringList{u"--check"_s, u"form8"_s, u"a.cpp"_s, u"--list"_s}
                                 << QString() << QString()
                                 << u"--check goes with no other option."_s;
}

// Follows the pattern of `readsASaveRequest`, but compares only the English line. That there is a
// Thai line before it is shown by the count of two.
void CommandLineTest::readsACheckRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, form);
    QFETCH(QString, file);
    QFETCH(QString, english);

    const StartRequest request =
        readCommandLine(QStringList{u"thai-samples"_s} + arguments, Samples);
    if (english.isEmpty()) {
        QCOMPARE(int(request.action), int(StartRequest::Action::Check));
        QCOMPARE(request.check, form);
        QCOMPARE(request.file, file);
    } else {
        QCOMPARE(int(request.action), int(StartRequest::Action::Refuse));
        QCOMPARE(request.status, 2);
        const QStringList lines = request.text.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith(english), qPrintable(lines[1]));
    }
}

void CommandLineTest::helpInThaiAndEnglish()
{
    // The path is given in full here, while the usage lines expected below hold only
    // `thai-samples`: the folder must be dropped.
    const QString help = readCommandLine({u"/usr/bin/thai-samples"_s, u"--help"_s}, Samples).text;
    QVERIFY2(help.startsWith(u"ใช้: thai-samples [ตัวเลือก]\nUsage: thai-samples [options]\n"_s),
             qPrintable(help));
    // The phrases are looked for anywhere in the help, so its layout may change freely. A failure
    // prints the phrase that is absent.
    for (const QString &said :
         {u"--list"_s, u"--open FORM"_s, u"--lesson FORM"_s, u"--save-project FORM DIR"_s,
          u"--check FORM FILE.cpp"_s, u"เริ่มโดยเปิดบทเรียนของโปรแกรมตัวอย่าง FORM"_s,
          u"Start with the sample FORM open"_s})
        QVERIFY2(help.contains(said), qPrintable(said));
}

// Lists the program's own registry, not the two names in `Samples`, and compares it with
// `samples()` in number and in order.
void CommandLineTest::listsEverySample()
{
    const auto forms = programForms();
    const QString list =
        readCommandLine({u"thai-samples"_s, u"--list"_s}, sampleNames(*forms)).text;
    // Skipping empty parts drops the one after the last line break, which would otherwise count as
    // a line.
    const QStringList lines = list.split(u'\n', Qt::SkipEmptyParts);
    // Must come before the loop, which uses one index for both lists.
    QCOMPARE(lines.size(), samples().size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(samples()[i].form + u'\t'), qPrintable(lines[i]));
    // Each with its twin's class: every sample has one.
    QVERIFY(lines.contains(u"form8\tโปรแกรมคำนวณเกรด\tGradeWindow"_s));
    QVERIFY(lines.contains(u"Form11\tโปรแกรมคำนวณภาษี\tTaxWindow"_s));
    // Fields count from 0, so section 2 is all that follows the second tab: `GradeWindow` for
    // form8. A line with only a form and a title gives an empty string and fails.
    for (const QString &line : lines)
        QVERIFY2(!line.section(u'\t', 2).isEmpty(), qPrintable(line));
}

// Goes from arguments to windows in one step: `readCommandLine` makes the request and
// `openRequested` carries it out on the registry, which then tells what was opened.
void CommandLineTest::opensTheSampleAskedFor()
{
    const auto forms = programForms();
    openRequested(
        readCommandLine({u"thai-samples"_s, u"--open"_s, u"form9"_s}, sampleNames(*forms)), *forms);
    QVERIFY(forms->window(u"Form_menu"_s));
    // Checked first because the next line dereferences the window.
    QVERIFY(forms->window(u"form9"_s));
    // Runs the event loop until the window shows or the time limit passes, as it need not be
    // visible when `openRequested` returns.
    QTRY_VERIFY(forms->window(u"form9"_s)->isVisible());
    // A form that was not asked for has no window in the registry, so the request opened form9
    // without loading form8 too.
    QCOMPARE(forms->window(u"form8"_s), nullptr);
}

// Asking for a lesson opens the menu and the sample's window as well, and all three are checked.
void CommandLineTest::opensTheLessonAskedFor()
{
    const auto forms = programForms();
    openRequested(
        readCommandLine({u"thai-samples"_s, u"--lesson"_s, u"form8"_s}, sampleNames(*forms)),
        *forms);
    QVERIFY(forms->window(u"Form_menu"_s));
    QVERIFY(forms->window(u"form8"_s));
    // The lesson is looked up by title among the application's top-level windows, not in the
    // registry. It is a lambda so that `QTRY_VERIFY` can search again on each try, since the
    // window may appear later.
    const auto lessonShown = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) {
            return window->isVisible() && window->windowTitle() == lessonTitle(u"form8"_s);
        });
    };
    QTRY_VERIFY(lessonShown());
}

// Pairs each of the three kinds of output with both ways of losing it, six rows in all.
void CommandLineTest::failsWhenItsOutputIsLost_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The standard output closed, or else a device that is always full.
    QTest::addColumn<bool>("closed");

    // DIR stands for a new folder.
    const QStringList save = {u"--save-project"_s, u"form8"_s, u"DIR"_s};
    QTest::newRow("--list to a full device") << QStringList{u"--list"_s} << false;
    QTest::newRow("--list, closed") << QStringList{u"--list"_s} << true;
    QTest::newRow("--help to a full device") << QStringList{u"--help"_s} << false;
    QTest::newRow("--help, closed") << QStringList{u"--help"_s} << true;
    QTest::newRow("--save-project to a full device") << save << false;
    QTest::newRow("--save-project, closed") << save << true;
}

// Starts the real program as a child process, so that its standard output can be spoiled without
// touching the test's own. In each case it must end by itself with status 1 and say why on
// standard error.
void CommandLineTest::failsWhenItsOutputIsLost()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, closed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Changes the row's fetched copy, so the table keeps its `DIR`. The project folder itself is
    // not created here, only named inside the temporary one.
    for (QString &argument : arguments)
        if (argument == u"DIR"_s)
            argument = dir.filePath(u"project"_s);
    // No display, and no build tools on the path, so that the save has
    // something to print: the packages the machine lacks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // `QT_QPA_PLATFORM` goes too, since a value inherited from the test run could give the child a
    // platform without any display. Printing must work before a window system is needed.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"PATH"_s, dir.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    // The modifier runs in the child after its standard channels are set up and before the program
    // starts, so the closing lasts. Only calls allowed between fork and exec may stand in it, and
    // `close` is one.
    if (closed)
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    else
        program.setStandardOutputFile(u"/dev/full"_s);
    program.start(QStringLiteral(THAI_SAMPLES_PROGRAM), arguments);
    // Also false when the program could not be started, so the checks below do not run on an empty
    // result.
    QVERIFY(program.waitForFinished());

    const QString said = QString::fromUtf8(program.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Distinct from the 2 of a refused command line: the request was understood, but its result
    // was lost.
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
    // Exactly two lines, so nothing else, such as a message from Qt, may reach standard error.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(u"เขียนผลออกทางเอาต์พุตมาตรฐานไม่ได้"_s), qPrintable(said));
    // The text after the colon is not compared, since a closed output and a full device fail for
    // different reasons.
    QVERIFY2(lines[1].startsWith(u"The standard output cannot be written: "_s), qPrintable(said));
}

// Creates the `QApplication` that the tests opening windows need, then runs the slots.
QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
