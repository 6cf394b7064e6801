#pragma once

#include "layout.h"
#include "windowreading.h"

#include <QString>
#include <QStringList>

#include <optional>

// A control's row of the layout table read back into values: ControlRow
// with strings of its own, for a row read from a source file rather than
// compiled into the program.
struct DecodedOther
{
    unsigned options = 0;
    int maxLength = 0;
    int interval = 0;
    QString picture;
    QString parent;
    QStringList items;
    LayoutTable::ShapeKind shape = LayoutTable::ShapeKind::Rectangle;
    int borderStyle = LayoutTable::SolidLine;
    int borderWidth = 1;
    QString accessibleName;
    QString buddy;

    friend bool operator==(const DecodedOther &, const DecodedOther &) = default;
};

struct DecodedRow
{
    QString name;
    LayoutTable::Kind kind = LayoutTable::Kind::Label;
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    LayoutTable::Font font;
    LayoutTable::Colours colours;
    DecodedOther other;
    int tab = LayoutTable::NoTab;

    friend bool operator==(const DecodedRow &, const DecodedRow &) = default;
};

// The row's fields as a ControlRow's initialiser gives them, in order, the
// trailing ones left out where they keep their defaults: numbers in decimal
// or hexadecimal, the layout's enumerators by name, each optionally
// qualified, combined with |, and the braced fields positional or with
// designators. Anything else, or a field too many, gives nullopt.
std::optional<DecodedRow> decodeRow(const TableRow &row);
