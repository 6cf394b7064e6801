#include "lessonmenu.h"

#include "lessonloader.h"

#include <QAbstractButton>
#include <QMenu>

void showLessonMenu(QAbstractButton *button, const QString &form, const QPoint &at)
{
    auto *menu = new QMenu(button);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(button->text());
    // Opening goes through the button, so that it runs the menu's own handler
    // exactly as a click does.
    menu->addAction(QStringLiteral("เปิดโปรแกรม"), button, &QAbstractButton::click);
    menu->addAction(QStringLiteral("ดูบทเรียน"), menu, [form] { openLessonOf(form); });
    menu->popup(at);
}
