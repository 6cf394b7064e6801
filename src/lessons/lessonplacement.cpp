#include "lessonplacement.h"

#include "lessonwindow.h"
#include "sampledock.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Between the sample's frame and the lesson's, where the screen has room.
constexpr int Gap = 12;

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

// The frame the window system will put around the lesson. A frame is known
// only once a window is shown and framed, so the lesson goes by the window
// the learner asked from, or by any other the program shows framed, and
// with none by what its own platform window tells before it is shown.
QMargins expectedFrame(QWidget *lesson, const QWidget *asking)
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    if (asking)
        windows.prepend(const_cast<QWidget *>(asking));
    for (const QWidget *window : std::as_const(windows)) {
        const QMargins frame = frameMargins(window);
        if (window != lesson && window->isVisible() && !frame.isNull())
            return frame;
    }
    lesson->winId();
    return lesson->windowHandle()->frameMargins();
}

// Where a lesson and its sample go on a screen's available area, by their
// frames.
struct Arrangement
{
    bool docked = false;
    QPoint sample;
    QRect lesson;
};

// Beside the sample where it is, on its roomier side, if the lesson has the
// width it asks for there; otherwise with the sample at the screen's edge
// nearer to it and the lesson in the rest, if that holds the lesson at its
// smallest. Otherwise the sample is docked in the lesson, which lies where
// the sample was, as large as it asks for that the screen holds.
Arrangement arrange(const QRect &area, const QRect &sample, const QSize &wanted,
                    const QSize &smallest)
{
    Arrangement arranged;
    arranged.sample = {sample.left(),
                       within(sample.top(), sample.height(), area.top(), area.bottom())};
    const int rightRoom = area.right() - sample.right() - Gap;
    const int leftRoom = sample.left() - area.left() - Gap;
    bool onRight = rightRoom >= leftRoom;
    int room = std::max(rightRoom, leftRoom);
    int gap = Gap;
    if (room < wanted.width()) {
        onRight = sample.center().x() - area.left() <= area.right() - sample.center().x();
        arranged.sample.setX(onRight ? area.left() : area.right() + 1 - sample.width());
        const int rest = area.width() - sample.width();
        gap = std::clamp(rest - smallest.width(), 0, Gap);
        room = rest - gap;
    }
    const int height = std::min(wanted.height(), area.height());
    if (room < smallest.width() || height < smallest.height()) {
        arranged.docked = true;
        const QSize size = wanted.boundedTo(area.size());
        arranged.lesson = {within(sample.left(), size.width(), area.left(), area.right()),
                           within(sample.top(), size.height(), area.top(), area.bottom()),
                           size.width(), size.height()};
        return arranged;
    }
    const int width = std::min(wanted.width(), room);
    const int left =
        onRight ? arranged.sample.x() + sample.width() + gap : arranged.sample.x() - gap - width;
    arranged.lesson = {left, within(arranged.sample.y(), height, area.top(), area.bottom()), width,
                       height};
    return arranged;
}

// The lesson's size within the area, its frame included, and its place
// beside the sample, when it has one: its frame's top-left corner.
void place(LessonWindow *lesson, QWidget *sample, const QRect &area, const QMargins &frame)
{
    SampleDock *dock = SampleDock::of(lesson);
    QSize size = lesson->size();
    if (!sample || dock) {
        // The layout's minimum is worked out only for a screen with too
        // little room: that measures every part of the lesson once more
        // before it is first shown.
        const QSize room = area.size().shrunkBy(frame);
        if (size.width() > room.width() || size.height() > room.height())
            size = size.boundedTo(room).expandedTo(lesson->minimumSizeHint());
        lesson->resize(size);
        if (dock)
            lesson->move(within(lesson->x(), size.width() + frame.left() + frame.right(),
                                area.left(), area.right()),
                         within(lesson->y(), size.height() + frame.top() + frame.bottom(),
                                area.top(), area.bottom()));
        return;
    }
    const Arrangement arranged = arrange(area, sample->frameGeometry(), size.grownBy(frame),
                                         lesson->minimumSizeHint().grownBy(frame));
    if (arranged.docked)
        new SampleDock(lesson, sample);
    else
        sample->move(arranged.sample);
    // move() places the frame.
    lesson->resize(arranged.lesson.size().shrunkBy(frame).expandedTo(lesson->minimumSizeHint()));
    lesson->move(arranged.lesson.topLeft());
}

// Places the lesson again once the window system has framed it, if its
// frame is not the one it was placed for: a lesson opened as the program
// starts, before any of its windows is framed, is placed for none. Until
// the lesson is first active, by when it is framed.
class FrameWatch : public QObject
{
public:
    FrameWatch(LessonWindow *lesson, QWidget *sample, const QRect &area, const QMargins &frame)
        : QObject(lesson), m_lesson(lesson), m_sample(sample), m_area(area), m_frame(frame)
    {
        lesson->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowActivate)
            return false;
        const QMargins frame = frameMargins(m_lesson);
        if (frame != m_frame) {
            m_frame = frame;
            place(m_lesson, m_sample && m_sample->isVisible() ? m_sample.data() : nullptr, m_area,
                  frame);
        }
        if (type == QEvent::WindowActivate)
            deleteLater();
        return false;
    }

private:
    LessonWindow *m_lesson;
    QPointer<QWidget> m_sample;
    QRect m_area;
    QMargins m_frame;
};

} // namespace

void fitLessonToScreen(LessonWindow *lesson, QWidget *sample)
{
    if (sample && (!sample->isVisible() || !sample->isWindow()))
        sample = nullptr;
    // The window the learner asked from: the sample for F1, the menu for
    // its context menu. The lesson opens on its screen, framed as it is
    // framed by the same window system.
    const QWidget *asking = sample ? sample : QApplication::activeWindow();
    const QMargins frame = expectedFrame(lesson, asking);
    const QScreen *screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    place(lesson, sample, area, frame);
    if (sample)
        new FrameWatch(lesson, sample, area, frame);
}

void bringToFront(QWidget *window)
{
    // show() leaves a minimised window as it is.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (SampleDock *dock = SampleDock::of(window))
        dock->showLesson();
    window->show();
    window->raise();
    window->activateWindow();
}
