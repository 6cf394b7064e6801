// What the program does with its command line: the options read as a
// parser's input, one row each, then what a start that asks for a sample or
// a lesson opens, in the program's own registry and through its loader.

#include "commandline.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QApplication>
#include <QTest>

namespace {

// A fixed pair for the parser to choose from, so that the rows below don't depend on the program's
// own samples. Their order counts, since Named repeats it.
const QList<SampleName> Samples = {{u"form1"_s, u"โปรแกรมเข้าสู่ระบบ"_s},
                                   {u"form8"_s, u"โปรแกรมคำนวณเกรด"_s}};

// How each line of a refusal must end: the form names of Samples, in order, joined by a comma and
// a space. A sample added above has to be added here too.
const QString Named = u"form1, form8"_s;

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readsItsArguments_data();
    void readsItsArguments();
    void readsASaveRequest_data();
    void readsASaveRequest();
    void helpInThaiAndEnglish();
    void listsEverySample();
    void opensTheSampleAskedFor();
    void opensTheLessonAskedFor();
};

// The arguments stand without the program's name, which the test puts in front. Only a run carries
// a form in "open" or "lesson"; printing and refusing rows expect both empty.
void CommandLineTest::readsItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("status");
    // For a refusal, what its Thai line says first.
    QTest::addColumn<QString>("refused");

    // The actions travel as int, so the enum needs no metatype of its own to be a column; the test
    // casts what it gets in the same way before comparing.
    const int run = int(StartRequest::Action::Run);
    const int print = int(StartRequest::Action::Print);
    const int refuse = int(StartRequest::Action::Refuse);
    QTest::newRow("none") << QStringList{} << run << u""_s << u""_s << 0 << u""_s;
    QTest::newRow("open") << QStringList{u"--open"_s, u"form8"_s} << run << u"form8"_s << u""_s << 0
                          << u""_s;
    // The two spellings, "--open form8" and "--open=form1", must fill the same field.
    QTest::newRow("open=") << QStringList{u"--open=form1"_s} << run << u"form1"_s << u""_s << 0
                           << u""_s;
    QTest::newRow("lesson") << QStringList{u"--lesson"_s, u"form8"_s} << run << u""_s << u"form8"_s
                            << 0 << u""_s;
    QTest::newRow("both") << QStringList{u"--open"_s, u"form1"_s, u"--lesson"_s, u"form8"_s} << run
                          << u"form1"_s << u"form8"_s << 0 << u""_s;
    // The rows that print check only the action and the status 0 here; what is printed is left to
    // helpInThaiAndEnglish and listsEverySample.
    QTest::newRow("help") << QStringList{u"--help"_s} << print << u""_s << u""_s << 0 << u""_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << print << u""_s << u""_s << 0 << u""_s;
    QTest::newRow("list") << QStringList{u"--list"_s} << print << u""_s << u""_s << 0 << u""_s;
    // A refused name must not stay behind in the request: open is empty although the argument gave
    // form99, and the status is 2.
    QTest::newRow("unknown form") << QStringList{u"--open"_s, u"form99"_s} << refuse << u""_s
                                  << u""_s << 2 << u"ไม่มีโปรแกรมตัวอย่างชื่อ form99"_s;
    // Form names are the windows' own, case and all.
    QTest::newRow("form in another case") << QStringList{u"--lesson"_s, u"Form8"_s} << refuse
                                          << u""_s << u""_s << 2 << u"ไม่มีโปรแกรมตัวอย่างชื่อ Form8"_s;
    // Form_menu is a window of the program, as opensTheSampleAskedFor finds, but it isn't in the
    // list of samples and so is refused like an unknown name.
    QTest::newRow("the menu is no sample")
        << QStringList{u"--open"_s, u"Form_menu"_s} << refuse << u""_s << u""_s << 2
        << u"ไม่มีโปรแกรมตัวอย่างชื่อ Form_menu"_s;
    QTest::newRow("unknown option")
        << QStringList{u"--bogus"_s} << refuse << u""_s << u""_s << 2 << u"ไม่รู้จักตัวเลือก --bogus"_s;
    QTest::newRow("unknown short option")
        << QStringList{u"-x"_s} << refuse << u""_s << u""_s << 2 << u"ไม่รู้จักตัวเลือก -x"_s;
    QTest::newRow("no value") << QStringList{u"--open"_s} << refuse << u""_s << u""_s << 2
                              << u"ตัวเลือก --open ต้องมีชื่อโปรแกรมตัวอย่างตามหลัง"_s;
    // Both names are known, so only the repetition is at fault. Neither the first nor the last
    // wins; open stays empty.
    QTest::newRow("twice") << QStringList{u"--open"_s, u"form1"_s, u"--open"_s, u"form8"_s}
                           << refuse << u""_s << u""_s << 2 << u"ให้ --open ได้ครั้งเดียว"_s;
    QTest::newRow("a bare word") << QStringList{u"form8"_s} << refuse << u""_s << u""_s << 2
                                 << u"ไม่รู้จัก form8"_s;
}

void CommandLineTest::readsItsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, open);
    QFETCH(QString, lesson);
    QFETCH(int, status);
    QFETCH(QString, refused);

    // The list has the shape of the application's own arguments, with the program's name first;
    // without it the first real argument would stand in the name's place.
    const StartRequest request =
        readCommandLine(QStringList{u"thai-samples"_s} + arguments, Samples);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.open, open);
    QCOMPARE(request.lesson, lesson);
    QCOMPARE(request.status, status);
    if (!refused.isEmpty()) {
        // A sentence in each language, each naming the forms there are.
        const QStringList lines = request.text.split(u'\n', Qt::SkipEmptyParts);
        // Skipping empty parts drops the piece after a closing line break. The count has to be
        // checked before the indexing below: a failed QCOMPARE returns from the test, so lines[1]
        // is never read from a shorter list.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(refused), qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(Named), qPrintable(lines[0]));
        // The English line closes with a full stop after the names; the Thai line above has none.
        QVERIFY2(lines[1].endsWith(Named + u'.'), qPrintable(lines[1]));
    }
}

void CommandLineTest::readsASaveRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("folder");
    // What a refusal's Thai line says first; empty when it saves.
    QTest::addColumn<QString>("refused");

    QTest::newRow("form and folder") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s}
                                     << u"form8"_s << u"/tmp/p"_s << u""_s;
    // The folder is a bare argument, not a second value of the option, so it may come first and
    // the request is the same.
    QTest::newRow("folder first") << QStringList{u"/tmp/p"_s, u"--save-project"_s, u"form8"_s}
                                  << u"form8"_s << u"/tmp/p"_s << u""_s;
    QTest::newRow("no folder") << QStringList{u"--save-project"_s, u"form8"_s} << u""_s << u""_s
                               << u"--save-project ต้องมีชื่อโปรแกรมตัวอย่างและโฟลเดอร์ตามหลัง"_s;
    // No folder and two folders get the same sentence: a save takes exactly one.
    QTest::newRow("two folders") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"/tmp/q"_s}
                                 << u""_s << u""_s
                                 << u"--save-project ต้องมีชื่อโปรแกรมตัวอย่างและโฟลเดอร์ตามหลัง"_s;
    QTest::newRow("unknown form") << QStringList{u"--save-project"_s, u"form99"_s, u"/tmp/p"_s}
                                  << u""_s << u""_s << u"ไม่มีโปรแกรมตัวอย่างชื่อ form99"_s;
    // The first three arguments alone would be a complete save, as in the first row; it is the
    // added --open that turns it into a refusal.
    QTest::newRow("with --open") << QStringList{u"--save-project"_s, u"form8"_s, u"/tmp/p"_s,
                                                u"--open"_s, u"form1"_s}
                                 << u""_s << u""_s
                                 << u"--save-project ใช้คู่กับ --open หรือ --lesson ไม่ได้"_s;
}

void CommandLineTest::readsASaveRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, save);
    QFETCH(QString, folder);
    QFETCH(QString, refused);

    const StartRequest request =
        readCommandLine(QStringList{u"thai-samples"_s} + arguments, Samples);
    // An empty "refused" selects the saving branch, so a new row that expects a refusal must give
    // its sentence, or it is checked as a save.
    if (refused.isEmpty()) {
        QCOMPARE(int(request.action), int(StartRequest::Action::Save));
        QCOMPARE(request.save, save);
        QCOMPARE(request.folder, folder);
    } else {
        QCOMPARE(int(request.action), int(StartRequest::Action::Refuse));
        QCOMPARE(request.status, 2);
        // Compared with the start of the whole text, so the Thai line has to come first.
        QVERIFY2(request.text.startsWith(refused), qPrintable(request.text));
    }
}

void CommandLineTest::helpInThaiAndEnglish()
{
    // The program is given by its full path, while the usage lines must show just the last part,
    // thai-samples.
    const QString help = readCommandLine({u"/usr/bin/thai-samples"_s, u"--help"_s}, Samples).text;
    QVERIFY2(help.startsWith(u"ใช้: thai-samples [ตัวเลือก]\nUsage: thai-samples [options]\n"_s),
             qPrintable(help));
    for (const QString &said :
         {u"--list"_s, u"--open FORM"_s, u"--lesson FORM"_s, u"--save-project FORM DIR"_s,
          u"เริ่มโดยเปิดบทเรียนของโปรแกรมตัวอย่าง FORM"_s, u"Start with the sample FORM open"_s})
        QVERIFY2(help.contains(said), qPrintable(said));
}

void CommandLineTest::listsEverySample()
{
    const auto forms = programForms();
    // Here the names come from the program's own registry instead of the pair above.
    const QString list =
        readCommandLine({u"thai-samples"_s, u"--list"_s}, sampleNames(*forms)).text;
    const QStringList lines = list.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), samples().size());
    // Line i must belong to sample i, so the order of the list is checked as well as its content.
    // The tab keeps form1 from matching a line for form11.
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(samples()[i].form + u'\t'), qPrintable(lines[i]));
    // Two whole lines, to check the title after the tab, which the loop leaves open.
    QVERIFY(lines.contains(u"form8\tโปรแกรมคำนวณเกรด"_s));
    QVERIFY(lines.contains(u"Form11\tโปรแกรมคำนวณภาษี"_s));
}

void CommandLineTest::opensTheSampleAskedFor()
{
    const auto forms = programForms();
    openRequested(
        readCommandLine({u"thai-samples"_s, u"--open"_s, u"form9"_s}, sampleNames(*forms)), *forms);
    // The menu opens along with the sample, not in place of it.
    QVERIFY(forms->window(u"Form_menu"_s));
    QVERIFY(forms->window(u"form9"_s));
    // Tries again while events are processed, since the window need not be visible as soon as
    // openRequested returns.
    QTRY_VERIFY(forms->window(u"form9"_s)->isVisible());
    // A form nobody asked for must not have been opened: the registry gives null for it.
    QCOMPARE(forms->window(u"form8"_s), nullptr);
}

void CommandLineTest::opensTheLessonAskedFor()
{
    const auto forms = programForms();
    openRequested(
        readCommandLine({u"thai-samples"_s, u"--lesson"_s, u"form8"_s}, sampleNames(*forms)),
        *forms);
    QVERIFY(forms->window(u"Form_menu"_s));
    QVERIFY(forms->window(u"form8"_s));
    // The lesson is looked for by its title among the top-level windows, and a hidden one doesn't
    // count. Being a lambda, it asks for the windows afresh on each try of QTRY_VERIFY below.
    const auto lessonShown = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) {
            return window->isVisible() && window->windowTitle() == lessonTitle(u"form8"_s);
        });
    };
    QTRY_VERIFY(lessonShown());
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
