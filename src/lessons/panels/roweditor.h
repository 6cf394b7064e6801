#pragma once

#include "rowdecoding.h"

#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One field of a row as the editor changes it.
enum class EditedField
{
    Caption,
    Left,
    Top,
    Width,
    Height,
    FontSize,
    Bold,
    Italic,
    TextColour,
    BackgroundColour,
    MaxLength,
    Interval,
    Tab,
    Items,
};

// The row with the field set from what was typed into it, or the Thai
// message that says what is wrong with it. `room` is the size in twips of
// what the control's place counts from, the window's client area or its
// frame; an empty size checks no place.
struct FieldEdit
{
    std::optional<DecodedRow> row;
    QString problem;
};
FieldEdit editField(DecodedRow row, EditedField field, const QString &typed, QSize room,
                    bool inFrame);

// A form of the row's fields that a learner may change, those of the
// control's kind only, each with the message of what was typed wrong beside
// it. Every change that makes a row is passed on, what is typed once the
// typing pauses or the field is left; a wrong one changes nothing.
class RowEditor : public QWidget
{
public:
    explicit RowEditor(QWidget *parent = nullptr);

    // The row to edit, the size its place counts from, and the state of its
    // control on the open window (enabled, visible), which the row does not
    // hold.
    void setRow(const DecodedRow &row, QSize room, bool inFrame, bool enabled, bool visible);

    std::function<void(const DecodedRow &)> edited;
    std::function<void(bool)> enabledChanged;
    std::function<void(bool)> visibleChanged;
    std::function<void()> restore;

    // The editors in their order on the form, the restore button last.
    QList<QWidget *> editors() const;
    QLabel *problemOf(QWidget *editor) const;

    // Takes what was typed now rather than once the typing pauses.
    void takeTyping();

private:
    struct Editor
    {
        EditedField field;
        QWidget *widget;
        QLabel *problem;
    };

    QLineEdit *addLine(EditedField field, const QString &name);
    QCheckBox *addCheck(EditedField field, const QString &name);
    QPushButton *addColour(EditedField field, const QString &name);
    QWidget *addRow(const QString &name, QWidget *editor, const std::optional<EditedField> &field);
    void typed(EditedField field, const QString &text);
    void take(EditedField field, const QString &typed);
    void pickColour(EditedField field);
    void showColour(QPushButton *button, const std::optional<LayoutTable::Colour> &colour);
    void showFields();
    const Editor *editorOf(EditedField field) const;

    DecodedRow m_row;
    QSize m_room;
    bool m_inFrame = false;
    bool m_filling = false;
    QTimer m_typing; // until the typing pauses
    std::optional<EditedField> m_typedField;
    QString m_typedText;
    QList<Editor> m_editors;
    QList<QWidget *> m_rows; // each editor's row on the form, in m_editors' order
    QCheckBox *m_enabled;
    QCheckBox *m_visible;
    QPushButton *m_restore;
};
