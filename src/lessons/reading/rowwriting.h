#pragma once

#include "layout.h"

#include <QString>
#include <QStringList>

// One field of the row as a layout table writes it, counted as the row's
// initialiser writes them: the inverse of decodeRow's reading of it, strings
// as literals, numbers in decimal and colours in hexadecimal, the layout's
// enumerators by name, a braced field with only the members that differ
// from their defaults, by designator where the first ones are left out.
QString writeField(const LayoutTable::ControlRow &row, int field);

// Every field of the row, the trailing ones that keep their defaults left
// out.
QStringList writeRow(const LayoutTable::ControlRow &row);
