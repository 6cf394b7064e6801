#include "lessons.h"

#include "lessonwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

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
        openLesson(watched->objectName());
        return true;
    }
};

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
        QWidget *sample = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == form && window->isVisible())
                sample = window;
        placeBeside(lesson, sample);
        openLessons().insert(form, lesson);
    }
    lesson->show();
    lesson->raise();
    lesson->activateWindow();
    return lesson;
}

void installLessonKey(QWidget *sample)
{
    static LessonKey *key = new LessonKey(QCoreApplication::instance());
    sample->installEventFilter(key);
}
