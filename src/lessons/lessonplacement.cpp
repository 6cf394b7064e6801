#include "lessonplacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The narrowest a lesson is made to open beside its sample: its three
// columns still hold a table row on three lines.
constexpr int NarrowestBeside = 880;

// The nearest start of a span of that length within [first, last], the
// first place when the span is longer than the room.
int within(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void fitLessonToScreen(QWidget *lesson, const QWidget *sample)
{
    const bool beside = sample && sample->isVisible();
    // The window the learner asked from: the sample for F1, the menu for
    // its context menu. The lesson opens on its screen, framed as it is
    // framed by the same window system. A frame is known only once a window
    // is shown, so with no window to go by the lesson's own platform window
    // tells what it can before it is shown.
    const QWidget *asking = beside ? sample : QApplication::activeWindow();
    QMargins frame;
    if (asking) {
        frame = frameMargins(asking);
    } else {
        lesson->winId();
        frame = lesson->windowHandle()->frameMargins();
    }
    const QScreen *screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();

    // The layout's minimum is worked out only for a screen with too little
    // room: that measures every part of the lesson once more before it is
    // first shown.
    const QSize room = area.size().shrunkBy(frame);
    QSize size = lesson->size();
    if (size.width() > room.width() || size.height() > room.height())
        size = size.boundedTo(room).expandedTo(lesson->minimumSizeHint());
    lesson->resize(size);
    if (!beside)
        return;

    // To the right of the sample, narrowed to the room there if that still
    // reads well, otherwise moved left and up as far as it must to keep its
    // frame on the screen. move() places the frame.
    const QRect sampleFrame = sample->frameGeometry();
    const int besideLeft = sampleFrame.right() + 12;
    const int besideWidth = area.right() + 1 - besideLeft - frame.left() - frame.right();
    if (besideWidth < size.width() && besideWidth >= NarrowestBeside)
        size.setWidth(std::max(besideWidth, lesson->minimumSizeHint().width()));
    lesson->resize(size);
    const QSize outer = size.grownBy(frame);
    lesson->move(within(besideLeft, outer.width(), area.left(), area.right()),
                 within(sampleFrame.top(), outer.height(), area.top(), area.bottom()));
}

void bringToFront(QWidget *window)
{
    // show() leaves a minimised window as it is.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
