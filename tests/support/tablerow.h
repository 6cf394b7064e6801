#pragma once

#include "windowreading.h"

#include <QString>

// The row as the lessons' reader finds it in a window's table: the one
// control row given, as a window's .cpp would write it, in a table of its
// own. Ends the test when the reader finds other than one row.
inline TableRow tableRow(const QString &row)
{
    const QString table = QStringLiteral("const Layout layoutTable = {\n"
                                         "    {\"form1\", \"Form1\", System, System, 1, 2},\n"
                                         "    {\n        %1\n    },\n};")
                              .arg(row);
    const WindowReading reading = readWindow(table, QString());
    if (reading.rows.size() != 1)
        qFatal("the reader found %d rows in %s", int(reading.rows.size()), qPrintable(row));
    return reading.rows.first();
}
