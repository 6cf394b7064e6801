#include "lessons.h"

#include "lessonwindow.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>

#include <type_traits>

namespace {

QHash<QString, QPointer<LessonWindow>> &openLessons()
{
    static QHash<QString, QPointer<LessonWindow>> lessons;
    return lessons;
}

// Beside the sample when it is open, on its screen, where both can be read.
void placeBeside(LessonWindow *lesson, const QWidget *sample)
{
    if (!sample || !sample->isVisible())
        return;
    const QRect area = sample->screen()->availableGeometry();
    const QRect frame = sample->frameGeometry();
    QPoint place(frame.right() + 12, frame.top());
    if (place.x() + lesson->width() > area.right())
        place.setX(qMax(area.left(), area.right() - lesson->width()));
    if (place.y() + lesson->height() > area.bottom())
        place.setY(qMax(area.top(), area.bottom() - lesson->height()));
    lesson->move(place);
}

} // namespace

LessonWindow *lessonWindow(const QString &form)
{
    LessonWindow *lesson = openLessons().value(form);
    return lesson && !lesson->isHidden() ? lesson : nullptr;
}

LessonWindow *openLesson(const QString &form, const LessonHost &host)
{
    LessonWindow *lesson = lessonWindow(form);
    if (!lesson) {
        LessonSource source = loadLessonSource(form);
        if (source.form.isEmpty())
            return nullptr;
        lesson = new LessonWindow(std::move(source), host);
        lesson->setAttribute(Qt::WA_DeleteOnClose);
        placeBeside(lesson, host.openWindow(form));
        openLessons().insert(form, lesson);
    }
    lesson->show();
    lesson->raise();
    lesson->activateWindow();
    return lesson;
}

// The program resolves the entry by its name alone: its type is checked here.
static_assert(std::is_same_v<decltype(&thaiSamplesOpenLesson), OpenLessonFunction>);

QWidget *thaiSamplesOpenLesson(const QString &form, const LessonHost &host)
{
    return openLesson(form, host);
}
