/*
 * Edits one table row in a form and emits the changed row after each accepted edit. The
 * constructor builds a widget for each field editor in rowFields(), and setRow() fills them from a
 * row. Text goes through typed() and a pause before take(), while check boxes and colours reach
 * take() at once. take() asks the field for a new row, shows its message, and stores and emits the
 * row if there is one. m_filling tells setRow()'s own changes from the learner's.
 */
#include "roweditor.h"

#include "fieldvalues.h"
#include "layoutrules.h"
#include "swatch.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace LayoutTable;

namespace {

using Widget = FieldEditor::Widget;

// Typing is taken once it pauses this long, in milliseconds: applied at each
// key, every key would wait for the sample, the source and the row to be
// redrawn, and a key held up so can be lost to the keyboard's mapping on
// the way.
constexpr int TypingPause = 250;

// A colour as the table writes it, 0x00BBGGRR, or none for no text.
std::optional<Colour> colourOf(const QString &written)
{
    // Base 0 lets the prefix decide: "0x000000FF" reads as 255, which is red here. Empty text
    // fails and gives none.
    bool ok = false;
    const Colour colour = written.toUInt(&ok, 0);
    return ok ? std::optional<Colour>(colour) : std::nullopt;
}

} // namespace

RowEditor::RowEditor(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("ลองเปลี่ยนค่าในแถว"));
    m_typing.setSingleShot(true);
    m_typing.setInterval(TypingPause);
    connect(&m_typing, &QTimer::timeout, this, &RowEditor::takeTyping);
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // These pointers go on into m_editors and the widgets' connections, so the entries behind
    // rowFields() must outlive this widget.
    QList<const FieldEditor *> fields;
    for (const RowField &field : rowFields())
        for (const FieldEditor &editor : field.editors)
            fields.append(&editor);
    // Fields of equal order keep the sequence rowFields() gives them.
    std::stable_sort(fields.begin(), fields.end(), [](const FieldEditor *a, const FieldEditor *b) {
        return a->order < b->order;
    });
    for (const FieldEditor *field : std::as_const(fields))
        addEditor(*field);

    // The control's state on the window, which no row holds: a handler sets
    // it as the sample runs.
    m_enabled = new QCheckBox(QStringLiteral("ใช้งานได้ (ไม่อยู่ในแถว)"), this);
    m_visible = new QCheckBox(QStringLiteral("มองเห็น (ไม่อยู่ในแถว)"), this);
    for (QCheckBox *state : {m_enabled, m_visible}) {
        state->setAccessibleName(state->text());
        form->addRow(state);
    }
    // toggled also fires on setChecked(), so without the guard setRow() would send its own values
    // back out.
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            emit enabledChanged(on);
    });
    connect(m_visible, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            emit visibleChanged(on);
    });
    m_restore = new QPushButton(QStringLiteral("คืนค่าเดิม"), this);
    // In a dialog, Enter typed into a field could otherwise press this button.
    m_restore->setAutoDefault(false);
    m_restore->setAccessibleName(m_restore->text());
    m_restore->setAccessibleDescription(QStringLiteral("ตัวควบคุมกลับเป็นตามแถวในตาราง"));
    form->addRow(m_restore);
    connect(m_restore, &QPushButton::clicked, this, &RowEditor::restoreRequested);
}

void RowEditor::addEditor(const FieldEditor &field)
{
    QWidget *editor = makeWidget(field);
    editor->setAccessibleName(field.accessibleName.isEmpty() ? field.label : field.accessibleName);
    // The editor and its message share one container, so setRowVisible() shows or hides them
    // together.
    auto *row = new QWidget(this);
    auto *parts = new QVBoxLayout(row);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(0);
    parts->addWidget(editor);
    auto *problem = new QLabel(row);
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    problem->setPalette(warning);
    // One short line: a wrapping label here ended the lesson's source view
    // badly when both were destroyed, in Qt 6.4.
    problem->hide();
    parts->addWidget(problem);
    auto *label = new QLabel(field.label, this);
    label->setBuddy(editor);
    static_cast<QFormLayout *>(layout())->addRow(label, row);
    m_editors.append({&field, editor, problem, row});
}

// Makes the input for the field's widget kind and connects it to typed(), take() or pickColour().
// The lambdas refer to the table's entry itself, whose address editorOf() compares.
QWidget *RowEditor::makeWidget(const FieldEditor &field)
{
    switch (field.widget) {
    case Widget::Line: {
        auto *line = new QLineEdit(this);
        line->setPlaceholderText(field.placeholder);
        // textEdited stays silent on setText(), so filling a line needs no guard; textChanged of
        // the multi-line field does need one.
        connect(line, &QLineEdit::textEdited, this,
                [this, &field](const QString &text) { typed(&field, text); });
        // Enter, or leaving the field, takes what it holds at once.
        connect(line, &QLineEdit::editingFinished, this, &RowEditor::takeTyping);
        return line;
    }
    case Widget::Check: {
        auto *check = new QCheckBox(this);
        connect(check, &QCheckBox::toggled, this, [this, &field](bool on) {
            if (!m_filling)
                take(&field, on ? QStringLiteral("1") : QString());
        });
        return check;
    }
    case Widget::Colour: {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        // The Editor is looked up at the click, as addEditor() appends it only after this method
        // returns.
        connect(button, &QPushButton::clicked, this,
                [this, &field] { pickColour(*editorOf(&field)); });
        return button;
    }
    case Widget::Lines: {
        auto *lines = new QPlainTextEdit(this);
        lines->setTabChangesFocus(true);
        lines->setMaximumHeight(lines->fontMetrics().lineSpacing() * 6);
        connect(lines, &QPlainTextEdit::textChanged, this, [this, &field, lines] {
            if (!m_filling)
                typed(&field, lines->toPlainText());
        });
        return lines;
    }
    }
    return nullptr;
}

const RowEditor::Editor *RowEditor::editorOf(const FieldEditor *field) const
{
    for (const Editor &editor : m_editors)
        if (editor.field == field)
            return &editor;
    return nullptr;
}

QList<QWidget *> RowEditor::editors() const
{
    QList<QWidget *> widgets;
    for (const Editor &editor : m_editors)
        widgets << editor.widget;
    return widgets << m_enabled << m_visible << m_restore;
}

QLabel *RowEditor::problemOf(QWidget *editor) const
{
    for (const Editor &each : m_editors)
        if (each.widget == editor)
            return each.problem;
    return nullptr;
}

// Keeps at most one field's text waiting. start() begins the pause anew: keys at 0 and 200 ms are
// taken together at 450 ms.
void RowEditor::typed(const FieldEditor *field, const QString &text)
{
    if (m_typedField && m_typedField != field)
        takeTyping();
    m_typedField = field;
    m_typedText = text;
    m_typing.start();
}

void RowEditor::takeTyping()
{
    m_typing.stop();
    // The waiting field is cleared before take() runs, so take() does not come back here and a
    // later editingFinished does not apply the same text twice.
    if (const FieldEditor *field = std::exchange(m_typedField, nullptr))
        take(field, m_typedText);
}

void RowEditor::take(const FieldEditor *field, const QString &typed)
{
    // What was typed into another field came first.
    if (m_typedField && m_typedField != field)
        takeTyping();
    const Editor *editor = editorOf(field);
    const FieldEdit edit = field->take(m_row, typed, m_room);
    editor->problem->setText(edit.problem);
    editor->problem->setVisible(!edit.problem.isEmpty());
    // A screen reader reads the message with the field's name.
    editor->widget->setAccessibleDescription(edit.problem);
    // The message is shown whether or not a row comes back; with none, m_row keeps its value and
    // nothing is emitted.
    if (!edit.row)
        return;
    m_row = *edit.row;
    emit edited(m_row);
}

void RowEditor::pickColour(const Editor &editor)
{
    const std::optional<Colour> current = colourOf(editor.field->shown(m_row));
    const QColor initial = current ? drawnColour(*current) : QColor(Qt::white);
    const QColor picked = QColorDialog::getColor(initial, this, editor.widget->accessibleName(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour.
    if (!picked.isValid())
        return;
    take(editor.field, picked.name());
    // The button is drawn from m_row, so a refused colour leaves the old one showing. This also
    // puts back the button's description, which take() overwrote.
    fill(editor);
}

// What the editor shows of the row.
void RowEditor::fill(const Editor &editor)
{
    const QString shown = editor.field->shown(m_row);
    switch (editor.field->widget) {
    case Widget::Line:
        static_cast<QLineEdit *>(editor.widget)->setText(shown);
        break;
    case Widget::Check:
        static_cast<QCheckBox *>(editor.widget)->setChecked(!shown.isEmpty());
        break;
    case Widget::Colour: {
        auto *button = static_cast<QPushButton *>(editor.widget);
        const std::optional<Colour> colour = colourOf(shown);
        const QColor drawn = colour ? drawnColour(*colour) : QColor();
        // Text that is no number and a colour with no valid drawing both get the caption without a
        // swatch.
        if (drawn.isValid()) {
            button->setIcon(swatch(drawn, button->fontMetrics().height() - 2));
            button->setText(shown + QStringLiteral(" เลือกสี…"));
        } else {
            button->setIcon(QIcon());
            button->setText(QStringLiteral("ตามหน้าต่าง เลือกสี…"));
        }
        button->setAccessibleDescription(button->text());
        break;
    }
    case Widget::Lines:
        static_cast<QPlainTextEdit *>(editor.widget)->setPlainText(shown);
        break;
    }
}

// Replaces the row and drops waiting text unapplied; were it kept, the timer would put old text
// into the new row.
void RowEditor::setRow(const DecodedRow &row, QSize room, bool inFrame, bool enabled, bool visible)
{
    // What was typed goes with the fields it was typed into.
    m_typing.stop();
    m_typedField = nullptr;
    m_row = row;
    m_room = {room, inFrame};
    // setChecked() and setPlainText() signal changes, so the flag must stay set until the last box
    // below is filled.
    m_filling = true;
    for (const Editor &editor : std::as_const(m_editors)) {
        editor.problem->clear();
        editor.problem->hide();
        // Cleared before fill(), which gives a colour button its caption as description.
        editor.widget->setAccessibleDescription(QString());
        fill(editor);
    }
    m_enabled->setChecked(enabled);
    m_visible->setChecked(visible);
    m_filling = false;
    showFields();
}

void RowEditor::showFields()
{
    auto *form = static_cast<QFormLayout *>(layout());
    // Which fields apply depends on m_row, so this runs once the row is set; hidden editors have
    // been filled as well.
    for (const Editor &editor : std::as_const(m_editors))
        form->setRowVisible(editor.row, editor.field->applies(m_row));
    // A timer's row hides both state boxes, though setRow() has still set them.
    const bool shows = m_row.kind != Kind::Timer;
    form->setRowVisible(m_enabled, shows);
    form->setRowVisible(m_visible, shows);
}
