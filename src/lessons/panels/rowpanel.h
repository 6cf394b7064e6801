#pragma once

#include "lessonhost.h"
#include "rowdecoding.h"
#include "windowreading.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class RowEditor;

// One row of a window's layout table explained: its fields by name, in
// Thai, a swatch beside each colour, and under them the plain Qt statements
// that build the same control by hand, in the code face, to select and copy.
// With the sample's host, its fields may be changed too, and the sample's
// control changes with them as the typing pauses. Nothing of it is made until
// the first row is shown, and nothing of the editing until it is asked for.
class RowPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RowPanel(QWidget *parent = nullptr);

    // The sample whose rows are shown, through the lesson's host; the
    // reading gives the sizes that the rows' places count from.
    void setSample(const LessonHost *host, const QString &form, const WindowReading *reading);

    void showRow(const TableRow &row);
    // The row as a source edited elsewhere now reads it, with what was tried
    // on the rows: the tries are forgotten, the source holds them. The fields
    // are filled anew only where the row reads otherwise than they show, so
    // that what is being typed into them stays.
    void showRowAsRead(const TableRow &row);
    // The fields of the row shown, a name and a value an entry.
    QTreeWidget *fields() const { return m_fields; }
    // The Qt statements that build the row's control by hand.
    QPlainTextEdit *statements() const { return m_statements; }
    // Shows the form that changes the row's fields; there is none without a
    // host.
    QPushButton *editButton() const { return m_editButton; }
    // The form, once asked for.
    RowEditor *editor() const { return m_editor; }
    // Applies what was typed into a field now, not once the typing pauses.
    void takeTyping();
    void clear();

signals:
    // The row of a control as it now reads, after each change of it and
    // when it is put back, which is the table's row again (then `edited` is
    // nullopt).
    void rowEdited(const TableRow &row, const std::optional<DecodedRow> &edited);

private:
    void makeParts();
    void makeEditor();
    void describe(const DecodedRow &row);
    void fillEditor();
    void edit(const DecodedRow &row);
    void restore();
    void forgetEdits();
    QWidget *sampleControl(bool open);
    QSize roomOf(const DecodedRow &row) const;
    void setWidgetState(bool enabled, bool on);

    const LessonHost *m_host = nullptr;
    QString m_form;
    const WindowReading *m_reading = nullptr;
    QTreeWidget *m_fields = nullptr;
    QPlainTextEdit *m_statements = nullptr;
    QPushButton *m_editButton = nullptr;
    QScrollArea *m_editArea = nullptr;
    RowEditor *m_editor = nullptr;

    TableRow m_row;
    std::optional<DecodedRow> m_read;   // the row as the table reads it
    QHash<QString, DecodedRow> m_edits; // by control, while its window lives
    struct WidgetState
    {
        bool enabled;
        bool visible;
    };
    QHash<QString, WidgetState> m_statesBefore; // before the first change of either
    QPointer<QObject> m_watched;                // the sample window whose end forgets the edits
};
