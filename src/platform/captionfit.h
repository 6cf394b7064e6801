#pragma once

#include "layout.h"

class QFont;
class QWidget;

// Below this a caption is no longer readable; it is cut off instead.
constexpr int SmallestPixelSize = 9;

// How a caption sits in the room its control's row gives it.
struct CaptionFit
{
    bool wraps = false; // a label with room for a second line wraps its caption
    int pixelSize = 0;  // the smaller size of a one-line caption too wide for its room, or 0
};

// For the control built from row, about to get font: a label wraps its
// caption where it has room for a second line. A caption of a command
// button, check box or option button that is wider than its room is drawn
// at the largest size at which it fits, SmallestPixelSize at the smallest.
CaptionFit fitCaption(const QWidget *control, const LayoutTable::ControlRow &row,
                      const QFont &font);
