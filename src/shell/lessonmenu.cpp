#include "lessonmenu.h"

#include "lessons.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

class LessonMenu : public QObject
{
public:
    LessonMenu(QAbstractButton *button, const QString &form) : QObject(button), m_form(form)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = static_cast<QAbstractButton *>(watched);
        switch (event->type()) {
        case QEvent::ContextMenu: {
            // A window system that turns the Menu key into a context menu
            // event also delivers the key, which shows the menu below.
            auto *request = static_cast<QContextMenuEvent *>(event);
            if (request->reason() == QContextMenuEvent::Mouse)
                show(button, request->globalPos());
            return true;
        }
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
            const bool shiftF10 =
                key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
            if (!menuKey && !shiftF10)
                return false;
            show(button, button->mapToGlobal(button->rect().bottomLeft()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    void show(QAbstractButton *button, const QPoint &at)
    {
        auto *menu = new QMenu(button);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setAccessibleName(button->text());
        // Opening goes through the button, so that it runs the menu's own
        // handler exactly as a click does.
        menu->addAction(QStringLiteral("เปิดโปรแกรม"), button, &QAbstractButton::click);
        menu->addAction(QStringLiteral("ดูบทเรียน"), this, [form = m_form] { openLesson(form); });
        menu->popup(at);
    }

    QString m_form;
};

} // namespace

void offerLesson(QAbstractButton *button, const QString &form)
{
    new LessonMenu(button, form);
}
