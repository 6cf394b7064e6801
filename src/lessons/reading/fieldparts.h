#pragma once

#include "fieldchecks.h"
#include "fieldvalues.h"
#include "layoutrules.h"
#include "rowdescription.h"
#include "rowfields.h"

#include <limits>

// What the table of a row's fields is made of: a codec for each type of
// value a table writes, and the descriptions and editors that several
// fields share. Each takes its field as `access`, a generic lambda that
// finds the field in a row, const or not: [](auto &row) -> auto & { return
// row.other.maxLength; }.

namespace FieldParts {

using LayoutTable::Colour;
using LayoutTable::ControlRow;
using LayoutTable::drawnColour;
using LayoutTable::Kind;
using LayoutTable::stringLiteral;
using LayoutTable::tableColour;
using Widget = FieldEditor::Widget;

// A row that keeps every default of layout.h: what a table leaves out.
inline const ControlRow &defaults()
{
    static const ControlRow row{};
    return row;
}

template <typename T>
std::optional<T> inRange(std::optional<qint64> number)
{
    if (!number || *number < std::numeric_limits<T>::min() ||
        *number > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(*number);
}

// The codec of the field that `access` finds in a row, for a const row and
// a changed one alike: its value read and written by the two functions, and
// left out where it keeps layout.h's default.
template <typename Access, typename Read, typename Write>
FieldCodec codec(Access access, Read read, Write write)
{
    return {
        .read =
            [access, read](const WrittenValue &value, DecodedRow &row) {
                const auto got = read(value);
                if (got)
                    access(row) = *got;
                return got.has_value();
            },
        .write = [access, write](const ControlRow &row) { return write(access(row)); },
        .same = [access](const ControlRow &a,
                         const ControlRow &b) { return access(a) == access(b); },
        .isDefault = [access](const ControlRow &row) { return access(row) == access(defaults()); },
    };
}

// A field that every row writes: the row's first seven.
inline FieldCodec always(FieldCodec codec)
{
    codec.isDefault = nullptr;
    return codec;
}

template <typename Access>
FieldCodec number(Access access, const NamedValues &names = {})
{
    return codec(
        access,
        [names](const WrittenValue &value) { return inRange<int>(namedValue(value, names)); },
        [names](int value) { return namedText(value, names); });
}

template <typename Access>
FieldCodec flags(Access access, const NamedValues &names)
{
    return codec(
        access,
        [names](const WrittenValue &value) { return inRange<unsigned>(flagsValue(value, names)); },
        [names](unsigned value) { return flagsText(value, names); });
}

template <typename Access>
FieldCodec real(Access access)
{
    return codec(access, realNumber, realText);
}

template <typename Access>
FieldCodec colour(Access access)
{
    return codec(
        access, [](const WrittenValue &value) { return inRange<Colour>(wholeNumber(value)); },
        [](const std::optional<Colour> &value) { return value ? colourText(*value) : QString(); });
}

template <typename Access>
FieldCodec items(Access access)
{
    return codec(access, itemsValue, itemsText);
}

template <typename Enumeration, typename Access>
FieldCodec enumeration(Access access, const NamedValues &names)
{
    return codec(
        access,
        [names](const WrittenValue &value) -> std::optional<Enumeration> {
            const std::optional<qint64> named = namedValue(value, names);
            return named ? std::optional<Enumeration>(Enumeration(*named)) : std::nullopt;
        },
        [names](Enumeration value) { return namedText(qint64(value), names); });
}

enum class Text
{
    Any,
    NotEmpty,
    OrNull, // nullptr for none, which "" is taken to mean too
};

template <typename Access>
FieldCodec text(Access access, Text rule)
{
    FieldCodec codec{
        .read =
            [access, rule](const WrittenValue &value, DecodedRow &row) {
                const std::optional<QString> text = stringValue(value, rule == Text::OrNull);
                if (!text || (rule == Text::NotEmpty && text->isEmpty()))
                    return false;
                row.setText(access(row), *text);
                return true;
            },
        .write =
            [access](const ControlRow &row) {
                const char *text = access(row);
                return text ? stringLiteral(QString::fromUtf8(text)) : QStringLiteral("nullptr");
            },
        .same = [access](const ControlRow &a,
                         const ControlRow &b) { return qstrcmp(access(a), access(b)) == 0; },
        .text = [access](ControlRow &row) -> const char *& { return access(row); },
    };
    if (rule == Text::OrNull)
        codec.isDefault = [access](const ControlRow &row) { return !access(row); };
    return codec;
}

inline bool shows(const ControlRow &row)
{
    return row.kind != Kind::Timer;
}

inline std::optional<DescribedValue> said(const QString &text)
{
    return DescribedValue{text};
}

inline FieldEdit refused(const QString &problem)
{
    return {std::nullopt, problem};
}

// An editor of a whole number typed into a line, which `problem` checks,
// and for a place or size, the control it places: refused with what is
// wrong with it, or set in the row.
template <typename Access>
FieldEditor numberEditor(const QString &label, int order,
                         std::function<bool(const ControlRow &)> applies, Access access,
                         std::function<QString(qint64)> problem, bool places = false)
{
    return {
        .widget = Widget::Line,
        .label = label,
        .order = order,
        .applies = std::move(applies),
        .shown = [access](const ControlRow &row) { return QString::number(access(row)); },
        .take = [access, problem, places](DecodedRow row, const QString &typed,
                                          const FieldRoom &room) -> FieldEdit {
            const std::optional<qint64> number = typedNumber(typed);
            if (!number)
                return refused(QStringLiteral("ใส่ตัวเลข"));
            if (const QString wrong = problem(*number); !wrong.isEmpty())
                return refused(wrong);
            access(row) = int(*number);
            if (places)
                if (const QString wrong = placeProblem(row, room.size, room.inFrame);
                    !wrong.isEmpty())
                    return refused(wrong);
            return {row, {}};
        },
    };
}

// "ค่าซ้ายมากเกินไป ต้องอยู่ระหว่าง -150000 ถึง 150000 ทวิป"
inline std::function<QString(qint64)> placeRange(const QString &what)
{
    return [what](qint64 number) {
        if (number >= -LargestSize && number <= LargestSize)
            return QString();
        return QStringLiteral("%1%2 ต้องอยู่ระหว่าง %3 ถึง %4 ทวิป")
            .arg(what, number > 0 ? QStringLiteral("มากเกินไป") : QStringLiteral("น้อยเกินไป"))
            .arg(-LargestSize)
            .arg(LargestSize);
    };
}

// A size the window would round to no pixel, or past any window.
inline std::function<QString(qint64)> sizeRange(const QString &what)
{
    return [what](qint64 number) {
        if (number <= 0)
            return what + QStringLiteral("ต้องมากกว่า 0");
        if (number < SmallestSize)
            return what + QStringLiteral("ต้องไม่น้อยกว่า %1 ทวิป (1 พิกเซล)").arg(SmallestSize);
        if (number > LargestSize)
            return what + QStringLiteral("ต้องไม่เกิน %1").arg(LargestSize);
        return QString();
    };
}

template <typename Access>
RowField placeField(const char *name, const QString &thaiName, int editorOrder, Access access,
                    std::function<QString(qint64)> problem)
{
    return {
        .name = name,
        .part = RowPart::Row,
        .thaiName = thaiName,
        .codec = always(number(access)),
        .describe = [access](const ControlRow &row) -> std::optional<DescribedValue> {
            if (!shows(row))
                return std::nullopt;
            return said(twipsAndPixels(access(row)));
        },
        .editors = {numberEditor(thaiName + QStringLiteral(" (ทวิป)"), editorOrder, shows, access,
                                 std::move(problem), true)},
    };
}

// One of the row's colours: said by its bytes beside a swatch, and picked
// in the colour dialog.
template <typename Access>
RowField colourField(const char *name, const QString &thaiName, int editorOrder,
                     std::function<bool(const ControlRow &)> applies, Access access)
{
    FieldEditor editor{
        .widget = Widget::Colour,
        .label = thaiName,
        .order = editorOrder,
        .applies = std::move(applies),
        .shown =
            [access](const ControlRow &row) {
                return access(row) ? colourText(*access(row)) : QString();
            },
        .take = [access](DecodedRow row, const QString &typed, const FieldRoom &) -> FieldEdit {
            const QColor picked(typed);
            if (!picked.isValid())
                return refused(QStringLiteral("เลือกสีจากปุ่ม"));
            access(row) = tableColour(picked);
            return {row, {}};
        },
    };
    return {
        .name = name,
        .part = RowPart::Colours,
        .thaiName = thaiName,
        .codec = colour(access),
        .describe = [access](const ControlRow &row) -> std::optional<DescribedValue> {
            if (!access(row))
                return std::nullopt;
            return DescribedValue{colourWords(*access(row)), drawnColour(*access(row))};
        },
        .editors = {editor},
    };
}

} // namespace FieldParts
