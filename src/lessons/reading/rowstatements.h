#pragma once

#include "layout.h"

#include <QFont>
#include <QStringList>

// The plain Qt statements that build the row's control by hand, one a line,
// as they stand in its window's constructor: `this` is the window, a
// control inside a frame is made a child of the frame's variable, and each
// control's variable bears its name. What they build is the control the
// layout table builds, place, caption, font and colours alike.
//
// A shape is drawn by a small QWidget subclass, `Shape(parent, fill,
// outline, width, rounded)`, which a Qt window paints itself. A label wraps
// its caption where its height has room for two lines of its font, the
// window's font taken to be windowFont.
QStringList qtStatements(const LayoutTable::ControlRow &row, const QFont &windowFont);
