#include "lessons.h"

#include "lessonplacement.h"
#include "lessonwindow.h"

#include <QHash>
#include <QPointer>

#include <type_traits>

namespace {

QHash<QString, QPointer<LessonWindow>> &openLessons()
{
    static QHash<QString, QPointer<LessonWindow>> lessons;
    return lessons;
}

} // namespace

QSet<QString> &doneExercises(const QString &form)
{
    static QHash<QString, QSet<QString>> done;
    return done[form];
}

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
        fitLessonToScreen(lesson, host.openWindow(form));
        openLessons().insert(form, lesson);
    }
    bringToFront(lesson);
    return lesson;
}

// The program resolves the entry by its name alone: its type is checked here.
static_assert(std::is_same_v<decltype(&thaiSamplesOpenLesson), OpenLessonFunction>);

QWidget *thaiSamplesOpenLesson(const QString &form, const LessonHost &host)
{
    return openLesson(form, host);
}
