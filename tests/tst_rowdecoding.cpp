// A table row read back into values: one row of a small table in, its
// values out, or nothing for a row that cannot be read.

#include "lessonsource.h"
#include "rowdecoding.h"
#include "rowfields.h"
#include "rowwriting.h"
#include "tablerow.h"
#include "testsupport.h"

#include <QTest>

using namespace LayoutTable;

namespace {

// A row of the seven fields every row writes, the rest at their defaults.
DecodedRow seven(const QString &name, Kind kind, const QString &caption, int left, int top,
                 int width, int height)
{
    // The text goes in through setText rather than by assignment, because the row keeps its own
    // copy of each string and its members are only pointers to them.
    DecodedRow row;
    row.setText(row.name, name);
    row.kind = kind;
    row.setText(row.caption, caption);
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}

} // namespace

// Lets a DecodedRow travel through a QTest data column, so it has to come before the first
// addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(DecodedRow)

// What QCOMPARE prints of a row that differs: the row as the table writes
// it.
char *toString(const DecodedRow &row)
{
    // QCOMPARE frees the text it gets with delete[], and the byte array built here dies with the
    // statement, so a qstrdup copy is handed over. Unlike writtenRow, no comma follows the closing
    // brace.
    return qstrdup((u'{' + writeRow(row).join(u", "_s) + u'}').toUtf8().constData());
}

// QTest pairs the slots by name: a slot ending in _data fills the table first, then its partner
// runs once for each row and picks up the columns with QFETCH. A data slot without its partner, or
// column names that differ between the two, breaks that link.
class TestRowDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void writes_data();
    void writes();
    void writesEveryTableBack();
    void eachField_data();
    void eachField();
    void rowKeepsItsOwnStrings();
};

void TestRowDecoding::decodes_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<DecodedRow>("expected");

    // The base of most rows below: each copies it and sets only what its own text adds, so
    // anything not set must decode to its default.
    const DecodedRow label = seven(u"Label1"_s, Kind::Label, u"x"_s, 1, 2, 3, 4);
    QTest::newRow("the seven fields always written")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4},)"_s << label;

    DecodedRow box = seven(u"Text1"_s, Kind::TextBox, u""_s, 3960, 1440, 1575, 615);
    // The text gives {14.25} alone, so the style is expected to stay Plain.
    box.font = {14.25, Plain};
    box.other.maxLength = 3;
    box.tab = 1;
    QTest::newRow("a size in points, the maximum length, the tab index")
        << uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {14.25}, {}, {.maxLength = 3}, 1},)"_s
        << box;

    DecodedRow styled = label;
    // One expected row serves two spellings: {24, Style::Bold | Italic} mixes a qualified and a
    // plain name, and the next row gives the same style as the number 3 behind a designator.
    styled.font = {24, Bold | Italic};
    QTest::newRow("a font's style joined by |, qualified or not")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {24, Style::Bold | Italic}},)"_s << styled;
    QTest::newRow("a font with designators")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {.points = 24, .style = 3}},)"_s << styled;

    DecodedRow defaultFont = label;
    // NoTab written out must give the same row as no tab index at all; the three {} before it are
    // needed because the tab index is found by its place.
    defaultFont.tab = NoTab;
    QTest::newRow("empty braces and NoTab keep the defaults")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {}, NoTab},)"_s << defaultFont;

    DecodedRow coloured = label;
    // 0x80000005 is 2147483653, above the largest 32-bit signed int, so a colour cannot be read by
    // the rule that bounds a place.
    coloured.colours = {0x80000005, 0x00FF0000};
    QTest::newRow("both colours, hexadecimal")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.background = 0x80000005, .text = 0x00FF0000}},)"_s
        << coloured;
    DecodedRow textOnly = label;
    // Only one colour is set: the background stays without a value, which is not the same as being
    // black. 255 also checks that a decimal number will do.
    textOnly.colours.text = 255;
    QTest::newRow("a text colour alone, decimal")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.text = 255}},)"_s << textOnly;
    DecodedRow positional = label;
    // A single value without a designator fills the first member, the background, and leaves the
    // text colour empty. The u suffix in the row must not stop the number from being read.
    positional.colours = {0x00C0FFC0, std::nullopt};
    QTest::newRow("a colour by its place, with a suffix")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {0x00C0FFC0u}},)"_s << positional;

    DecodedRow framed = label;
    framed.setText(framed.name, u"Label4"_s);
    // A null QString given to the caption must compare equal to the "" in the row: a caption is
    // never missing, only empty.
    framed.setText(framed.caption, QString());
    framed.other.options = SingleBorder | CentredText;
    framed.setText(framed.other.parent, u"Frame1"_s);
    framed.tab = 9;
    QTest::newRow("options and the enclosing frame")
        << uR"({"Label4", Kind::Label, "", 1, 2, 3, 4, {}, {}, {.options = SingleBorder | Option::CentredText, .parent = "Frame1"}, 9},)"_s
        << framed;

    DecodedRow list = label;
    list.kind = Kind::ListBox;
    // The comma in "a, b" and the brace in "}" belong to the strings and must neither split the
    // list nor end it. The row's list also closes with a comma after its last item, which must not
    // add a fourth.
    list.other.items = QStringList{u"จันทร์"_s, u"a, b"_s, u"}"_s};
    list.setText(list.other.accessibleName, u"วัน"_s);
    QTest::newRow("items with commas and braces in them")
        << uR"({"Label1", Kind::ListBox, "x", 1, 2, 3, 4, {}, {}, {.items = {"จันทร์", "a, b", "}",}, .accessibleName = "วัน"}},)"_s
        << list;

    DecodedRow timer = label;
    timer.kind = Kind::Timer;
    timer.other.interval = 700;
    QTest::newRow("a timer's interval, no tab index")
        << uR"({"Label1", Kind::Timer, "x", 1, 2, 3, 4, {}, {}, {.interval = 700}},)"_s << timer;

    DecodedRow picture = label;
    picture.kind = Kind::CommandButton;
    picture.other.options = MaskColour;
    picture.setText(picture.other.picture, u":/pictures/piechart.png"_s);
    // Here a null QString stands for the row's nullptr: a buddy may be absent, while a null
    // caption is refused in refuses_data.
    picture.setText(picture.other.buddy, QString());
    QTest::newRow("a picture, a null pointer")
        << uR"({"Label1", Kind::CommandButton, "x", 1, 2, 3, 4, {}, {}, {.options = MaskColour, .picture = ":/pictures/piechart.png", .buddy = nullptr}},)"_s
        << picture;

    DecodedRow shape = label;
    shape.kind = Kind::Shape;
    // Shared by two rows, the second spelling the same border as BorderStyle::DashDotDotLine and
    // its width as 0x5, so names may be qualified and widths hexadecimal.
    shape.other.shape = ShapeKind::RoundedRectangle;
    shape.other.borderStyle = DashDotDotLine;
    shape.other.borderWidth = 5;
    QTest::newRow("a shape, its border by name")
        << uR"({"Label1", Kind::Shape, "x", 1, 2, 3, 4, {}, {}, {.shape = ShapeKind::RoundedRectangle, .borderStyle = DashDotDotLine, .borderWidth = 5}},)"_s
        << shape;
    QTest::newRow("a border style by number, qualified")
        << uR"({"Label1", Kind::Shape, "x", 1, 2, 3, 4, {}, {}, {.shape = ShapeKind::RoundedRectangle, .borderStyle = BorderStyle::DashDotDotLine, .borderWidth = 0x5}},)"_s
        << shape;

    DecodedRow tricky = label;
    tricky.setText(tricky.caption, uR"(a } b // "c" {\)"_s);
    QTest::newRow("a caption with braces, quotes and slashes, in two literals")
        << uR"({"Label1", Kind::Label, "a } b // \"c\" " u"{\\", 1, 2, 3, 4},)"_s << tricky;

    DecodedRow negative = label;
    // A sign is part of a number here, though an expression such as 1 + 2 is refused.
    negative.left = -120;
    QTest::newRow("a negative place")
        << uR"({"Label1", Kind::Label, "x", -120, 2, 3, 4},)"_s << negative;

    // Starts from the row with both colours. The raw string holds real line breaks, and they
    // matter: the // comment ends at one, so the 3, 4 on the next line still count as the width
    // and height.
    DecodedRow split = coloured;
    split.tab = 2;
    QTest::newRow("a row split over lines, comments between") << uR"({"Label1", Kind::Label,
         "x", 1, 2, // the place
         3, 4, {}, {.background = 0x80000005, /* red */
                    .text = 0x00FF0000}, {}, 2},)"_s << split;
}

void TestRowDecoding::decodes()
{
    QFETCH(QString, row);
    QFETCH(DecodedRow, expected);
    // The optional is checked before it is dereferenced; a failed QVERIFY leaves the function, so
    // the comparison below has a value to look at.
    const std::optional<DecodedRow> decoded = decodeRow(tableRow(row));
    QVERIFY(decoded);
    QCOMPARE(*decoded, expected);
}

void TestRowDecoding::refuses_data()
{
    QTest::addColumn<QString>("row");

    QTest::newRow("a place missing") << uR"({"Label1", Kind::Label, "x", 1, 2, 3},)"_s;
    // Twelve fields, one more than the eleven a row can hold: seven always written, three braced
    // groups and the tab index.
    QTest::newRow("a field too many")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {}, 0, 1},)"_s;
    QTest::newRow("a place that is a name") << uR"({"Label1", Kind::Label, "x", left, 2, 3, 4},)"_s;
    QTest::newRow("a place an expression") << uR"({"Label1", Kind::Label, "x", 1 + 2, 2, 3, 4},)"_s;
    // 0x100000000 is 2 to the power 32. Cut down to 32 bits it would become 0 and pass for a valid
    // place, so the range must be checked before narrowing.
    QTest::newRow("a place beyond an int")
        << uR"({"Label1", Kind::Label, "x", 0x100000000, 2, 3, 4},)"_s;
    QTest::newRow("a caption that is a name")
        << uR"({"Label1", Kind::Label, caption, 1, 2, 3, 4},)"_s;
    QTest::newRow("a null caption") << uR"({"Label1", Kind::Label, nullptr, 1, 2, 3, 4},)"_s;
    QTest::newRow("an unknown style")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {12, Thin}},)"_s;
    QTest::newRow("a font not braced") << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, 12},)"_s;
    // The font's size goes by the designator .points, so .size must be refused rather than
    // skipped.
    QTest::newRow("a font's member unknown")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {.size = 12}},)"_s;
    QTest::newRow("a font of three members")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {12, Bold, 3}},)"_s;
    // One bit too wide: cut to 32 bits it would read as 0xFFFFFFFF, a colour like another.
    QTest::newRow("a colour beyond 32 bits")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.text = 0x1FFFFFFFF}},)"_s;
    QTest::newRow("a colour that is a string")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.text = "red"}},)"_s;
    // Bold is a name the font's style accepts; names are looked up per field, so it means nothing
    // among the options.
    QTest::newRow("an unknown option")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.options = Bold}},)"_s;
    // CentredText is a real option, so it is the qualifier alone that makes this row unreadable.
    QTest::newRow("an option qualified by another type")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.options = Style::CentredText}},)"_s;
    QTest::newRow("a dangling |")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.options = CentredText |}},)"_s;
    QTest::newRow("items that are not strings")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.items = {1, 2}}},)"_s;
    QTest::newRow("an unknown shape")
        << uR"({"Label1", Kind::Shape, "x", 1, 2, 3, 4, {}, {}, {.shape = ShapeKind::Oval}},)"_s;
    QTest::newRow("a designator without a value")
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.interval = }},)"_s;
    // C++ itself would take {1} for an int; the reader is stricter and wants a bare number, as it
    // also does for (2) in the next row.
    QTest::newRow("a braced place") << uR"({"Label1", Kind::Label, "x", {1}, 2, 3, 4},)"_s;
    QTest::newRow("a bracket in a place") << uR"({"Label1", Kind::Label, "x", 1, (2), 3, 4},)"_s;
}

void TestRowDecoding::refuses()
{
    QFETCH(QString, row);
    const std::optional<DecodedRow> decoded = decodeRow(tableRow(row));
    // On failure the message shows the row that was read after all. The condition keeps toString
    // from dereferencing an empty optional when the refusal went as expected.
    QVERIFY2(!decoded, decoded ? toString(*decoded) : "");
}

namespace {

// For rows that must be readable for a test to make sense. It returns a value and also runs while
// data tables are built, where QVERIFY with its plain return does not fit, so an unreadable row
// ends the whole run through qFatal.
DecodedRow readRow(const QString &row)
{
    const std::optional<DecodedRow> read = decodeRow(tableRow(row));
    if (!read)
        qFatal("the row cannot be read: %s", qPrintable(row));
    return *read;
}

// Adds the braces and the closing comma of a table line, so the result can be compared with a
// row's literal and handed straight back to readRow.
QString writtenRow(const DecodedRow &row)
{
    return u'{' + writeRow(row).join(u", "_s) + u"},"_s;
}

} // namespace

void TestRowDecoding::writes_data()
{
    QTest::addColumn<DecodedRow>("row");
    QTest::addColumn<QString>("written");

    // These rows start from text, are changed as values and then written, so each expected text
    // shows what one change does to a row that was read.
    const DecodedRow box = readRow(
        uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {14.25}, {}, {.maxLength = 3}, 1},)"_s);
    DecodedRow longer = box;
    longer.other.maxLength = 4;
    longer.left = -15;
    QTest::newRow("a text box's length, a place left of the window")
        << longer
        << uR"({"Text1", Kind::TextBox, "", -15, 1440, 1575, 615, {14.25}, {}, {.maxLength = 4}, 1},)"_s;

    DecodedRow unlimited = box;
    // With the length at 0, no tab index and the font back at its default, nothing after the
    // height differs from the defaults, so writing stops at the seventh field.
    unlimited.other.maxLength = 0;
    unlimited.tab = NoTab;
    unlimited.font = {};
    QTest::newRow("the defaults at the end left out")
        << unlimited << uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615},)"_s;

    DecodedRow tabbed = unlimited;
    // The tab index comes last and is found by its place, so the three groups before it, though at
    // their defaults, have to be written as {}.
    tabbed.tab = 3;
    QTest::newRow("a tab index after fields left empty")
        << tabbed << uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {}, {}, {}, 3},)"_s;

    DecodedRow label =
        readRow(uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.text = 0x000000FF}},)"_s);
    // The value holds plain quotes and one backslash; the expected row is a raw string, so it
    // shows the escapes the writer has to add. The Thai letters pass through unescaped.
    label.setText(label.caption, u"ชื่อ \"เล่น\" \\ ต่อ"_s);
    // A size of 0 is left out, and the style then needs its designator: {.style = Bold | Italic}.
    // With a size before it, as in the next row, it is written by place: {20.5, Italic}.
    label.font = {0, Bold | Italic};
    label.colours.background = 0x00C0FFC0;
    QTest::newRow("a caption to escape, a style without a size, both colours")
        << label
        << uR"({"Label1", Kind::Label, "ชื่อ \"เล่น\" \\ ต่อ", 1, 2, 3, 4, {.style = Bold | Italic}, {.background = 0x00C0FFC0, .text = 0x000000FF}},)"_s;

    DecodedRow sized = label;
    sized.setText(sized.caption, u"x"_s);
    sized.font = {20.5, Italic};
    sized.colours = {};
    // Given in the opposite order to the expected text: options are bits, so the writer decides
    // the order of their names.
    sized.other.options = TransparentBackground | CentredText;
    sized.setText(sized.other.buddy, u"Text1"_s);
    QTest::newRow("a size with a fraction, options in the layout's order, a buddy")
        << sized
        << uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {20.5, Italic}, {}, {.options = CentredText | TransparentBackground, .buddy = "Text1"}},)"_s;

    DecodedRow list = readRow(
        uR"({"List1", Kind::ListBox, "", 600, 480, 2655, 1860, {14.25}, {}, {.items = {"a"}}, 0},)"_s);
    // Written without a comma after the last item, though decodes_data accepts one there.
    list.other.items = QStringList{u"จันทร์"_s, u"a, b"_s, u"}"_s};
    QTest::newRow("items with commas and braces")
        << list
        << uR"({"List1", Kind::ListBox, "", 600, 480, 2655, 1860, {14.25}, {}, {.items = {"จันทร์", "a, b", "}"}}, 0},)"_s;

    DecodedRow timer =
        readRow(uR"({"Timer1", Kind::Timer, "", 120, 120, 0, 0, {}, {}, {.interval = 700}},)"_s);
    timer.other.interval = 1000;
    QTest::newRow("a timer's interval")
        << timer
        << uR"({"Timer1", Kind::Timer, "", 120, 120, 0, 0, {}, {}, {.interval = 1000}},)"_s;

    DecodedRow shape = readRow(
        uR"({"Shape1", Kind::Shape, "", 1, 2, 3, 4, {}, {}, {.borderStyle = DashDotDotLine, .borderWidth = 5}},)"_s);
    shape.other.shape = ShapeKind::RoundedRectangle;
    // 256 has no name among the options, so it is written as a number after the named ones.
    // Dropping it would lose a bit without notice; writes() also checks that the mixed form reads
    // back.
    shape.other.options = OpaqueFill | 256;
    QTest::newRow("a shape's kind and border, an option without a name")
        << shape
        << uR"({"Shape1", Kind::Shape, "", 1, 2, 3, 4, {}, {}, {.options = OpaqueFill | 256, .shape = ShapeKind::RoundedRectangle, .borderStyle = DashDotDotLine, .borderWidth = 5}},)"_s;
}

void TestRowDecoding::writes()
{
    QFETCH(DecodedRow, row);
    QFETCH(QString, written);
    // The first check fixes the exact text, the second that the reader gets the same values from
    // it.
    QCOMPARE(writtenRow(row), written);
    QCOMPARE(readRow(written), row);
}

// Every row of the eleven windows' tables, written and read again, is the
// row it was, through the reader of a window's source as the lessons read it.
void TestRowDecoding::writesEveryTableBack()
{
    for (const Sample &sample : samples()) {
        const LessonSource source = loadLessonSource(sample.form);
        // Without this a window whose table came back empty would pass, since the loop below would
        // have nothing to check.
        QVERIFY2(!source.reading.rows.isEmpty(), qPrintable(sample.form));
        for (const TableRow &row : source.reading.rows) {
            const std::optional<DecodedRow> decoded = decodeRow(row);
            QVERIFY2(decoded, qPrintable(row.control));
            const QString written = writtenRow(*decoded);
            // Values are compared, not text, because a source may spell a row differently from the
            // writer: a text colour of 255 comes back as 0x000000FF.
            QCOMPARE(readRow(written), *decoded);
        }
    }
}

// Each field of the table of a row's fields, read from a row that sets it
// alone, decoded into its own member and written back as it was: one row a
// field, which a field new to the table needs here too.
void TestRowDecoding::eachField_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("value"); // the field's, as the table writes it

    // Keyed by field name: first the row, then the field's value alone, without its designator.
    // Each row must be spelled just as the writer would spell it, since eachField compares the
    // whole text: {.style = Italic}, for instance, and not {0, Italic}.
    const QHash<QString, std::pair<QString, QString>> cases = {
        {u"name"_s, {uR"({"Text1", Kind::Label, "x", 1, 2, 3, 4},)"_s, uR"("Text1")"_s}},
        {u"kind"_s, {uR"({"Label1", Kind::ComboBox, "x", 1, 2, 3, 4},)"_s, u"Kind::ComboBox"_s}},
        {u"caption"_s, {uR"({"Label1", Kind::Label, "a\tb", 1, 2, 3, 4},)"_s, uR"("a\tb")"_s}},
        {u"left"_s, {uR"({"Label1", Kind::Label, "x", -15, 2, 3, 4},)"_s, u"-15"_s}},
        {u"top"_s, {uR"({"Label1", Kind::Label, "x", 1, 4680, 3, 4},)"_s, u"4680"_s}},
        {u"width"_s, {uR"({"Label1", Kind::Label, "x", 1, 2, 1575, 4},)"_s, u"1575"_s}},
        {u"height"_s, {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 615},)"_s, u"615"_s}},
        {u"points"_s, {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {9.75}},)"_s, u"9.75"_s}},
        {u"style"_s,
         {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {.style = Italic}},)"_s, u"Italic"_s}},
        {u"background"_s,
         {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.background = 0x8000000D}},)"_s,
          u"0x8000000D"_s}},
        {u"text"_s,
         {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {.text = 0x00FF8000}},)"_s,
          u"0x00FF8000"_s}},
        {u"options"_s,
         {uR"({"Text1", Kind::TextBox, "", 1, 2, 3, 4, {}, {}, {.options = MultiLine | ReadOnly}},)"_s,
          u"MultiLine | ReadOnly"_s}},
        {u"maxLength"_s,
         {uR"({"Text1", Kind::TextBox, "", 1, 2, 3, 4, {}, {}, {.maxLength = 12}},)"_s, u"12"_s}},
        {u"interval"_s,
         {uR"({"Timer1", Kind::Timer, "", 1, 2, 3, 4, {}, {}, {.interval = 500}},)"_s, u"500"_s}},
        {u"picture"_s,
         {uR"({"Command1", Kind::CommandButton, "", 1, 2, 3, 4, {}, {}, {.picture = ":/pictures/pencil.png"}},)"_s,
          uR"(":/pictures/pencil.png")"_s}},
        {u"parent"_s,
         {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.parent = "Frame1"}},)"_s,
          uR"("Frame1")"_s}},
        {u"items"_s,
         {uR"({"List1", Kind::ListBox, "", 1, 2, 3, 4, {}, {}, {.items = {"ก", "ข"}}},)"_s,
          uR"({"ก", "ข"})"_s}},
        {u"shape"_s,
         {uR"({"Shape1", Kind::Shape, "", 1, 2, 3, 4, {}, {}, {.shape = ShapeKind::RoundedRectangle}},)"_s,
          u"ShapeKind::RoundedRectangle"_s}},
        {u"borderStyle"_s,
         {uR"({"Shape1", Kind::Shape, "", 1, 2, 3, 4, {}, {}, {.borderStyle = DashDotDotLine}},)"_s,
          u"DashDotDotLine"_s}},
        {u"borderWidth"_s,
         {uR"({"Shape1", Kind::Shape, "", 1, 2, 3, 4, {}, {}, {.borderWidth = 3}},)"_s, u"3"_s}},
        {u"accessibleName"_s,
         {uR"({"Command1", Kind::CommandButton, "", 1, 2, 3, 4, {}, {}, {.accessibleName = "ชื่อ"}},)"_s,
          uR"("ชื่อ")"_s}},
        {u"buddy"_s,
         {uR"({"Label1", Kind::Label, "x", 1, 2, 3, 4, {}, {}, {.buddy = "Text1"}},)"_s,
          uR"("Text1")"_s}},
        {u"tab"_s, {uR"({"Text1", Kind::TextBox, "", 1, 2, 3, 4, {}, {}, {}, 5},)"_s, u"5"_s}},
    };
    // The rows come from the field table and not from the cases, so a field without a case still
    // gets a test row, with both columns empty, and fails in eachField instead of going unnoticed.
    // A case whose key matches no field is never run.
    for (const RowField &field : rowFields()) {
        const auto found = cases.constFind(QLatin1String(field.name));
        QTest::newRow(field.name) << (found == cases.cend() ? QString() : found->first)
                                  << (found == cases.cend() ? QString() : found->second);
    }
}

void TestRowDecoding::eachField()
{
    QFETCH(QString, row);
    QFETCH(QString, value);
    // Stops a field without a case here, before readRow, which would end the whole run on a row it
    // cannot read.
    QVERIFY2(!row.isEmpty(), "a field of the table has no row here");
    // The data tag is the field's own name, set by newRow in eachField_data, so the search finds
    // its entry and the result is used unchecked. The loop below tells fields apart by address,
    // which relies on rowFields() returning the same container at each call.
    const auto field =
        std::find_if(rowFields().cbegin(), rowFields().cend(), [](const RowField &field) {
            return qstrcmp(field.name, QTest::currentDataTag()) == 0;
        });
    const DecodedRow decoded = readRow(row);
    QCOMPARE(field->codec.write(decoded), value);
    // Into its own member: every other field a row may leave out keeps its
    // default.
    for (const RowField &other : rowFields())
        if (&other != &*field && other.codec.isDefault)
            QVERIFY2(other.codec.isDefault(decoded), other.name);
    // The rest of the row must survive too, letter for letter, not only the field under test.
    QCOMPARE(writtenRow(decoded), row);
}

// A row's strings are its own: a copy keeps them once the row it was copied
// from changes or is gone, and an empty one leaves out what the row may
// leave out.
void TestRowDecoding::rowKeepsItsOwnStrings()
{
    const QString written =
        uR"({"Command1", Kind::CommandButton, "ตกลง", 1, 2, 3, 4, {}, {}, {.picture = ":/pictures/pencil.png", .parent = "Frame1", .accessibleName = "ส่ง", .buddy = "Text1"}},)"_s;
    // Declared outside the block so that it outlives the row it was copied from.
    std::optional<DecodedRow> copy;
    {
        DecodedRow original = readRow(written);
        // The optional is still empty, so this runs the copy constructor; the assignment to
        // assigned further down covers the copy assignment operator.
        copy = original;
        // Changed after the copy was taken: if the two shared their strings, the copy would show
        // the new caption.
        original.setText(original.caption, u"ยกเลิก"_s);
        original.setText(original.other.parent, u"Frame2"_s);
        DecodedRow assigned;
        assigned = original;
        QCOMPARE(QString::fromUtf8(assigned.other.parent), u"Frame2");
    }
    // By now original and assigned are gone, so a pointer into either of them would dangle.
    // Writing the whole row next also covers the picture, the accessible name and the buddy.
    QCOMPARE(QString::fromUtf8(copy->caption), u"ตกลง");
    QCOMPARE(writtenRow(*copy), written);

    // An empty text turns an optional string into a null pointer, which is how the row knows to
    // leave it out.
    copy->setText(copy->other.parent, u""_s);
    QVERIFY(!copy->other.parent);
    // The caption is always written, so an empty one must stay a valid pointer to an empty string,
    // ready to be written as "".
    copy->setText(copy->caption, u""_s);
    QVERIFY(copy->caption && !*copy->caption);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestRowDecoding)
#include "tst_rowdecoding.moc"
