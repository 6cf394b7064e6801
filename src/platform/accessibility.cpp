#include "accessibility.h"

#include "form.h"

#include <QAccessibleWidget>

namespace {

// Qt exposes a plain top-level QWidget as a "filler", which a screen reader
// does not announce as a window; as a window it is named by its title.
QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    auto *form = qobject_cast<Form *>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(windowInterface);
}
