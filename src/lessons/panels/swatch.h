#pragma once

#include <QColor>
#include <QIcon>

// A colour's swatch, size pixels square: a square of it in a thin frame.
QIcon swatch(const QColor &colour, int size);
