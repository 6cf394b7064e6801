/*
 * Opens lessons, one live window per form, and offers them to the program through the plugin's
 * root object. A table of weak pointers finds the lesson already open, and a single memory object,
 * lent to each new lesson, outlives the windows. The plugin's methods turn what these functions
 * and the project helpers return into the interface's own result types.
 */
#include "lessons.h"

#include "filecheck.h"
#include "lessonmemory.h"
#include "lessonplacement.h"
#include "lessonplugin.h"
#include "lessonwindow.h"
#include "projectsaving.h"

#include <QHash>
#include <QPointer>

namespace {

// Qt clears a QPointer when its window is destroyed, so a closed lesson leaves a null entry that
// reads as not open and that the next opening replaces.
QHash<QString, QPointer<LessonWindow>> &openLessons()
{
    static QHash<QString, QPointer<LessonWindow>> lessons;
    return lessons;
}

// What every lesson keeps while the program runs.
LessonMemory &lessonMemory()
{
    static LessonMemory memory;
    return memory;
}

} // namespace

LessonWindow *lessonWindow(const QString &form)
{
    LessonWindow *lesson = openLessons().value(form);
    // A lesson that was closed stays hidden while its deletion waits for the event loop; until
    // then it counts as not open.
    return lesson && !lesson->isHidden() ? lesson : nullptr;
}

void forgetLessonMemory()
{
    LessonMemory &memory = lessonMemory();
    for (auto &[form, done] : memory.doneExercises)
        done.clear();
    memory.shownPanels.clear();
    memory.editedCpp.clear();
}

LessonWindow *openLesson(const QString &form, const LessonHost &host)
{
    LessonWindow *lesson = lessonWindow(form);
    if (!lesson) {
        LessonSource source = loadLessonSource(form);
        if (source.form.isEmpty())
            return nullptr;
        lesson = new LessonWindow(std::move(source), lessonMemory(), host);
        lesson->setAttribute(Qt::WA_DeleteOnClose);
        // Placed while still unshown, so that bringToFront below shows it already in its place.
        fitLessonToScreen(lesson, host.sample(form).window());
        openLessons().insert(form, lesson);
    }
    bringToFront(lesson);
    return lesson;
}

namespace {

// The library's root object, which the program's loader makes once.
class ThaiLessons final : public QObject, public LessonPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LessonPlugin_iid)
    Q_INTERFACES(LessonPlugin)

public:
    QWidget *openLesson(const QString &form, const LessonHost &host) override
    {
        // Without the :: the name would find this method, which would then call itself.
        return ::openLesson(form, host);
    }

    ProjectSaving saveProject(const QString &form, const QString &folder, ProjectKind kind) override
    {
        const LessonSource source = loadLessonSource(form);
        const TwinSource twin = kind == ProjectKind::PlainQt ? loadTwinSource(form) : TwinSource();
        if (source.form.isEmpty() || (kind == ProjectKind::PlainQt && twin.form.isEmpty()))
            return {ProjectSaving::Result::NoLesson, QStringLiteral("%1 ไม่มีบทเรียน").arg(form),
                    QStringLiteral("%1 has no lesson.").arg(form)};
        // source.cpp is the text as loaded from the resources, so a learner's edits do not go into
        // the project.
        const QList<ProjectFile> files = kind == ProjectKind::PlainQt
                                             ? plainQtProjectFiles(twin)
                                             : projectFiles(source, source.cpp);
        const SaveOutcome outcome = ::saveProject(files, folder, false);
        if (outcome.result != SaveOutcome::Result::Saved)
            return {ProjectSaving::Result::Refused, outcome.thai, outcome.english};
        return {ProjectSaving::Result::Saved, missingBuildTools(kind), {}};
    }

    CodeChecking checkCode(const QString &form, const QString &file) override
    {
        return checkLearnerFile(form, file);
    }
};

} // namespace

#include "lessons.moc"
