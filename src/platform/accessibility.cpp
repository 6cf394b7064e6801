#include "accessibility.h"

#include "form.h"

#include <QAccessibleWidget>

namespace {

// Qt exposes a plain top-level QWidget as a "filler", which a screen reader
// does not announce as a window; as a window it is named by its title.
QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<Form *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// A box that a handler empties before it moves the focus there reports its
// caret moving while it has no focus yet; Orca takes that for the focus,
// silently, and then drops the focus event itself. The caret of a box
// without the focus tells a screen reader nothing, so it is not passed on.
void passOnUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextCaretMoved) {
        auto *widget = qobject_cast<QWidget *>(event->object());
        if (widget && !widget->hasFocus())
            return;
    }
    // Without a handler of its own installed, Qt hands the event to the
    // screen reader's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUpdate);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(interfaceFor);
    QAccessible::installUpdateHandler(passOnUpdate);
}

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Orca speaks a notification when it is shown, so it is shown afresh, with
// the text as its name.
void Announcer::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}
