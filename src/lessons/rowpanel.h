#pragma once

#include "windowreading.h"

#include <QWidget>

class QPlainTextEdit;
class QTreeWidget;

// One row of a window's layout table explained: its fields by name, in
// Thai, a swatch beside each colour, and under them the plain Qt statements
// that build the same control by hand, in the code face, to select and copy.
// Nothing of it is made until the first row is shown.
class RowPanel : public QWidget
{
public:
    explicit RowPanel(QWidget *parent = nullptr);

    void showRow(const TableRow &row);
    // The fields of the row shown, a name and a value an entry.
    QTreeWidget *fields() const { return m_fields; }
    // The Qt statements that build the row's control by hand.
    QPlainTextEdit *statements() const { return m_statements; }
    void clear();

private:
    void makeParts();

    QTreeWidget *m_fields = nullptr;
    QPlainTextEdit *m_statements = nullptr;
};
