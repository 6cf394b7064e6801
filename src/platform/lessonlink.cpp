#include "lessonlink.h"

#include "controlproperty.h"
#include "form.h"
#include "formaccess.h"
#include "formregistry.h"
#include "lessonprotocol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace LessonProtocol;

namespace {

// Long enough for a loaded machine, short enough that a program started
// without its lesson carries on unlinked before the learner notices.
constexpr int LinkTimeoutMs = 3000;
// More windows than any exercise needs: a program opening windows without
// end is ended before it fills the screen.
constexpr int MostWindows = 20;
// A wait ends after this much longer than its ticks should take.
constexpr int LongestWaitMs = 30000;

std::optional<QPoint> placeFrom(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    bool xRead = false;
    bool yRead = false;
    if (parts.size() != 2)
        return std::nullopt;
    const QPoint place(parts[0].trimmed().toInt(&xRead), parts[1].trimmed().toInt(&yRead));
    return xRead && yRead ? std::optional(place) : std::nullopt;
}

// Closes the box with its default button, as the learner pressing Enter.
void closeWithDefault(QMessageBox *box)
{
    if (QPushButton *button = box->defaultButton())
        button->click();
    else
        box->close();
}

// One character as the keyboard would deliver it: letters and digits with
// their keys, anything else (Thai) with its text alone, as an input
// method's key events carry it.
void typeCharacter(QWidget *box, QChar character)
{
    const bool latin = character.unicode() < 0x80 && character.isLetterOrNumber();
    const int key = latin ? character.toUpper().unicode() : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

class LessonLink : public QObject, public HandlerWatcher
{
public:
    LessonLink(FormRegistry &forms, const QString &form, QLocalSocket *socket,
               std::optional<QPoint> place)
        : QObject(qApp), m_forms(forms), m_form(form), m_socket(socket), m_place(place)
    {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &LessonLink::socket_readyRead);
        connect(socket, &QLocalSocket::disconnected, this, &LessonLink::socket_disconnected);
        qApp->installEventFilter(this);
        FormAccess::watchHandlers(forms, form, this);
        // What the lesson watches comes first: read it before any handler runs.
        if (socket->waitForReadyRead(LinkTimeoutMs))
            socket_readyRead();
        if (Form *window = forms.window(form); window && window->isVisible())
            windowOpened(window);
    }

    void handlerRan(HandlerRun run) override
    {
        send(line(QStringLiteral("ran"),
                  {{QStringLiteral("run"), runToJson(run)}, {QStringLiteral("state"), state()}}));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_opened && !m_linked)
            // Told once the window's first paint has been put on the screen.
            QMetaObject::invokeMethod(this, &LessonLink::tellLinked, Qt::QueuedConnection);
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                windowShown(widget);
        }
        return false;
    }

private:
    void windowShown(QWidget *window)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto open = std::count_if(windows.cbegin(), windows.cend(), [&](QWidget *each) {
            return each == window || each->isVisible();
        });
        if (open > MostWindows) {
            send(line(QStringLiteral("windows"), {{QStringLiteral("most"), MostWindows}}));
            // The lesson ends the program, knowing why; the program may be
            // opening them in a loop that never returns, so it waits here
            // and ends by itself if the lesson does not.
            m_socket->waitForBytesWritten(LinkTimeoutMs);
            m_socket->waitForDisconnected(LinkTimeoutMs);
            std::_Exit(EXIT_FAILURE);
        }
        if (window == m_forms.window(m_form))
            windowOpened(window);
        else if (auto *box = qobject_cast<QMessageBox *>(window); box && m_acting)
            QTimer::singleShot(0, box, [box] { closeWithDefault(box); });
    }

    void windowOpened(QWidget *window)
    {
        if (m_opened)
            return;
        m_opened = window;
        if (m_place)
            window->move(*m_place);
        // A window that is never painted (covered, on no screen) is open all
        // the same.
        QTimer::singleShot(LinkTimeoutMs, this, &LessonLink::tellLinked);
    }

    void tellLinked()
    {
        if (m_linked)
            return;
        m_linked = true;
        send(line(QStringLiteral("linked")));
        // Actions that came before the window wait until it is shown.
        QMetaObject::invokeMethod(this, &LessonLink::takeNextAction, Qt::QueuedConnection);
    }

    void socket_readyRead()
    {
        m_buffer += m_socket->readAll();
        for (const QJsonObject &message : takeMessages(m_buffer)) {
            const QString kind = message[u"kind"].toString();
            if (kind == u"watch")
                m_watched = watchedFromJson(message[u"pairs"].toArray());
            else if (kind == u"ping")
                send(line(QStringLiteral("pong")));
            else
                m_actions << message;
        }
        takeNextAction();
    }

    // The lesson has gone: so does its program.
    void socket_disconnected() { QCoreApplication::exit(0); }

    // One action at a time: a click may wait in a message box, or a wait for
    // its timer, while the next arrives.
    void takeNextAction()
    {
        while (m_linked && !m_acting && !m_actions.isEmpty()) {
            m_acting = true;
            perform(m_actions.takeFirst());
        }
    }

    void perform(const QJsonObject &action)
    {
        const QString kind = action[u"kind"].toString();
        QObject *control = tableControl(action[u"control"].toString());
        if (kind == u"type") {
            if (auto *box = qobject_cast<QWidget *>(control)) {
                box->setFocus(Qt::OtherFocusReason);
                for (const QChar character : action[u"text"].toString())
                    typeCharacter(box, character);
            }
        } else if (kind == u"click") {
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->click();
        } else if (kind == u"wait") {
            if (auto *timer = qobject_cast<QTimer *>(control)) {
                waitFor(timer, action[u"ticks"].toInt());
                return;
            }
        }
        actionEnded();
    }

    void waitFor(QTimer *timer, int ticks)
    {
        if (ticks <= 0) {
            actionEnded();
            return;
        }
        // Holds the wait's connections: deleted, it ends them all.
        auto *waiting = new QObject(this);
        auto end = [this, waiting] {
            delete waiting;
            actionEnded();
            takeNextAction();
        };
        connect(timer, &QTimer::timeout, waiting, [seen = 0, ticks, end]() mutable {
            if (++seen == ticks)
                end();
        });
        const qint64 expected = qint64(std::max(timer->interval(), 1)) * ticks;
        QTimer::singleShot(int(std::min<qint64>(2 * expected + 1000, LongestWaitMs)), waiting, end);
    }

    void actionEnded()
    {
        m_acting = false;
        send(line(QStringLiteral("done"), {{QStringLiteral("state"), state()}}));
    }

    QObject *tableControl(const QString &name) const
    {
        Form *window = m_forms.window(m_form);
        return window ? FormAccess(*window).tableControl(name) : nullptr;
    }

    QJsonObject state() const
    {
        State values;
        for (const auto &[control, property] : m_watched)
            if (const QObject *object = tableControl(control))
                values[control].insert(property, controlProperty(object, property));
        return stateToJson(values);
    }

    void send(const QByteArray &message)
    {
        if (m_socket->state() == QLocalSocket::ConnectedState)
            m_socket->write(message);
    }

    FormRegistry &m_forms;
    const QString m_form;
    QLocalSocket *m_socket;
    const std::optional<QPoint> m_place;
    Watched m_watched;
    QByteArray m_buffer;
    QList<QJsonObject> m_actions; // waiting their turn
    bool m_acting = false;
    QPointer<QWidget> m_opened; // the form's window, once it has been shown
    bool m_linked = false;      // the lesson has been told the window is painted
};

} // namespace

void linkToLesson(FormRegistry &forms, const QString &form)
{
    const QString path = qEnvironmentVariable("THAI_SAMPLES_LESSON_LINK");
    if (path.isEmpty())
        return;
    auto *socket = new QLocalSocket;
    socket->connectToServer(path);
    if (!socket->waitForConnected(LinkTimeoutMs)) {
        delete socket;
        return;
    }
    new LessonLink(forms, form, socket, placeFrom(qgetenv("THAI_SAMPLES_LESSON_PLACE")));
}
