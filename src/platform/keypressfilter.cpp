/*
 * Puts a handler between a text box and the text typed into it. eventFilter catches key presses
 * and input method commits, and filtered passes their text through the handler. If the text comes
 * back the same, the original event goes on to the box; otherwise it is swallowed and the new text
 * is sent in events of its own. m_typing is set while those are sent.
 */
#include "keypressfilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The key that types a control character, so that a handler that replaces a
// character with, say, a backspace gets the editing it asked for.
Qt::Key keyFor(QChar c)
{
    switch (c.unicode()) {
    case 8:
        return Qt::Key_Backspace;
    case 10:
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

KeyPressFilter::KeyPressFilter(QWidget *box, Handler handler)
    : QObject(box), m_box(box), m_handler(std::move(handler))
{
    // The box is also the filter's parent, so the filter is deleted with it.
    box->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject *, QEvent *event)
{
    // Events sent from here pass through this filter again; without this test the handler would
    // see its own output.
    if (m_typing)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Delete can carry text of their own, so the test for empty text would not let
        // them through.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->key() == Qt::Key_Delete || key->text().isEmpty())
            return false;
        const QString text = filtered(key->text());
        if (text == key->text())
            return false;
        type(text);
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString().isEmpty())
            return false;
        const QString text = filtered(input->commitString());
        if (text == input->commitString())
            return false;
        // The preedit text, attributes and replacement range are carried over, so that only the
        // committed text differs.
        QInputMethodEvent replacement(input->preeditString(), input->attributes());
        replacement.setCommitString(text, input->replacementStart(), input->replacementLength());
        m_typing = true;
        QCoreApplication::sendEvent(m_box, &replacement);
        m_typing = false;
        return true;
    }
    return false;
}

QString KeyPressFilter::filtered(const QString &typed)
{
    QString result;
    for (QChar c : typed) {
        // A failure ends the run: if it fails on the b of "abc", a is kept and c is not offered.
        if (!m_handler(c))
            break;
        if (!c.isNull())
            result += c;
    }
    return result;
}

// Types the characters the handler let through or put in place of others.
void KeyPressFilter::type(const QString &text)
{
    m_typing = true;
    for (const QChar c : text) {
        const Qt::Key key = keyFor(c);
        // Control characters that keyFor does not know are dropped.
        if (key == Qt::Key_unknown && !c.isPrint())
            continue;
        if (key == Qt::Key_unknown) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(m_box, &commit);
        } else {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_box, &press);
        }
    }
    m_typing = false;
}
