#pragma once

#include "rowfields.h"
#include "windowreading.h"

#include <optional>

// The row read back into values from its fields as a ControlRow's
// initialiser gives them, in order, the trailing ones left out where they
// keep their defaults: numbers in decimal or hexadecimal, the layout's
// enumerators by name, each optionally qualified, combined with |, and the
// braced fields positional or with designators. Anything else, or a field
// too many, gives nullopt.
std::optional<DecodedRow> decodeRow(const TableRow &row);
