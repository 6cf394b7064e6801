#include "accessibility.h"

#include "form.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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
//
// A tree or list view whose current item changes while another widget has
// the focus says its item took the focus; Orca speaks it then, cutting off
// what was being said, and the focus has not moved at all.
void passOnUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextCaretMoved) {
        auto *widget = qobject_cast<QWidget *>(event->object());
        if (widget && !widget->hasFocus())
            return;
    }
    if (event->type() == QAccessible::Focus) {
        auto *view = qobject_cast<QAbstractItemView *>(event->object());
        if (view && !view->hasFocus())
            return;
    }
    // Without a handler of its own installed, Qt hands the event to the
    // screen reader's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUpdate);
}

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    return static_cast<const QPlainTextEdit *>(widget)->toPlainText();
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

void ResultAnnouncer::watch(QWidget *window, const QList<QWidget *> &results)
{
    m_window = window;
    m_results = results;
    std::stable_sort(m_results.begin(), m_results.end(), [window](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
}

QStringList ResultAnnouncer::texts() const
{
    QStringList texts;
    for (const QWidget *result : m_results)
        texts << textOf(result);
    return texts;
}

// A box's text is said after the box's name, as a bare number would not
// say what it is; a label's text stands by itself.
void ResultAnnouncer::announceChanges(const QStringList &before)
{
    QStringList changed;
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        const QString text = textOf(m_results[i]);
        if (text == before[i] || text.trimmed().isEmpty())
            continue;
        const bool box = !qobject_cast<QLabel *>(m_results[i]);
        changed << (box ? m_results[i]->accessibleName() + QLatin1Char(' ') + text : text);
    }
    if (changed.isEmpty())
        return;
    if (!m_announcer)
        m_announcer = new Announcer(m_window);
    m_announcer->announce(changed.join(QLatin1Char('\n')));
}
