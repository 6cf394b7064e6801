#pragma once

#include "fieldvalues.h"
#include "layout.h"

#include <QColor>
#include <QList>
#include <QString>

// One field of a table row as a learner reads it, in Thai.
struct DescribedField
{
    QString name;
    QString value; // a value of several parts has a line for each
    QColor swatch; // the colour a colour field stands for; invalid for others

    friend bool operator==(const DescribedField &, const DescribedField &) = default;
};

// The Thai name of a kind of control.
QString thaiKindName(LayoutTable::Kind kind);

// The row's fields by name, in the table's order: places and sizes in twips
// and in the pixels they make, the font in points, each colour with its
// bytes read out, each option in words. A field that holds nothing is left
// out, as is a place for a timer, which shows nothing.
QList<DescribedField> describeRow(const LayoutTable::ControlRow &row);

// What the description says of a value.

// "2280 ทวิป ÷ 15 = 152 พิกเซล", or ≈ where the pixels are rounded.
QString twipsAndPixels(int twips);
// A direct colour's bytes read from the right, a system colour by what it
// is.
QString colourWords(LayoutTable::Colour colour);
// The size in points and the pixels it makes, then the style's words.
QString fontWords(const LayoutTable::Font &font, const NamedValues &styles);
// Each bit set by its name and what it does, a line each.
QString flagWords(unsigned value, const NamedValues &names);
