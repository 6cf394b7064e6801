#pragma once

#include "layout.h"

#include <QColor>
#include <QIcon>
#include <QPalette>

#include <optional>

// A layout table's colour value as Qt draws it. Below 0x80000000 a value is
// a direct colour, its bytes 0x00BBGGRR; 0x800000nn is the system colour nn,
// which Qt keeps in the palette under a role of its own.

constexpr bool isSystemColour(LayoutTable::Colour colour)
{
    return colour >= 0x80000000u;
}

// The palette role of a system colour the layouts use, or nullopt for a
// direct colour or any other system colour.
std::optional<QPalette::ColorRole> systemColourRole(LayoutTable::Colour colour);

// The colour drawn for the value: a direct colour's bytes, or the
// application palette's colour of a system colour's role; an invalid colour
// for a system colour the layouts do not use.
QColor drawnColour(LayoutTable::Colour colour);

// A colour's swatch, size pixels square: a square of it in a thin frame.
QIcon swatch(const QColor &colour, int size);
