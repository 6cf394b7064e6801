#include "lessons.h"

#include "lessonplacement.h"
#include "lessonwindow.h"
#include "projectsaving.h"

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
        fitLessonToScreen(lesson, host.sample(form).window());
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

static_assert(std::is_same_v<decltype(&thaiSamplesSaveProject), SaveProjectFunction>);

int thaiSamplesSaveProject(const QString &form, const QString &folder, QString *message)
{
    const LessonSource source = loadLessonSource(form);
    if (source.form.isEmpty()) {
        *message = QStringLiteral("%1 ไม่มีบทเรียน\n%1 has no lesson.\n").arg(form);
        return 2;
    }
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder, false);
    if (outcome.result != SaveOutcome::Result::Saved) {
        *message = outcome.thai + u'\n' + outcome.english + u'\n';
        return 1;
    }
    const QString missing = missingBuildTools();
    *message = missing.isEmpty() ? QString() : missing + u'\n';
    return 0;
}
