#pragma once

#include "fieldvalues.h"
#include "layout.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Every field of a control's row described once, in the table below: where
// it stands in the row, how a table writes it, what the lessons call it and
// say of it, and how a learner changes it. Reading a row from a window's
// source, writing it back, describing it, the Qt statements that build its
// control and the form that edits it all go by the table, so that a new
// field is one more entry in it.

// A control's row read from a window's source rather than compiled into the
// program: a ControlRow whose strings the row keeps itself, so that it can
// be copied, changed and handed to the program's windows as their own
// tables' rows are.
class DecodedRow : public LayoutTable::ControlRow
{
public:
    DecodedRow();
    DecodedRow(const DecodedRow &other);
    DecodedRow &operator=(const DecodedRow &other);

    // Sets one of this row's own strings (its name, its caption, its
    // other.parent...) to a copy of the text. An empty text leaves out a
    // string the row may leave out, as nullptr, and is "" for the others.
    void setText(const char *&field, const QString &text);

    // Rows are the same where each of their fields holds the same value.
    friend bool operator==(const DecodedRow &a, const DecodedRow &b);

private:
    void keepTexts();

    QList<QByteArray> m_texts;
};

// Where a field stands: among the row's own, or in one of its braced fields.
enum class RowPart
{
    Row,
    Font,
    Colours,
    Other,
};

// How a table writes a field's value.
struct FieldCodec
{
    // Sets the field from its value as written; false for anything else.
    std::function<bool(const WrittenValue &, DecodedRow &)> read;
    std::function<QString(const LayoutTable::ControlRow &)> write;
    std::function<bool(const LayoutTable::ControlRow &, const LayoutTable::ControlRow &)> same;
    // Whether the field holds the value a table may leave out; none for a
    // field every row writes.
    std::function<bool(const LayoutTable::ControlRow &)> isDefault;
    // A string field's pointer to its text in the row.
    std::function<const char *&(LayoutTable::ControlRow &)> text;
};

// What the lessons say of a field's value: a line of text or several, and
// for a colour the colour it stands for.
struct DescribedValue
{
    QString text;
    QColor swatch = {};
};

// What a field's place counts from, for checking a new place: the size in
// twips of the window's client area or of its frame. An empty size checks
// no place.
struct FieldRoom
{
    QSize size;
    bool inFrame = false;
};

// The row with the field set from what was typed for it, or the Thai
// message that says what is wrong with that.
struct FieldEdit
{
    std::optional<DecodedRow> row;
    QString problem;
};

// One way a learner changes a field on the lesson's form.
struct FieldEditor
{
    enum class Widget
    {
        Line,   // a text box of one line
        Check,  // a check box, typed as "1" when on and "" when off
        Colour, // a button that opens a colour dialog, typed as a colour's name
        Lines,  // a text box of a line an entry
    };

    Widget widget;
    QString label;            // beside the editor, and its name for a screen reader
    QString accessibleName;   // where the label says more than a screen reader needs
    int order;                // the form shows its editors by order, the lowest first
    QString placeholder = {}; // what an empty editor shows
    // Whether the field means anything for the row's kind of control.
    std::function<bool(const LayoutTable::ControlRow &)> applies;
    // What the editor shows of the row: a line or lines of text, "1" for a
    // check that is on, a colour as the table writes it, or nothing.
    std::function<QString(const LayoutTable::ControlRow &)> shown;
    std::function<FieldEdit(DecodedRow, const QString &typed, const FieldRoom &)> take;
};

struct RowField
{
    const char *name; // the member's, as layout.h names it and a designator writes it
    RowPart part;
    QString thaiName; // what the lessons call it
    FieldCodec codec;
    // What the lessons say of the field, or nothing where it holds nothing
    // worth saying for the row's kind of control.
    std::function<std::optional<DescribedValue>(const LayoutTable::ControlRow &)> describe;
    QList<FieldEditor> editors;
    // The call on the control that sets the field in the Qt statements
    // that build it by hand, setBuddy(Text1), where the field holds a value
    // that one call sets whatever the control's kind; empty for none.
    std::function<QString(const LayoutTable::ControlRow &)> statement = {};
};

// Every field and every member of a braced field, in the order layout.h
// declares them.
const QList<RowField> &rowFields();

// The fields as a row's initialiser writes them: each of the row's own, and
// each braced field with its members.
struct WrittenField
{
    RowPart part;
    QList<const RowField *> members; // one for a field of the row's own
};
const QList<WrittenField> &writtenFields();
