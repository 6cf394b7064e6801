#include "lessons.h"

#include "lessonplacement.h"
#include "lessonwindow.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace {

QHash<QString, QPointer<LessonWindow>> &openLessons()
{
    static QHash<QString, QPointer<LessonWindow>> lessons;
    return lessons;
}

} // namespace

LessonWindow *lessonWindow(const QString &form)
{
    LessonWindow *lesson = openLessons().value(form);
    return lesson && !lesson->isHidden() ? lesson : nullptr;
}

LessonWindow *openLesson(const QString &form)
{
    LessonWindow *lesson = lessonWindow(form);
    if (!lesson) {
        LessonSource source = loadLessonSource(form);
        if (source.form.isEmpty())
            return nullptr;
        lesson = new LessonWindow(std::move(source));
        lesson->setAttribute(Qt::WA_DeleteOnClose);
        fitLessonToScreen(lesson, openSample(form));
        openLessons().insert(form, lesson);
    }
    bringToFront(lesson);
    return lesson;
}

QWidget *openSample(const QString &form)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == form && window->isVisible())
            return window;
    return nullptr;
}

QWidget *thaiSamplesOpenLesson(const QString &form)
{
    return openLesson(form);
}
