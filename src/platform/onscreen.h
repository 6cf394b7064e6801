#pragma once

class QScreen;
class QWidget;

// A window placed by its layout table that does not lie wholly on the
// available area of any screen is moved just enough to lie on the given
// screen's; one larger than that area keeps its top-left corner on it and
// overhangs to the right and below. A window the window system places, and
// one that lies on a screen already, stays where it is.
void keepOnScreen(QWidget *window, const QScreen *screen);
