#include "onscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The nearest start of a span of that length within [first, last], the
// first place when the span is longer than the room.
int within(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

} // namespace

void keepOnScreen(QWidget *window, const QScreen *screen)
{
    // Only setGeometry and move set it: a window given just a size is the
    // window system's to place.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    // The frame is unknown until the window is shown, so the client area is what must fit.
    QRect place = window->geometry();
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (std::any_of(screens.begin(), screens.end(), [&place](const QScreen *any) {
            return any->availableGeometry().contains(place);
        }))
        return;
    const QRect area = screen->availableGeometry();
    place.moveTo(within(place.x(), place.width(), area.left(), area.right()),
                 within(place.y(), place.height(), area.top(), area.bottom()));
    // setGeometry rather than move, which would take the point for the frame's.
    window->setGeometry(place);
}
