#pragma once

#include "rowdecoding.h"

#include <QColor>
#include <QList>
#include <QString>

// One field of a table row as a learner reads it, in Thai.
struct RowField
{
    QString name;
    QString value; // a value of several parts has a line for each
    QColor swatch; // the colour a colour field stands for; invalid for others

    friend bool operator==(const RowField &, const RowField &) = default;
};

// The Thai name of a kind of control.
QString thaiKindName(LayoutTable::Kind kind);

// The row's fields by name, in the table's order: places and sizes in twips
// and in the pixels they make, the font in points, each colour with its
// bytes read out, each option in words. A field that holds nothing is left
// out, as is a place for a timer, which shows nothing.
QList<RowField> describeRow(const DecodedRow &row);
