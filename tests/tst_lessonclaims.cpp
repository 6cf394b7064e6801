// What each lesson quotes is in its window: a caption quoted after the Thai
// word for a kind of control is the caption of a row of that kind, and any
// other quoted text is a string of the window's code or its title, in the
// explanation and in the exercises' tasks alike. And each
// lesson names its idea and gives two or three things to try. Small lessons
// with one fault each first, then the eleven lessons as the program loads
// them.

#include "cpptokens.h"
#include "lessonsource.h"
#include "testsupport.h"

#include <QTest>

namespace {

// The words the lessons use for the kinds of the table's rows.
const QList<std::pair<QString, Kind>> KindWords = {
    {u"ปุ่มตัวเลือก"_s, Kind::OptionButton},
    {u"กล่องกาเครื่องหมาย"_s, Kind::CheckBox},
    {u"กล่องข้อความ"_s, Kind::TextBox},
    {u"กล่องรายการ"_s, Kind::ListBox},
    {u"กล่องคอมโบ"_s, Kind::ComboBox},
    {u"ตัวจับเวลา"_s, Kind::Timer},
    {u"รูปทรง"_s, Kind::Shape},
    {u"ปุ่ม"_s, Kind::CommandButton},
    {u"ป้าย"_s, Kind::Label},
    {u"กรอบ"_s, Kind::Frame},
};
const QString WindowWord = u"หน้าต่าง"_s;

// The string literals of the code, outside its comments, their quotes and
// the escapes the samples use undone.
QStringList stringsOf(const QString &cpp)
{
    QStringList strings;
    for (const Lexed &piece : lexText(cpp)) {
        if (piece.kind != Lexeme::String)
            continue;
        QStringView literal = QStringView(cpp).mid(piece.start, piece.length);
        const qsizetype open = literal.indexOf(u'"');
        if (open < 0 || !literal.endsWith(u'"'))
            continue; // a character literal
        QString text = literal.mid(open + 1, literal.size() - open - 2).toString();
        text.replace(u"\\n"_s, u"\n"_s).replace(u"\\\""_s, u"\""_s).replace(u"\\\\"_s, u"\\"_s);
        strings << text;
    }
    return strings;
}

// What is wrong with the lesson's parts: its title, its idea, its list of
// things to try.
QStringList partFaults(const LessonSource &lesson, const QStringList &lines)
{
    QStringList faults;
    if (lesson.title.isEmpty())
        faults << u"no title"_s;
    if (std::none_of(lines.begin(), lines.end(),
                     [](const QString &line) { return line.startsWith(u"แนวคิด:"); }))
        faults << u"no แนวคิด: line"_s;
    const qsizetype tryLine = lines.indexOf(u"ลองทำ"_s);
    if (tryLine < 0)
        return faults << u"no ลองทำ list"_s;
    int items = 0;
    for (qsizetype i = tryLine + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        items += lines[i].startsWith(u"- ") ? 1 : 0;
    if (items < 2 || items > 3)
        faults << u"%1 things to try"_s.arg(items);
    return faults;
}

// What is wrong with one quoted text, given the text shown before it.
QString quoteFault(const LessonSource &lesson, const QString &before, const QString &quoted)
{
    const WindowReading &reading = lesson.reading;
    const auto kind =
        std::find_if(KindWords.begin(), KindWords.end(), [&](const std::pair<QString, Kind> &word) {
            return before.endsWith(word.first);
        });
    if (kind != KindWords.end()) {
        const bool captioned =
            std::any_of(reading.rows.begin(), reading.rows.end(), [&](const TableRow &row) {
                return row.kind == kind->second && row.caption == quoted;
            });
        return captioned
                   ? QString()
                   : u"%1 \"%2\" is the caption of no such control"_s.arg(kind->first, quoted);
    }
    if (before.endsWith(WindowWord))
        return quoted == reading.windowTitle
                   ? QString()
                   : u"%1 \"%2\" is not the window's title"_s.arg(WindowWord, quoted);
    if (quoted == reading.windowTitle || stringsOf(lesson.cpp).contains(quoted))
        return {};
    return u"\"%1\" is in none of the code's strings"_s.arg(quoted);
}

// What is wrong with the lesson, one fault an entry; nothing when it holds.
QStringList faultsOf(const LessonSource &lesson)
{
    const QStringList lines = lesson.explanation.split(u'\n');
    QStringList faults = partFaults(lesson, lines);
    // The lines of a paragraph are shown joined with one blank, and the
    // exercises' tasks beside them.
    QString shown = lines.join(u' ');
    for (const Exercise &exercise : lesson.exercises)
        shown += u' ' + exercise.task;
    for (qsizetype open = shown.indexOf(u'"'); open >= 0; open = shown.indexOf(u'"', open + 1)) {
        const qsizetype close = shown.indexOf(u'"', open + 1);
        if (close < 0)
            return faults << u"a quote left open"_s;
        const QString fault =
            quoteFault(lesson, shown.left(open).trimmed(), shown.mid(open + 1, close - open - 1));
        if (!fault.isEmpty())
            faults << fault;
        open = close;
    }
    return faults;
}

// A lesson made from the comment and the table of a small window file.
LessonSource lessonOf(const QString &comment)
{
    LessonSource lesson;
    lesson.cpp = comment + uR"(

#include "form10.h"

// clang-format off
const Layout layoutTable = {
    {"form10", "สูตรคูณ", 4725, 1830, 6030, 7305},
    {
        {"Command2", Kind::CommandButton, "คำนวณผลลัพธ์", 1560, 2040, 1455, 735, {}, {}, {}, 4},
        {"Text1",    Kind::TextBox,       "",            3360, 1320, 1095, 495, {}, {}, {}, 2},
        {"Label2",   Kind::Label,         "ป้อนแม่สูตรคูณ",  1320, 1320, 1575, 495, {}, {}, {}, 1},
    },
};
// clang-format on

// แต่ละบรรทัดลงท้ายด้วย "=> ผล"
void form10::on_Command2_clicked()
{
    Text2->setPlainText(Text1->text() + " x ");
}
)"_s;
    lesson.reading = readWindow(lesson.cpp, QString());
    lesson.title = lesson.reading.openingComment.value(0);
    const QStringList lines = lesson.reading.openingComment.mid(2);
    lesson.explanation = explanationLines(lines).join(u'\n');
    lesson.exercises = lessonExercises(lines);
    return lesson;
}

const QString Tries = u"//\n// ลองทำ\n// - หนึ่ง\n// - สอง"_s;

} // namespace

class TestLessonClaims : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void lessonsHold_data();
    void lessonsHold();
};

void TestLessonClaims::faults_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all true") << u"// สูตรคูณ\n//\n// แนวคิด: ปุ่ม \"คำนวณผลลัพธ์\" เขียน \" x \" ลงใน\n"
                                 "// หน้าต่าง \"สูตรคูณ\" ข้าง ป้าย \"ป้อนแม่สูตรคูณ\"\n"_s +
                                     Tries
                              << QStringList{};
    QTest::newRow("a caption split over two lines")
        << u"// สูตรคูณ\n//\n// แนวคิด: ป้าย \"ป้อนแม่\n//   สูตรคูณ\" ข้าง ๆ\n"_s + Tries
        << QStringList{u"ป้าย \"ป้อนแม่ สูตรคูณ\" is the caption of no such control"_s};
    QTest::newRow("a button it does not have")
        << u"// สูตรคูณ\n//\n// แนวคิด: กดปุ่ม \"แสดงสูตรคูณ\"\n"_s + Tries
        << QStringList{u"ปุ่ม \"แสดงสูตรคูณ\" is the caption of no such control"_s};
    QTest::newRow("a caption of another kind")
        << u"// สูตรคูณ\n//\n// แนวคิด: ป้าย \"คำนวณผลลัพธ์\"\n"_s + Tries
        << QStringList{u"ป้าย \"คำนวณผลลัพธ์\" is the caption of no such control"_s};
    QTest::newRow("another window's title")
        << u"// สูตรคูณ\n//\n// แนวคิด: หน้าต่าง \"Form10\"\n"_s + Tries
        << QStringList{u"หน้าต่าง \"Form10\" is not the window's title"_s};
    QTest::newRow("a text only a comment holds")
        << u"// สูตรคูณ\n//\n// แนวคิด: แสดง \"=> ผล\"\n"_s + Tries
        << QStringList{u"\"=> ผล\" is in none of the code's strings"_s};
    QTest::newRow("a string with a blank less")
        << u"// สูตรคูณ\n//\n// แนวคิด: ได้ \"x\"\n"_s + Tries
        << QStringList{u"\"x\" is in none of the code's strings"_s};
    QTest::newRow("a quote left open")
        << u"// สูตรคูณ\n//\n// แนวคิด: ปุ่ม \"คำนวณผลลัพธ์\" แล้ว \"\n"_s + Tries
        << QStringList{u"a quote left open"_s};
    QTest::newRow("no idea named")
        << u"// สูตรคูณ\n//\n// ปุ่มใช้ for วนสิบสองรอบ\n"_s + Tries << QStringList{u"no แนวคิด: line"_s};
    QTest::newRow("nothing to try")
        << u"// สูตรคูณ\n//\n// แนวคิด: for\n"_s << QStringList{u"no ลองทำ list"_s};
    QTest::newRow("one thing to try, its second line not another")
        << u"// สูตรคูณ\n//\n// แนวคิด: for\n//\n// ลองทำ\n// - หนึ่ง\n//   ต่อ\n"_s
        << QStringList{u"1 things to try"_s};
    QTest::newRow("four things to try")
        << u"// สูตรคูณ\n//\n// แนวคิด: for\n//\n// ลองทำ\n// - 1\n// - 2\n// - 3\n// - 4\n"_s
        << QStringList{u"4 things to try"_s};
    QTest::newRow("an exercise's task quotes a caption it does not have")
        << u"// สูตรคูณ\n//\n// แนวคิด: for\n"_s + Tries +
               u"\n//\n// แบบฝึกหัด\n// - คลิกปุ่ม \"คำนวณ\" (ตรวจ: เลือก on_Command2_clicked)\n"_s
        << QStringList{u"ปุ่ม \"คำนวณ\" is the caption of no such control"_s};
    QTest::newRow("an exercise's check may quote what the code does not")
        << u"// สูตรคูณ\n//\n// แนวคิด: for\n"_s + Tries +
               u"\n//\n// แบบฝึกหัด\n// - พิมพ์ 7 (ตรวจ: ทำงานแล้ว Text2 text มี \"7 x 12\")\n"_s
        << QStringList{};
    QTest::newRow("no title") << u"//\n//\n// แนวคิด: for\n"_s + Tries << QStringList{u"no title"_s};
}

void TestLessonClaims::faults()
{
    QFETCH(QString, comment);
    QFETCH(QStringList, expected);
    QCOMPARE(faultsOf(lessonOf(comment)), expected);
}

void TestLessonClaims::lessonsHold_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

void TestLessonClaims::lessonsHold()
{
    QFETCH(QString, form);
    const LessonSource lesson = loadLessonSource(form);
    QCOMPARE(lesson.form, form);
    const QStringList faults = faultsOf(lesson);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_GUILESS_MAIN(TestLessonClaims)
#include "tst_lessonclaims.moc"
