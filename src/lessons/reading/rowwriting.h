#pragma once

#include "rowdecoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A control row has eleven fields: name, kind, caption, the four places,
// font, colours, extras and tab index.
constexpr int RowFieldCount = 11;

// One field of the row as a layout table writes it, the inverse of
// decodeRow's reading of it: strings as literals, numbers in decimal and
// colours in hexadecimal, the layout's enumerators by name, a braced field
// with only the members that differ from their defaults, by designator
// where the first ones are left out.
QString writeField(const DecodedRow &row, int field);

// Every field of the row, the trailing ones that keep their defaults left
// out.
QStringList writeRow(const DecodedRow &row);

// The row as the program's windows take it: a ControlRow whose strings point
// into the UTF-8 this object keeps, valid while it lives.
class ControlRowData
{
public:
    explicit ControlRowData(const DecodedRow &row);
    ControlRowData(const ControlRowData &) = delete;
    ControlRowData &operator=(const ControlRowData &) = delete;

    const LayoutTable::ControlRow &row() const { return m_row; }

private:
    QByteArray m_name;
    QByteArray m_caption;
    QByteArray m_picture;
    QByteArray m_parent;
    QByteArray m_accessibleName;
    QByteArray m_buddy;
    LayoutTable::ControlRow m_row;
};
