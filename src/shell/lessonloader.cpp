#include "lessonloader.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QWidget>

namespace {

using OpenLesson = QWidget *(*)(const QString &);

// The library lies in lib/thai-samples beside the program's own folder once
// installed, and beside the build's programs in the build tree.
OpenLesson lessonOpener()
{
    static const OpenLesson opener = [] {
        const QString programs = QCoreApplication::applicationDirPath();
        for (const QString &folder : {programs + QStringLiteral("/../lib/thai-samples"),
                                      programs + QStringLiteral("/lib/thai-samples")}) {
            QLibrary library(folder + QStringLiteral("/libthai-lessons.so"));
            if (auto opener =
                    reinterpret_cast<OpenLesson>(library.resolve("thaiSamplesOpenLesson")))
                return opener;
        }
        qWarning("thai-samples: the lessons' library libthai-lessons.so is not installed");
        return OpenLesson(nullptr);
    }();
    return opener;
}

// One filter for every sample window, installed on the window itself: F1
// reaches it from whichever control has the focus, none of which uses it.
class LessonKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        openLessonOf(watched->objectName());
        return true;
    }
};

} // namespace

bool loadLessons()
{
    return lessonOpener() != nullptr;
}

QWidget *openLessonOf(const QString &form)
{
    const OpenLesson open = lessonOpener();
    return open ? open(form) : nullptr;
}

void installLessonKey(QWidget *sample)
{
    static LessonKey *key = new LessonKey(QCoreApplication::instance());
    sample->installEventFilter(key);
}
