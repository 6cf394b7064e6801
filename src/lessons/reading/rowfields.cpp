/*
 * Defines, in one list, everything the program knows of a control row's fields: how each is read
 * from source, described in Thai, edited on a form and, for some, written as a statement.
 * makeFields() builds that list, rowFields() keeps it for the program's life, and writtenFields()
 * groups pointers into it the way an initialiser writes them. DecodedRow leans on the same list to
 * find which of its members are strings, so that it can own copies of them. The order of the list
 * therefore decides the description's order as well as how a written row is read.
 */
#include "rowfields.h"

#include "fieldparts.h"

#include <algorithm>

using namespace LayoutTable;
using namespace FieldParts;

namespace {

// Takes the names from the layout rules instead of repeating them here. The loop needs the
// enumerators of Kind to run from 0 to KindCount - 1 without a gap.
NamedValues kindNames()
{
    NamedValues names{"Kind", true};
    for (int kind = 0; kind < KindCount; ++kind)
        names.values.append({rulesOf(Kind(kind)).name, kind, thaiKindName(Kind(kind))});
    return names;
}

// The locals below are gone once the list is returned, so each function that needs a name list or
// a bit captures a copy of it. A captured reference would dangle by the time a field is described
// or edited.
QList<RowField> makeFields()
{
    const NamedValues kinds = kindNames();
    // Plain stands here so that it can be read by name, but it has no Thai name: the loops that
    // make words or check boxes skip the value 0.
    const NamedValues styles{"Style",
                             false,
                             {{"Plain", Plain},
                              {"Bold", Bold, QStringLiteral("ตัวหนา")},
                              {"Italic", Italic, QStringLiteral("ตัวเอียง")}}};
    // Each option must be a single bit of its own, as flagWords() tests and clears them one at a
    // time.
    const NamedValues options{
        "Option",
        false,
        {{"CentredText", CentredText, QStringLiteral("ข้อความอยู่กึ่งกลาง")},
         {"SingleBorder", SingleBorder, QStringLiteral("มีเส้นขอบ")},
         {"TransparentBackground", TransparentBackground, QStringLiteral("พื้นหลังโปร่งใส")},
         {"MultiLine", MultiLine, QStringLiteral("หลายบรรทัด มีแถบเลื่อนแนวตั้ง")},
         {"ReadOnly", ReadOnly, QStringLiteral("อ่านได้อย่างเดียว")},
         {"MaskColour", MaskColour, QStringLiteral("สีเทา C0C0C0 ในรูปภาพเป็นสีโปร่งใส")},
         {"OpaqueFill", OpaqueFill, QStringLiteral("ระบายสีภายในรูปทรง")},
         {"Editable", Editable, QStringLiteral("พิมพ์ข้อความลงในกล่องได้")}}};
    const NamedValues shapes{
        "ShapeKind",
        true,
        {{"Rectangle", qint64(ShapeKind::Rectangle), QStringLiteral("สี่เหลี่ยม")},
         {"RoundedRectangle", qint64(ShapeKind::RoundedRectangle), QStringLiteral("สี่เหลี่ยมมุมมน")}}};
    const NamedValues borderStyles{
        "BorderStyle",
        false,
        {{"SolidLine", SolidLine, QStringLiteral("เส้นทึบ")},
         {"DashDotDotLine", DashDotDotLine, QStringLiteral("เส้นประสลับสองจุด")}}};
    // The tab index is a number that may also be written by one name, so this list has no
    // enumeration's name to go with it.
    const NamedValues tabs{nullptr, false, {{"NoTab", NoTab}}};

    // Whether the control shows text in a font and a colour of its own.
    const auto showsText = [](const ControlRow &row) {
        return shows(row) && row.kind != Kind::Shape;
    };

    // One check box for each style bit, so a style added to the list above gets its box without
    // more code here. Its order must then still fit before the colours, which start at 8.
    QList<FieldEditor> styleEditors;
    for (const NamedValue &style : styles.values) {
        if (style.value == 0)
            continue;
        const unsigned bit = unsigned(style.value);
        // The size is read before the append, so Bold gets order 6 and Italic order 7, right after
        // the font's size at 5.
        styleEditors.append({
            .widget = Widget::Check,
            .label = style.thaiName,
            .order = 6 + int(styleEditors.size()),
            .applies = showsText,
            .shown =
                [bit](const ControlRow &row) {
                    return row.font.style & bit ? QStringLiteral("1") : QString();
                },
            .take = [bit](DecodedRow row, const QString &typed, const FieldRoom &) -> FieldEdit {
                // A check box passes its state as text, empty for off and anything else for on.
                // Only this box's bit changes: with Bold and Italic both set, clearing Bold leaves
                // Italic as it was.
                row.font.style = typed.isEmpty() ? row.font.style & ~bit : row.font.style | bit;
                return {row, {}};
            },
        });
    }

    // Made by numberEditor() like the other numbers, then given its own shown function, because
    // the NoTab value would otherwise have to appear as a number in the form.
    FieldEditor tabEditor = numberEditor(
        QStringLiteral("ลำดับ Tab"), 12,
        [](const ControlRow &row) { return rulesOf(row.kind).takesFocus; },
        [](auto &row) -> auto & { return row.tab; },
        [](qint64 number) {
            // The limits are tested on a qint64, so a number too large for an int can still be
            // recognised and refused with a message. An empty string means that the number is
            // accepted.
            if (number < 0)
                return QStringLiteral("ลำดับ Tab ต้องไม่ติดลบ");
            if (number > LargestInt)
                return QStringLiteral("ลำดับ Tab มากเกินไป ต้องอยู่ระหว่าง 0 ถึง %1").arg(LargestInt);
            return QString();
        });
    // A row without a tab index shows none.
    tabEditor.shown = [](const ControlRow &row) {
        return row.tab == NoTab ? QString() : QString::number(row.tab);
    };

    // The editors' order puts them on the form as a learner reads a control:
    // its text (0), its place and size (1 to 4), its font (5 to 7), its
    // colours, the text's first (8, 9), then what only some kinds have (10
    // to 13).
    return {
        {
            .name = "name",
            .part = RowPart::Row,
            .thaiName = QStringLiteral("ชื่อ"),
            .codec = always(text(
                [](auto &row) -> auto & { return row.name; }, Text::NotEmpty)),
            .describe = [](const ControlRow &row) { return said(QString::fromUtf8(row.name)); },
        },
        {
            .name = "kind",
            .part = RowPart::Row,
            .thaiName = QStringLiteral("ชนิด"),
            .codec = always(enumeration<Kind>(
                [](auto &row) -> auto & { return row.kind; }, kinds)),
            .describe = [](const ControlRow &row) { return said(thaiKindName(row.kind)); },
        },
        {
            .name = "caption",
            .part = RowPart::Row,
            .thaiName = QStringLiteral("ข้อความ"),
            .codec = always(text(
                [](auto &row) -> auto & { return row.caption; }, Text::Any)),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                // Kinds without a caption say nothing, whatever the row holds; the editor below
                // applies to the same kinds.
                if (!rulesOf(row.kind).hasCaption)
                    return std::nullopt;
                // As the table writes it: a line break as \n, on the field's
                // one line.
                const QString caption = QString::fromUtf8(row.caption);
                // An empty caption is named as empty, so that it is not mistaken for a field that
                // the control lacks.
                return said(caption.isEmpty() ? QStringLiteral("ว่าง") : stringLiteral(caption));
            },
            .editors = {{
                .widget = Widget::Line,
                .label = QStringLiteral("ข้อความ"),
                .order = 0,
                .applies = [](const ControlRow &row) { return rulesOf(row.kind).hasCaption; },
                .shown = [](const ControlRow &row) { return QString::fromUtf8(row.caption); },
                .take = [](DecodedRow row, const QString &typed, const FieldRoom &) -> FieldEdit {
                    // A line break pasted from another system comes as \r\n
                    // or \r.
                    QString caption = typed;
                    // The pair has to be replaced first. "a\r\nb\rc" becomes "a\nb\nc", while
                    // replacing each \r first would turn the pair into two line breaks.
                    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(u'\r', u'\n');
                    // The check sees the caption with its line breaks already made plain, the same
                    // text that is stored if it passes.
                    if (const QString problem = captionProblem(row, caption); !problem.isEmpty())
                        return refused(problem);
                    // The row's caption is a bare pointer, so the text goes in through setText(),
                    // which gives the row a copy to point at. Pointing at the local string's bytes
                    // would leave the pointer dangling on return.
                    row.setText(row.caption, caption);
                    return {row, {}};
                },
            }},
        },
        placeField(
            "left", QStringLiteral("ซ้าย"), 1, [](auto &row) -> auto & { return row.left; },
            placeRange(QStringLiteral("ค่าซ้าย"))),
        placeField(
            "top", QStringLiteral("บน"), 2, [](auto &row) -> auto & { return row.top; },
            placeRange(QStringLiteral("ค่าบน"))),
        placeField(
            "width", QStringLiteral("กว้าง"), 3, [](auto &row) -> auto & { return row.width; },
            sizeRange(QStringLiteral("ความกว้าง"))),
        placeField(
            "height", QStringLiteral("สูง"), 4, [](auto &row) -> auto & { return row.height; },
            sizeRange(QStringLiteral("ความสูง"))),
        {
            .name = "points",
            .part = RowPart::Font,
            .thaiName = QStringLiteral("ฟอนต์"),
            .codec = real([](auto &row) -> auto & { return row.font.points; }),
            // The whole font, its style's words after its size.
            .describe = [styles](const ControlRow &row) -> std::optional<DescribedValue> {
                // The font is left out only when neither a size nor a style is set; a style alone
                // is still described, with the words for the window's font size before it.
                if (row.font.points <= 0 && row.font.style == Plain)
                    return std::nullopt;
                return said(fontWords(row.font, styles));
            },
            .editors = {{
                .widget = Widget::Line,
                .label = QStringLiteral("ขนาดฟอนต์ (พอยต์)"),
                .order = 5,
                .placeholder = QStringLiteral("ตามหน้าต่าง"),
                .applies = showsText,
                .shown =
                    [](const ControlRow &row) {
                        // A size of 0 shows as an empty line, which lets the placeholder say that
                        // the window's font decides. The take function below turns an empty line
                        // back into 0, so the two must agree.
                        return row.font.points > 0 ? realText(row.font.points) : QString();
                    },
                .take = [](DecodedRow row, const QString &typed, const FieldRoom &) -> FieldEdit {
                    // Blank input is handled before the number is parsed, since it is a valid
                    // choice here and not a missing number.
                    if (typed.trimmed().isEmpty()) {
                        row.font.points = 0;
                        return {row, {}};
                    }
                    const std::optional<double> points = typedDecimal(typed);
                    if (!points)
                        return refused(QStringLiteral("ใส่ตัวเลข"));
                    // A typed 0 is refused although 0 is stored for an empty line: the learner
                    // asks for the window's size by clearing the line.
                    if (*points <= 0)
                        return refused(QStringLiteral("ขนาดฟอนต์ต้องมากกว่า 0"));
                    if (*points > LargestPoints)
                        return refused(QStringLiteral("ขนาดฟอนต์ต้องไม่เกิน %1").arg(LargestPoints));
                    row.font.points = *points;
                    return {row, {}};
                },
            }},
        },
        {
            .name = "style",
            .part = RowPart::Font,
            .thaiName = QStringLiteral("ลักษณะตัวอักษร"),
            .codec = flags(
                [](auto &row) -> auto & { return row.font.style; }, styles),
            .editors = styleEditors,
        },
        colourField(
            "background", QStringLiteral("สีพื้นหลัง"), 9,
            // A shape's fill, where it is filled; a label's, where it is not
            // see-through.
            [](const ControlRow &row) {
                // The background editor is offered only where the colour would be seen. A shape
                // needs OpaqueFill set and a label needs TransparentBackground clear, so changing
                // either option changes whether this editor applies.
                if (row.kind == Kind::Shape)
                    return bool(row.other.options & OpaqueFill);
                if (row.kind == Kind::Label)
                    return !(row.other.options & TransparentBackground);
                return shows(row);
            },
            [](auto &row) -> auto & { return row.colours.background; }),
        colourField(
            "text", QStringLiteral("สีข้อความ"), 8, showsText,
            [](auto &row) -> auto & { return row.colours.text; }),
        {
            .name = "options",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("ตัวเลือก"),
            .codec = flags(
                [](auto &row) -> auto & { return row.other.options; }, options),
            .describe = [options](const ControlRow &row) -> std::optional<DescribedValue> {
                // No option set gives no line at all, rather than a name with empty words after
                // it.
                if (!row.other.options)
                    return std::nullopt;
                return said(flagWords(row.other.options, options));
            },
        },
        {
            .name = "maxLength",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("ความยาวสูงสุด"),
            .codec = number([](auto &row) -> auto & { return row.other.maxLength; }),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                // Zero or less is taken as no limit set, so nothing is said. The editor below
                // accepts 0, which is how a learner takes a limit away.
                if (row.other.maxLength <= 0)
                    return std::nullopt;
                return said(QStringLiteral("%1 ตัวอักษร").arg(row.other.maxLength));
            },
            .editors = {numberEditor(
                QStringLiteral("ความยาวสูงสุด (ตัวอักษร)"), 10,
                [](const ControlRow &row) {
                    // Only a text box of one line offers a length; with MultiLine set the editor
                    // does not apply, though a length already in the row is still described.
                    return row.kind == Kind::TextBox && !(row.other.options & MultiLine);
                },
                [](auto &row) -> auto & { return row.other.maxLength; },
                [](qint64 number) {
                    return number < 0 || number > LongestText
                               ? QStringLiteral("ความยาวสูงสุดต้องอยู่ระหว่าง 0 ถึง %1").arg(LongestText)
                               : QString();
                })},
        },
        {
            .name = "interval",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("ช่วงเวลา"),
            .codec = number([](auto &row) -> auto & { return row.other.interval; }),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                // Decided by the kind and not by the value, so a timer whose interval is 0 still
                // says so.
                if (row.kind != Kind::Timer)
                    return std::nullopt;
                return said(QStringLiteral("%1 มิลลิวินาที").arg(row.other.interval));
            },
            .editors = {numberEditor(
                QStringLiteral("ช่วงเวลา (มิลลิวินาที)"), 11,
                [](const ControlRow &row) { return row.kind == Kind::Timer; },
                [](auto &row) -> auto & { return row.other.interval; },
                [](qint64 number) {
                    // Unlike the maximum length, 0 is refused here, so the accepted range is 1 to
                    // LargestInt.
                    if (number <= 0)
                        return QStringLiteral("ช่วงเวลาต้องมากกว่า 0");
                    if (number > LargestInt)
                        return QStringLiteral("ช่วงเวลามากเกินไป ต้องอยู่ระหว่าง 1 ถึง %1 มิลลิวินาที")
                            .arg(LargestInt);
                    return QString();
                })},
        },
        {
            .name = "picture",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("รูปภาพ"),
            .codec = text(
                [](auto &row) -> auto & { return row.other.picture; }, Text::OrNull),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                // A null pointer means that the row names no picture, and must be caught before
                // the text is read.
                if (!row.other.picture)
                    return std::nullopt;
                return said(QString::fromUtf8(row.other.picture));
            },
        },
        {
            .name = "parent",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("อยู่ในกรอบ"),
            .codec = text(
                [](auto &row) -> auto & { return row.other.parent; }, Text::OrNull),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                if (!row.other.parent)
                    return std::nullopt;
                return said(QStringLiteral("%1 (ซ้ายและบนนับจากมุมของกรอบ)")
                                .arg(QString::fromUtf8(row.other.parent)));
            },
        },
        {
            .name = "items",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("รายการ"),
            .codec = items([](auto &row) -> auto & { return row.other.items; }),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                if (row.other.items.isEmpty())
                    return std::nullopt;
                // The entries are put in last, after the count, so that a %1 or %2 within an entry
                // is not taken for a place to fill.
                return said(QStringLiteral("%1 รายการ: %2")
                                .arg(row.other.items.size())
                                .arg(row.other.items.join(QStringLiteral(", "))));
            },
            .editors = {{
                .widget = Widget::Lines,
                .label = QStringLiteral("รายการ (บรรทัดละรายการ)"),
                .accessibleName = QStringLiteral("รายการ บรรทัดละรายการ"),
                .order = 13,
                .applies =
                    [](const ControlRow &row) {
                        return row.kind == Kind::ComboBox || row.kind == Kind::ListBox;
                    },
                .shown = [](const ControlRow &row) { return row.other.items.join(u'\n'); },
                .take = [](DecodedRow row, const QString &typed, const FieldRoom &) -> FieldEdit {
                    // Splitting "a\n\nb\n" gives a, an empty entry, b and an empty entry; only the
                    // last is removed, so blank lines between entries stay. Empty input splits
                    // into one empty string, which the loop removes to leave no entries.
                    QStringList items = typed.split(u'\n');
                    // The line a learner starts with Enter holds no entry yet.
                    while (!items.isEmpty() && items.last().isEmpty())
                        items.removeLast();
                    row.other.items = items;
                    return {row, {}};
                },
            }},
        },
        {
            .name = "shape",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("รูปทรง"),
            .codec = enumeration<ShapeKind>(
                [](auto &row) -> auto & { return row.other.shape; }, shapes),
            .describe = [shapes](const ControlRow &row) -> std::optional<DescribedValue> {
                if (row.kind != Kind::Shape)
                    return std::nullopt;
                // The result of the lookup is used without a test, so every ShapeKind a row can
                // hold needs an entry in shapes. Add the entry together with a new enumerator.
                return said(shapes.find(qint64(row.other.shape))->thaiName);
            },
        },
        {
            .name = "borderStyle",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("เส้นขอบ"),
            .codec = number(
                [](auto &row) -> auto & { return row.other.borderStyle; }, borderStyles),
            // The border's style and width together; a style the shape does
            // not know it draws solid.
            .describe = [borderStyles](const ControlRow &row) -> std::optional<DescribedValue> {
                if (row.kind != Kind::Shape)
                    return std::nullopt;
                // Narrowing the value to one of two known styles also makes sure that the lookup
                // below finds an entry, whatever number the row holds.
                const int style =
                    row.other.borderStyle == DashDotDotLine ? DashDotDotLine : SolidLine;
                return said(QStringLiteral("%1 กว้าง %2 พิกเซล")
                                .arg(borderStyles.find(style)->thaiName)
                                .arg(row.other.borderWidth));
            },
        },
        {
            .name = "borderWidth",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("ความกว้างของเส้นขอบ"),
            .codec = number([](auto &row) -> auto & { return row.other.borderWidth; }),
        },
        {
            .name = "accessibleName",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("ชื่อสำหรับโปรแกรมอ่านหน้าจอ"),
            .codec = text(
                [](auto &row) -> auto & { return row.other.accessibleName; }, Text::OrNull),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                if (!row.other.accessibleName)
                    return std::nullopt;
                // Written as a string literal, so that quotes and line breaks in the name stay
                // visible on one line.
                return said(stringLiteral(QString::fromUtf8(row.other.accessibleName)));
            },
            .statement =
                [](const ControlRow &row) {
                    // An empty string means that the row calls for no such statement.
                    if (!row.other.accessibleName)
                        return QString();
                    return QStringLiteral("setAccessibleName(%1)")
                        .arg(stringLiteral(QString::fromUtf8(row.other.accessibleName)));
                },
        },
        {
            .name = "buddy",
            .part = RowPart::Other,
            .thaiName = QStringLiteral("เป็นป้ายของ"),
            .codec = text(
                [](auto &row) -> auto & { return row.other.buddy; }, Text::OrNull),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                if (!row.other.buddy)
                    return std::nullopt;
                // Both places marked %1 are filled by the single arg() call, so the buddy's name
                // appears twice.
                return said(QStringLiteral("%1 (โปรแกรมอ่านหน้าจออ่านข้อความของป้ายเป็นชื่อของ %1)")
                                .arg(QString::fromUtf8(row.other.buddy)));
            },
            .statement =
                [](const ControlRow &row) {
                    if (!row.other.buddy)
                        return QString();
                    // The buddy goes in bare, as the name of an object in the code, where the
                    // accessible name above is a quoted string.
                    return QStringLiteral("setBuddy(%1)").arg(QString::fromUtf8(row.other.buddy));
                },
        },
        {
            .name = "tab",
            .part = RowPart::Row,
            .thaiName = QStringLiteral("ลำดับ Tab"),
            .codec = number(
                [](auto &row) -> auto & { return row.tab; }, tabs),
            .describe = [](const ControlRow &row) -> std::optional<DescribedValue> {
                if (row.tab == NoTab)
                    return std::nullopt;
                // A tab index on a kind that takes no focus is still described, with words saying
                // that Tab passes over it. The editor does not apply to such kinds.
                if (rulesOf(row.kind).takesFocus)
                    return said(QString::number(row.tab));
                return said(QStringLiteral("%1 (%2ไม่รับโฟกัส Tab จึงข้ามไป)")
                                .arg(row.tab)
                                .arg(thaiKindName(row.kind)));
            },
            .editors = {tabEditor},
        },
    };
}

} // namespace

const QList<RowField> &rowFields()
{
    // Built at the first call. makeFields() and the helpers it calls directly must not call
    // rowFields(), since entering a static's initialisation again while it runs is undefined; the
    // functions stored in the fields may, as they run later.
    static const QList<RowField> fields = makeFields();
    return fields;
}

// The fields as a row's initialiser writes them: a field of the row itself stands alone, and
// neighbouring fields of one braced part become the members of one entry.
const QList<WrittenField> &writtenFields()
{
    static const QList<WrittenField> written = [] {
        QList<WrittenField> fields;
        for (const RowField &field : rowFields()) {
            // Points and style make one Font entry, and the eleven fields from options to buddy
            // make one for Other. Only neighbours are joined, so a part's fields must stay
            // together in makeFields(); one placed elsewhere would open a second entry and shift
            // all positions after it.
            if (field.part == RowPart::Row || fields.isEmpty() || fields.last().part != field.part)
                fields.append({field.part, {}});
            // The address stays good because the list behind rowFields() is static and is not
            // changed once built.
            fields.last().members.append(&field);
        }
        return fields;
    }();
    return written;
}

// Starts with a valid row: both required texts are empty literals, which live as long as the
// program and need no copy yet.
DecodedRow::DecodedRow() : ControlRow{"", Kind::Label, "", 0, 0, 0, 0} {}

// Copying the base copies only the pointers, which at that moment still lead to the other row's
// strings. keepTexts() then makes this row independent, so the other may be changed or destroyed.
DecodedRow::DecodedRow(const DecodedRow &other) : ControlRow(other)
{
    keepTexts();
}

DecodedRow &DecodedRow::operator=(const DecodedRow &other)
{
    // Assigning a row to itself has nothing to copy and would only make its strings anew.
    if (this != &other) {
        ControlRow::operator=(other);
        keepTexts();
    }
    return *this;
}

// Gives one string member of this row a new text. The field must be a member of this very row,
// passed by reference: it is recognised by its address, and keepTexts() copies only strings this
// row points at. A member of another row would be left pointing at the local bytes.
void DecodedRow::setText(const char *&field, const QString &text)
{
    const bool mayBeLeftOut =
        std::any_of(rowFields().cbegin(), rowFields().cend(), [&](const RowField &each) {
            // Compares addresses and not texts, as two members may hold equal strings. The
            // isDefault function marks a field that an initialiser may leave out.
            return each.codec.text && &each.codec.text(*this) == &field && each.codec.isDefault;
        });
    // Kept until the row has taken its own copy.
    const QByteArray utf8 = text.toUtf8();
    // Clearing a field that may be left out stores null, so that it counts as not given; a
    // required one points at an empty string instead.
    field = text.isEmpty() && mayBeLeftOut ? nullptr : utf8.constData();
    keepTexts();
}

// Each string the row points at, copied into the row's own and pointed at
// there: a row copied from another, or given a new text, keeps no string of
// another's.
void DecodedRow::keepTexts()
{
    // The new copies gather in a list of their own, because the pointers being read may still lead
    // into m_texts. Emptying that list first would free strings before they were copied.
    QList<QByteArray> kept;
    for (const RowField &field : rowFields())
        if (field.codec.text)
            if (const char *&text = field.codec.text(*this)) {
                // The pointer is taken from the list's own element. When the list grows it moves
                // its QByteArray objects but not the characters they hold, so pointers set in
                // earlier rounds stay right.
                kept.append(QByteArray(text));
                text = kept.constLast().constData();
            }
    // Only now are the old copies let go, when no member points at them any more. Moving the list
    // hands over the same buffers, so the new pointers still hold.
    m_texts = std::move(kept);
}

// Rows are compared field by field through the codecs, and the list of kept strings takes no part.
// A member added to ControlRow counts here only once it has an entry in makeFields(); until then
// two rows that differ in it alone compare equal.
bool operator==(const DecodedRow &a, const DecodedRow &b)
{
    return std::all_of(rowFields().cbegin(), rowFields().cend(),
                       [&](const RowField &field) { return field.codec.same(a, b); });
}
