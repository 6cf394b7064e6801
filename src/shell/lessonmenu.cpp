#include "lessonmenu.h"

#include "lessonloader.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// A context menu named for screen readers after what it was asked for on;
// it goes once it closes.
QMenu *newLessonMenu(QWidget *owner, const QString &name)
{
    auto *menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(name);
    return menu;
}

// "View the lesson" of the form.
void addLessonAction(QMenu *menu, const QString &form)
{
    menu->addAction(QStringLiteral("ดูบทเรียน"), menu, [form] { openLessonOf(form); });
}

// One filter for every sample window, installed on the window itself: F1
// and Shift+F10 reach it from whichever control has the focus, none of
// which uses them, and a right-click or the Menu key from every control
// that leaves it to its window.
class LessonRequests : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *sample = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (asksForContextMenu(key)) {
                askContextMenu(sample);
                return true;
            }
            if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
                return false;
            openLessonOf(sample->objectName());
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            auto *asked = static_cast<QContextMenuEvent *>(event);
            if (asked->reason() == QContextMenuEvent::Other)
                return false;
            QMenu *menu = newLessonMenu(sample, sample->windowTitle());
            addLessonAction(menu, sample->objectName());
            menu->popup(asked->globalPos());
            return true;
        }
        return false;
    }

private:
    // The focused control is asked first, so that a text box opens its own
    // menu; one that has none leaves it to the window, as with the Menu key.
    static void askContextMenu(QWidget *sample)
    {
        QWidget *focused = sample->focusWidget() ? sample->focusWidget() : sample;
        const QPoint centre = focused->rect().center();
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
        QCoreApplication::sendEvent(focused, &asked);
    }
};

} // namespace

bool asksForContextMenu(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

void hintAtLesson(QWidget *control)
{
    const QString hint = QStringLiteral("F1 หรือคลิกขวา: ดูบทเรียน");
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
}

void showLessonMenu(QAbstractButton *button, const QString &form, const QPoint &at)
{
    QMenu *menu = newLessonMenu(button, button->text());
    // Opening goes through the button, so that it runs the menu's own handler
    // exactly as a click does.
    menu->addAction(QStringLiteral("เปิดโปรแกรม"), button, &QAbstractButton::click);
    addLessonAction(menu, form);
    menu->popup(at);
}

void offerLessonIn(QWidget *sample)
{
    static auto *requests = new LessonRequests(QCoreApplication::instance());
    sample->installEventFilter(requests);
    hintAtLesson(sample);
}
