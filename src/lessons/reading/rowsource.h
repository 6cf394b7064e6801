#pragma once

#include "layout.h"
#include "windowreading.h"

#include <QList>
#include <QString>

// A row's lines of the .cpp as they would read with its fields changed.
struct RowSource
{
    QString text;            // from the start of the row's first line to the end of its last
    QList<TextSpan> changed; // the changed fields' places in text
};

// The lines of the row in the .cpp, the fields whose written text differs
// between the row as read and as edited replaced by the edited text, and
// everything else of the lines as the source writes it. A field the row
// leaves out is written after its last one, with those before it.
RowSource editedRowSource(QStringView cpp, const TableRow &row, const LayoutTable::ControlRow &read,
                          const LayoutTable::ControlRow &edited);
