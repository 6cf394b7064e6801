// The compiler's messages read from GCC's JSON: small outputs in, messages
// out; then each mistake of the Thai table made in a small file that the
// machine's g++ compiles as the learner's build does, its message found on
// its line and explained by the table's row.

#include "compilermessages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Gives the word that opens describe's lines. The switch has no default, so a compiler that warns
// about unhandled enumerators will point here when Severity gains one.
QString kindName(CompilerMessage::Severity severity)
{
    switch (severity) {
    case CompilerMessage::Severity::Error:
        return QStringLiteral("error");
    case CompilerMessage::Severity::Warning:
        return QStringLiteral("warning");
    case CompilerMessage::Severity::Note:
        return QStringLiteral("note");
    }
    // Reached only by a value outside the three enumerators; the line then starts with an empty
    // word.
    return {};
}

// A message as one line: "error a.cpp:5:3 [2-4] -Wopt text" then its fix-its
// and, in braces, its notes.
QString describe(const CompilerMessage &message)
{
    // The two strings fill %1 and %2 in one call, then each number takes the lowest marker still
    // left, so the order of the calls is the order of the fields. The text is added afterwards
    // with +=, so a % in a message cannot be taken for a marker.
    QString line = QStringLiteral("%1 %2:%3:%4 [%5-%6] ")
                       .arg(kindName(message.severity), message.file)
                       .arg(message.line)
                       .arg(message.column)
                       .arg(message.startColumn)
                       .arg(message.endColumn);
    // The option brings its own trailing space, so a message without one reads "[34-34] m" with a
    // single space.
    if (!message.option.isEmpty())
        line += message.option + u' ';
    line += message.text;
    // A fix-it's end is the column after the replaced text, unlike the message's own range in
    // brackets, whose end is included. "fix 5:23-28" therefore covers the five columns 23 to 27.
    // The replacement goes in last, so a % inside it stays as it is.
    for (const CompilerFixIt &fixIt : message.fixIts)
        line += QStringLiteral(" | fix %1:%2-%3 \"%4\"")
                    .arg(fixIt.line)
                    .arg(fixIt.column)
                    .arg(fixIt.endColumn)
                    .arg(fixIt.replacement);
    // Notes are messages too, so this calls itself, and a note of a note comes out as braces
    // within braces.
    for (const CompilerMessage &note : message.notes)
        line += QStringLiteral(" { %1 }").arg(describe(note));
    return line;
}

// One line for each message, so QCOMPARE on the lists can tell which message differs and show both
// forms of it.
QStringList describe(const QList<CompilerMessage> &messages)
{
    QStringList lines;
    for (const CompilerMessage &message : messages)
        lines.append(describe(message));
    return lines;
}

// A place in GCC's JSON, its byte column and display column the same.
QByteArray place(const char *file, int line, int column)
{
    // arg() replaces every %3 at once, so the one column number fills "column", "byte-column" and
    // "display-column" alike.
    return QStringLiteral(R"({"file": "%1", "line": %2, "column": %3, "byte-column": %3, )"
                          R"("display-column": %3})")
        .arg(QLatin1String(file))
        .arg(line)
        .arg(column)
        .toUtf8();
}

QByteArray caretAt(const char *file, int line, int column)
{
    // A locations array of one entry with a caret but no start or finish. The reader then has to
    // take the caret for both ends of the range, which the rows expect as, for example, [34-34].
    return R"([{"caret": )" + place(file, line, column) + "}]";
}

// One mistake: a small file, the compiler's first message on `line` and
// its explanation; `ranged` the text of the message's range where checked.
// A warning that GCC gives only while it makes code needs the whole compile,
// not the check of -fsyntax-only alone.
struct Mistake
{
    // Becomes the row's name in the test's output, so it should tell this mistake from the others.
    const char *name;
    // The whole file as UTF-8. Code that needs Qt must begin with its #include, since
    // compilerArguments looks only at the first characters to decide on the include folders.
    const char *code;
    int line;
    // Compared whole with the message's explanation, so a changed wording in the explanations has
    // to be changed here too.
    const char *thai;
    // Left empty, the columns are not checked; only the rows that set it hold the range to a text.
    const char *ranged = "";
    // Set for the return missing on one path only, a warning that comes from following the
    // function's flow, after the syntax has been checked.
    bool wholeCompile = false;
};

// The first message of each is the mistake's own: what follows it is GCC
// going on past it.
const Mistake Mistakes[] = {
    {"a missing ; before the next line's statement",
     "int f()\n{\n    int x = 1\n    return x;\n}\n", 4,
     "ขาดเครื่องหมาย ; ก่อน return ทุกคำสั่งต้องจบด้วย ; "
     "ลองใส่ ; ที่ท้ายคำสั่งก่อน return ซึ่งมักอยู่ท้ายบรรทัดก่อนหน้า"},
    {"a missing ; before }", "void f(int &x)\n{\n    x++\n}\n", 3,
     "ขาดเครื่องหมาย ; ก่อน } ทุกคำสั่งต้องจบด้วย ; ลองใส่ ; ที่ท้ายคำสั่งก่อน }"},
    {"a missing ; after a struct", "struct Point\n{\n    int x;\n}\nint f() { return 1; }\n", 4,
     "การประกาศ struct ต้องจบด้วย ; หลัง } ตัวสุดท้าย ลองใส่ ; ต่อจาก }"},
    {"a ( left open", "int f(int a)\n{\n    return (a + 1;\n}\n", 3,
     "วงเล็บ ( ยังไม่ได้ปิด ลองนับ ( กับ ) ในบรรทัดนี้ให้เท่ากัน แล้วใส่ ) ก่อน ;"},
    {"a { left open", "int f(int a)\n{\n    if (a > 0) {\n        return 1;\n    return 0;\n}\n", 6,
     "โค้ดจบทั้งที่ { ในบรรทัด 2 ยังไม่มี } ปิด ลองใส่ } ที่ท้ายฟังก์ชันหรือบล็อกนั้น"},
    {"a } too many", "int f(int a)\n{\n    return a;\n}\n}\n", 5,
     "มี } เกินมาหนึ่งตัว ไม่มี { คู่กับมัน ลองลบ } นี้ หรือหา { ที่หายไปข้างบน"},
    {"an undeclared name and the one meant",
     "int f()\n{\n    int counter = 0;\n    return countr + 1;\n}\n", 4,
     "ยังไม่ได้ประกาศชื่อ countr อาจหมายถึง counter ลองแก้เป็น counter "
     "(ตัวพิมพ์เล็กและใหญ่ต้องตรงกัน)",
     "countr"},
    {"an undeclared name after Thai text and a tab",
     "int f()\n{\n\tconst char *s = \"สวัสดี\"; return total + *s;\n}\n", 3,
     "ยังไม่ได้ประกาศชื่อ total ลองตรวจการสะกดและตัวพิมพ์เล็กและใหญ่ "
     "หรือประกาศตัวแปร total ก่อนบรรทัดที่ใช้",
     "total"},
    {"a QString where a number is wanted",
     "#include <QString>\nint f(const QString &text)\n{\n    int n = text;\n    return n;\n}\n", 4,
     "ใช้ข้อความ (QString) ในที่ที่ต้องการตัวเลข (int) "
     "ลองแปลงข้อความเป็นตัวเลขก่อน เช่น Text1->text().toInt() หรือ Text1->text().toDouble()"},
    {"a QString multiplied",
     "#include <QString>\nint f(const QString &text)\n{\n    return text * 2;\n}\n", 4,
     "ใช้ * กับข้อความ (QString) ไม่ได้ "
     "ลองแปลงข้อความเป็นตัวเลขก่อนด้วย .toInt() หรือ .toDouble()"},
    {"a number passed where a QString is wanted",
     "#include <QString>\nstruct Label\n{\n    void setText(const QString &text);\n};\n"
     "void f(Label *label, double total)\n{\n    label->setText(total);\n}\n",
     8,
     "ใช้ตัวเลข (double) ในที่ที่ต้องการข้อความ (QString) "
     "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...) "
     "เช่น Label1->setText(QString::number(total))"},
    {"a number given to a function that wants a QString",
     "#include <QString>\nvoid show(const QString &text);\nvoid f(int count)\n{\n"
     "    show(count);\n}\n",
     5,
     "ใช้ตัวเลข (int) ในที่ที่ต้องการข้อความ (QString) "
     "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...)"},
    {"a QString made from a number",
     "#include <QString>\nQString f(int n)\n{\n    QString s = n;\n    return s;\n}\n", 4,
     "ใช้ตัวเลข (int) ในที่ที่ต้องการข้อความ (QString) "
     "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...)"},
    {"a number added to a QString",
     "#include <QString>\nQString f(const QString &s, int n)\n{\n    return s + n;\n}\n", 4,
     "ใช้ตัวเลข (int) กับข้อความ (QString) ตรง ๆ ไม่ได้ "
     "ถ้าจะต่อหรือเก็บเป็นข้อความ ลองใช้ QString::number(...) "
     "ถ้าจะคำนวณหรือเปรียบเทียบ ลองแปลงข้อความด้วย .toInt() หรือ .toDouble()"},
    {"too few arguments",
     "int add(int a, int b) { return a + b; }\nint f()\n{\n    return add(1);\n}\n", 4,
     "ส่งค่าให้ฟังก์ชัน int add(int, int) น้อยเกินไป "
     "ลองดูที่วงเล็บของฟังก์ชันว่าต้องการค่ากี่ค่า แล้วใส่ให้ครบ"},
    {"too many arguments",
     "int add(int a, int b) { return a + b; }\nint f()\n{\n    return add(1, 2, 3);\n}\n", 4,
     "ส่งค่าให้ฟังก์ชัน int add(int, int) มากเกินไป "
     "ลองดูที่วงเล็บของฟังก์ชันว่าต้องการค่ากี่ค่า แล้วลบค่าที่เกิน"},
    {"a member function called with too many",
     "struct Label\n{\n    void setText(const char *text);\n};\nvoid f(Label *label)\n{\n"
     "    label->setText(\"a\", \"b\");\n}\n",
     7,
     "เรียก Label::setText ด้วยค่า 2 ค่า แต่ Label::setText รับ 1 ค่า "
     "ลองแก้จำนวนค่าในวงเล็บให้ตรง"},
    {"a member misspelt, and the one meant",
     "#include <QString>\nint f(const QString &s)\n{\n    return s.lenght();\n}\n", 4,
     "QString ไม่มีฟังก์ชันหรือตัวแปรสมาชิกชื่อ lenght อาจหมายถึง length "
     "ลองแก้เป็น length",
     "lenght"},
    {"a member the class does not have",
     "struct Point\n{\n    int x;\n};\nint f(Point p)\n{\n    return p.z;\n}\n", 7,
     "Point ไม่มีฟังก์ชันหรือตัวแปรสมาชิกชื่อ z "
     "ลองตรวจการสะกด และดูว่าใช้กับตัวควบคุมถูกตัวหรือไม่"},
    {". where -> is needed",
     "struct Point\n{\n    int x;\n};\nint f(Point *p)\n{\n    return p.x;\n}\n", 7,
     "p เป็นตัวชี้ (Point*) จึงต้องใช้ -> แทน . ลองเขียน p->x"},
    {"-> where . is needed",
     "struct Point\n{\n    int x;\n};\nint f(Point p)\n{\n    return p->x;\n}\n", 7,
     "ค่าหน้า -> เป็น Point ซึ่งไม่ใช่ตัวชี้ จึงต้องใช้ . แทน -> ลองเปลี่ยน -> เป็น ."},
    {"no return at all", "int f(int a)\n{\n    a++;\n}\n", 4,
     "ฟังก์ชันนี้ต้องคืนค่า แต่ไม่มีคำสั่ง return "
     "ลองใส่ return ตามด้วยค่าก่อน } ของฟังก์ชัน หรือเปลี่ยนชนิดที่คืนเป็น void ถ้าไม่ต้องคืนค่า"},
    {"a way through without return", "int f(int a)\n{\n    if (a > 0)\n        return 1;\n}\n", 5,
     "ฟังก์ชันนี้จบได้โดยไม่คืนค่า "
     "ลองให้ทุกทางของฟังก์ชัน เช่น ทั้งใน if และ else จบด้วย return",
     "", true},
    {"an assignment as a condition",
     "int f(int a)\n{\n    if (a = 1)\n        return 2;\n    return 0;\n}\n", 3,
     "ในเงื่อนไขนี้ = คือการกำหนดค่า ไม่ใช่การเปรียบเทียบ "
     "ถ้าจะเปรียบเทียบ ลองใช้ == เช่น if (a == 1)",
     "a = 1"},
    {"signed compared with unsigned",
     "bool f(unsigned count, int i)\n{\n    return i < count;\n}\n", 3,
     "เปรียบเทียบ int กับ unsigned int ตัวหนึ่งติดลบได้ อีกตัวติดลบไม่ได้ (unsigned) "
     "ค่าติดลบจึงกลายเป็นเลขบวกที่มาก และผลผิดได้ ลองให้ทั้งสองข้างเป็นชนิดเดียวกัน เช่น int"},
};

// GCC as the learner's build runs it, with its warnings.
QStringList compilerArguments(const Mistake &mistake, const QString &file)
{
    // The JSON format is what readCompilerMessages takes in. -Wall and -Wextra matter to the rows
    // as well: the assignment in a condition and the signed comparison are only warnings, and
    // without these options nothing would be reported for them.
    QStringList arguments = {u"-std=c++20"_s, u"-fPIC"_s, u"-Wall"_s, u"-Wextra"_s,
                             u"-fdiagnostics-format=json"_s};
    // -S goes as far as assembly text, which is thrown away, so the flow warnings appear without
    // an assembler or a linker being run.
    if (mistake.wholeCompile)
        arguments << u"-S"_s << u"-o"_s << u"/dev/null"_s;
    else
        arguments << u"-fsyntax-only"_s;
    // Rows without Qt code get no include folders and compile much faster.
    if (QByteArray(mistake.code).startsWith("#include <Q")) {
        // QT_INCLUDE_DIRS holds the folders in one string with | between them; each becomes an -I
        // option of its own.
        for (const QString &folder : QStringLiteral(QT_INCLUDE_DIRS).split(u'|'))
            arguments << u"-I"_s + folder;
    }
    // The file is given by its bare name, and the process runs in its folder, so GCC's JSON names
    // "mistake3.cpp" and not a path. The comparison of first.file and the lookup of the file's
    // text both rest on that.
    return arguments << file;
}

} // namespace

// Qt Test runs initTestCase before the other slots, and a slot ending in _data before the slot it
// gives rows to. The first three tests work on made-up input and need no compiler; the last one
// uses the outputs that initTestCase gathered.
class TestCompilerMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void columnsFromTheFilesText_data();
    void columnsFromTheFilesText();
    void explains_data();
    void explains();
    void explainsTheRealCompilersMessage_data();
    void explainsTheRealCompilersMessage();

private:
    // Holds the mistakes' files and is removed with the test object, so it outlives every compiler
    // process started in it.
    QTemporaryDir m_folder;
    // Empty when no g++ was found, which makes the rows that need it skip and not fail.
    QString m_compiler;
    // GCC's output for each mistake's file, by its name.
    QHash<QString, QByteArray> m_outputs;
};

// The expected lines are in the form describe gives. The rows pass no file text to the reader, so
// the columns expected are the numbers in the JSON.
void TestCompilerMessages::reads_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a location") << QByteArray(R"([{"kind": "error", "locations": )" +
                                              caretAt("a.cpp", 7, 34) +
                                              R"(, "children": [], "message": "m"}])")
                                << QStringList{u"error a.cpp:7:34 [34-34] m"_s};
    // The caret at 22 stays the message's column while start and finish, 20 and 24, become its
    // range.
    QTest::newRow("a range around its caret, a warning's option")
        << QByteArray(
               R"([{"kind": "warning", "option": "-Wparentheses", "locations": [{"caret": )" +
               place("a.cpp", 11, 22) + R"(, "start": )" + place("a.cpp", 11, 20) +
               R"(, "finish": )" + place("a.cpp", 11, 24) +
               R"(}], "children": [], "message": "w"}])")
        << QStringList{u"warning a.cpp:11:22 [20-24] -Wparentheses w"_s};
    QTest::newRow("a range's end on another line left at the caret")
        << QByteArray(R"([{"kind": "error", "locations": [{"caret": )" + place("a.cpp", 3, 5) +
                      R"(, "finish": )" + place("a.cpp", 4, 2) +
                      R"(}], "children": [], "message": "m"}])")
        << QStringList{u"error a.cpp:3:5 [5-5] m"_s};
    // The "next" of a fix-it is kept as it is: 23 to 28 stands for the five columns of the new
    // text's place, 23 to 27.
    QTest::newRow("a fix-it, its end the column after")
        << QByteArray(R"([{"kind": "error", "locations": )" + caretAt("a.cpp", 5, 23) +
                      R"(, "fixits": [{"start": )" + place("a.cpp", 5, 23) + R"(, "next": )" +
                      place("a.cpp", 5, 28) +
                      R"(, "string": "value"}], "children": [], "message": "m"}])")
        << QStringList{u"error a.cpp:5:23 [23-23] m | fix 5:23-28 \"value\""_s};
    // The note sits in the message's children. It has no "children" of its own in this JSON, so
    // the reader must do without that key.
    QTest::newRow("a child note")
        << QByteArray(
               R"([{"kind": "error", "locations": )" + caretAt("a.cpp", 2, 22) +
               R"(, "children": [{"kind": "note", "locations": )" + caretAt("a.cpp", 1, 14) +
               R"(, "message": "to match this ‘{’"}], "message": "expected ‘}’ at end of input"}])")
        << QStringList{u"error a.cpp:2:22 [22-22] expected ‘}’ at end of input { note a.cpp:1:14 "
                       u"[14-14] to match this ‘{’ }"_s};
    // Here the note is an entry of the array beside the error, yet one message is expected: the
    // note is hung on the message before it and does not stand in the list by itself.
    QTest::newRow("a note after its message joins its notes")
        << QByteArray(
               R"([{"kind": "error", "locations": )" + caretAt("a.cpp", 2, 19) +
               R"(, "children": [], "message": "too many"}, {"kind": "note", "locations": )" +
               caretAt("a.cpp", 1, 5) + R"(, "children": [], "message": "declared here"}])")
        << QStringList{
               u"error a.cpp:2:19 [19-19] too many { note a.cpp:1:5 [5-5] declared here }"_s};
    // Two things in one row: "fatal error" counts as an error, and an empty locations array gives
    // an empty file name and zeros, so 0 as a line means that no place is known.
    QTest::newRow("a message with no place")
        << QByteArray(
               R"([{"kind": "fatal error", "locations": [], "children": [], "message": "m"}])")
        << QStringList{u"error :0:0 [0-0] m"_s};
    // The first of ninja's lines also starts with a bracket, "[1/3]", so a leading [ is not enough
    // to know the JSON by.
    QTest::newRow("ninja's lines around the array")
        << QByteArray("[1/3] Building CXX object CMakeFiles/p.dir/form8.cpp.o\n"
                      "FAILED: CMakeFiles/p.dir/form8.cpp.o\n/usr/bin/c++ -c form8.cpp\n" +
                      QByteArray(R"([{"kind": "error", "locations": )" +
                                 caretAt("form8.cpp", 4, 1) +
                                 R"(, "children": [], "message": "m"}])") +
                      "\nninja: build stopped: subcommand failed.\n")
        << QStringList{u"error form8.cpp:4:1 [1-1] m"_s};
    // Messages of all the arrays are joined in the order of the output, and the empty array of a
    // file without messages adds none.
    QTest::newRow("two arrays from two files")
        << QByteArray(R"([{"kind": "warning", "locations": )" + caretAt("form8.cpp", 4, 1) +
                      R"(, "children": [], "message": "w"}])"
                      "\n[]\n" +
                      R"([{"kind": "error", "locations": )" + caretAt("main.cpp", 9, 3) +
                      R"(, "children": [], "message": "e"}])")
        << QStringList{u"warning form8.cpp:4:1 [1-1] w"_s, u"error main.cpp:9:3 [3-3] e"_s};
    // Three ways to fail: text that is no JSON, an array whose entries are not objects, and an
    // array cut short. Each is passed over without a message and without stopping the reader.
    QTest::newRow("a line that only looks like an array")
        << QByteArray("[2/3] Linking CXX executable p [ok]\n[1, 2]\n[{\"kind\": \n")
        << QStringList{};
}

void TestCompilerMessages::reads()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, expected);
    // Comparing descriptions checks file, place, range, option, text, fix-its and notes in one
    // step.
    QCOMPARE(describe(readCompilerMessages(output)), expected);
}

// GCC counts bytes of UTF-8, while the columns wanted here count QString's UTF-16 units, from 1.
// The rows pick lines where the two differ, or where a tab might be widened.
void TestCompilerMessages::columnsFromTheFilesText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caretByte");
    QTest::addColumn<int>("finishByte");
    QTest::addColumn<int>("nextByte");
    // Both the message's range and the fix-it must cut exactly this text out of the line.
    QTest::addColumn<QString>("ranged");

    // GCC's byte columns of a name's first byte, its last character's first
    // byte and the byte after it.
    QTest::newRow("after a tab") << u"\treturn count + 1;"_s << 9 << 13 << 14 << u"count"_s;
    // The six Thai characters take 18 bytes but 6 units, so what follows them moves back by 12:
    // bytes 46 to 58 become columns 34 to 46.
    QTest::newRow("after Thai text") << u"    QString s = \"สวัสดี\"; return undefinedName;"_s << 46
                                     << 58 << 59 << u"undefinedName"_s;
    // Five characters of three bytes each fill bytes 9 to 23. The finish, byte 21, is where the
    // last one starts, so the range must be columns 9 to 13 and the fix-it's end column 14.
    QTest::newRow("a Thai name") << u"int x = คะแนน + 1;"_s << 9 << 21 << 24 << u"คะแนน"_s;
    // The emoji is four bytes and two units, a surrogate pair, so byte 18 is column 16.
    QTest::newRow("a character beyond the BMP")
        << u"auto s = \"😀\"; x = y;"_s << 18 << 22 << 23 << u"x = y"_s;
    // The finish is the emoji's first byte, 11, but the range has to end at column 12 to take in
    // both halves of the pair; ending at 11 would cut the character in two.
    QTest::newRow("a character beyond the BMP alone")
        << u"auto s = \"😀\";"_s << 11 << 11 << 15 << u"😀"_s;
}

void TestCompilerMessages::columnsFromTheFilesText()
{
    QFETCH(QString, line);
    QFETCH(int, caretByte);
    QFETCH(int, finishByte);
    QFETCH(int, nextByte);
    QFETCH(QString, ranged);

    // The location has a caret and a finish but no start, so the range begins at the caret. The
    // fix-it covers the same text, given by its exclusive end.
    const QByteArray output =
        R"([{"kind": "error", "locations": [{"caret": )" + place("f.cpp", 2, caretByte) +
        R"(, "finish": )" + place("f.cpp", 2, finishByte) + R"(}], "fixits": [{"start": )" +
        place("f.cpp", 2, caretByte) + R"(, "next": )" + place("f.cpp", 2, nextByte) +
        R"(, "string": "n"}], "children": [], "message": "m"}])";
    // The tested line is the second, after a line of Thai, so counting bytes from the start of the
    // file and not of the line would give wrong columns.
    const QString text = u"// บรรทัดแรก\n"_s + line + u"\n"_s;
    // The key has to be the file name as the JSON writes it, or the reader has no text to turn the
    // bytes into columns with.
    const QList<CompilerMessage> messages = readCompilerMessages(output, {{u"f.cpp"_s, text}});
    // Also keeps first() below from being called on an empty list.
    QCOMPARE(messages.size(), 1);
    const CompilerMessage &message = messages.first();
    // Columns count from 1 and mid() from 0, hence the - 1; the end is included, hence the + 1.
    // After the tab, columns 9 to 13 give mid(8, 5).
    QCOMPARE(line.mid(message.column - 1, message.endColumn - message.column + 1), ranged);
    const CompilerFixIt &fixIt = message.fixIts.first();
    // No + 1 here, because a fix-it's end is already the column after: 14 - 9 is the same five.
    QCOMPARE(line.mid(fixIt.column - 1, fixIt.endColumn - fixIt.column), ranged);
}

// An empty explanation in a row means that the table must stay silent, since a wrong hint would
// mislead more than none.
void TestCompilerMessages::explains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("thai");

    QTest::newRow("plain quotes, as GCC writes them in the C locale")
        << u"'countr' was not declared in this scope; did you mean 'counter'?"_s << QStringList{}
        << u"ยังไม่ได้ประกาศชื่อ countr อาจหมายถึง counter ลองแก้เป็น counter "
           u"(ตัวพิมพ์เล็กและใหญ่ต้องตรงกัน)"_s;
    QTest::newRow("a class named without its keyword")
        << u"‘class QLabel’ has no member named ‘setTxt’; did you mean ‘setText’?"_s
        << QStringList{}
        << u"QLabel ไม่มีฟังก์ชันหรือตัวแปรสมาชิกชื่อ setTxt อาจหมายถึง setText "
           u"ลองแก้เป็น setText"_s;
    QTest::newRow("the note's line put in")
        << u"expected ‘}’ at end of input"_s << QStringList{u"to match this ‘{’"_s}
        << u"โค้ดจบทั้งที่ { ในบรรทัด 1 ยังไม่มี } ปิด "
           u"ลองใส่ } ที่ท้ายฟังก์ชันหรือบล็อกนั้น"_s;
    // The same message with another note must still be explained, by the more general row that
    // names no line.
    QTest::newRow("a note that does not fit: the row without it")
        << u"expected ‘}’ at end of input"_s << QStringList{u"declared here"_s}
        << u"โค้ดจบทั้งที่ยังมี { ที่ไม่มี } ปิด "
           u"ลองนับ { กับ } ให้เท่ากัน แล้วใส่ } ที่ขาด"_s;
    // The message has the shape of a QString used as a number, but the target is a pointer type,
    // so advice about toInt() would be wrong.
    QTest::newRow("a type that is no number is not taken for one")
        << u"cannot convert ‘QString’ to ‘QLabel*’ in initialization"_s << QStringList{}
        << QString();
    QTest::newRow("a message the table does not have")
        << u"ISO C++ forbids variable length array ‘a’"_s << QStringList{} << QString();
}

void TestCompilerMessages::explains()
{
    QFETCH(QString, text);
    QFETCH(QStringList, notes);
    QFETCH(QString, thai);

    // Built by hand, so this tests the table alone, without the JSON reader. Its line differs from
    // the notes' line so that an explanation quoting the wrong one fails.
    CompilerMessage message;
    message.line = 3;
    message.text = text;
    for (const QString &noteText : notes) {
        CompilerMessage note;
        note.severity = CompilerMessage::Severity::Note;
        note.line = 1;
        note.text = noteText;
        message.notes.append(note);
    }
    QCOMPARE(explainCompilerMessage(message), thai);
}

void TestCompilerMessages::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_compiler = QStandardPaths::findExecutable(u"g++"_s);
    // Leaves m_outputs empty; the rows that would read it skip on the same condition.
    if (m_compiler.isEmpty())
        return;
    // A few at a time: a file with QString takes a core for a second or two.
    const int atOnce = qMax(2, QThread::idealThreadCount());
    // In the order of starting, so the first is the one that has run longest.
    QList<QProcess *> running;
    // Waits for the oldest process, stores its output under its file's name and frees it. The exit
    // code is not looked at, since most of these files are meant not to compile.
    auto finishFirst = [&] {
        QProcess *process = running.takeFirst();
        QVERIFY2(process->waitForFinished(60000), qPrintable(process->objectName()));
        // GCC writes its diagnostics to standard error, the JSON ones too.
        m_outputs.insert(process->objectName(), process->readAllStandardError());
        delete process;
    };
    for (int index = 0; index < int(std::size(Mistakes)); ++index) {
        // The test builds the same name from the same index to find the output again, so the two
        // patterns must agree.
        const QString file = QStringLiteral("mistake%1.cpp").arg(index);
        QFile source(m_folder.filePath(file));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(Mistakes[index].code);
        // Closed before the compiler starts, so that the buffered text is in the file by the time
        // g++ opens it.
        source.close();
        auto *process = new QProcess;
        // Carries the file's name to finishFirst, which uses it as the key.
        process->setObjectName(file);
        process->setWorkingDirectory(m_folder.path());
        process->start(m_compiler, compilerArguments(Mistakes[index], file));
        running.append(process);
        // With the list full, one process must end before the loop starts the next, so no more
        // than atOnce run together.
        if (running.size() == atOnce)
            finishFirst();
    }
    // The last ones are still running when the loop ends; the tests need all the outputs.
    while (!running.isEmpty())
        finishFirst();
}

// The rows carry an index, not the mistake itself, so Mistake need not be made known to Qt's type
// system. The same index leads to the file's name.
void TestCompilerMessages::explainsTheRealCompilersMessage_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(Mistakes)); ++index)
        QTest::newRow(Mistakes[index].name) << index;
}

void TestCompilerMessages::explainsTheRealCompilersMessage()
{
    QFETCH(int, index);
    // Skips row by row, so the tests of the reader and of the table still run on such a machine.
    if (m_compiler.isEmpty())
        QSKIP("The machine has no g++.");
    const Mistake &mistake = Mistakes[index];
    const QString file = QStringLiteral("mistake%1.cpp").arg(index);
    const QString code = QString::fromUtf8(mistake.code);
    // The source text goes in along with the output, so the range can be checked in characters
    // even on the line with Thai text in front.
    const QList<CompilerMessage> messages =
        readCompilerMessages(m_outputs.value(file), {{file, code}});
    // When nothing could be read, the raw output is printed, which shows what g++ said instead.
    QVERIFY2(!messages.isEmpty(), m_outputs.value(file).constData());
    const CompilerMessage &first = messages.first();
    QCOMPARE(first.file, file);
    QCOMPARE(first.line, mistake.line);
    QCOMPARE(first.explanation, QString::fromUtf8(mistake.thai));
    // A first byte of zero means an empty string: this row leaves the range unchecked.
    if (*mistake.ranged) {
        const QString line = code.split(u'\n').at(first.line - 1);
        // For "countr" in the line "    return countr + 1;" the range is columns 12 to 17, so this
        // is mid(11, 6).
        QCOMPARE(line.mid(first.startColumn - 1, first.endColumn - first.startColumn + 1),
                 QString::fromUtf8(mistake.ranged));
    }
}

// A main with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestCompilerMessages)
#include "tst_compilermessages.moc"
