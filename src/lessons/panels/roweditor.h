#pragma once

#include "rowfields.h"

#include <QSize>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// A form of the row's fields that a learner may change, those of the
// control's kind only, each with the message of what was typed wrong beside
// it: the editors the table of a row's fields gives, in their order. Every
// change that makes a row is passed on, what is typed once the typing
// pauses or the field is left; a wrong one changes nothing.
class RowEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RowEditor(QWidget *parent = nullptr);

    // The row to edit, the size its place counts from, and the state of its
    // control on the open window (enabled, visible), which the row does not
    // hold.
    void setRow(const DecodedRow &row, QSize room, bool inFrame, bool enabled, bool visible);

    // The editors in their order on the form, the restore button last.
    QList<QWidget *> editors() const;
    QLabel *problemOf(QWidget *editor) const;

    // Takes what was typed now rather than once the typing pauses.
    void takeTyping();

signals:
    // The row as a change of one of its fields made it.
    void edited(const DecodedRow &row);
    // The learner changed the control's state on the window.
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    // The learner asked for the control as the table builds it.
    void restoreRequested();

private:
    struct Editor
    {
        const FieldEditor *field;
        QWidget *widget;
        QLabel *problem;
        QWidget *row; // the editor and its problem on the form
    };

    void addEditor(const FieldEditor &field);
    QWidget *makeWidget(const FieldEditor &field);
    void typed(const FieldEditor *field, const QString &text);
    void take(const FieldEditor *field, const QString &typed);
    void pickColour(const Editor &editor);
    void fill(const Editor &editor);
    void showFields();
    const Editor *editorOf(const FieldEditor *field) const;

    DecodedRow m_row;
    FieldRoom m_room;
    bool m_filling = false;
    QTimer m_typing; // until the typing pauses
    const FieldEditor *m_typedField = nullptr;
    QString m_typedText;
    QList<Editor> m_editors; // in their places on the form
    QCheckBox *m_enabled;
    QCheckBox *m_visible;
    QPushButton *m_restore;
};
