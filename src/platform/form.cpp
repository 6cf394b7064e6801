#include "form.h"

#include "controlstate.h"
#include "formregistry.h"
#include "keypressfilter.h"
#include "messagebox.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <utility>

using LayoutTable::ControlRow;

namespace {

QMessageBox::Icon iconFor(MessageBoxStyle style)
{
    switch (style) {
    case MessageBoxStyle::NoIcon:
        return QMessageBox::NoIcon;
    case MessageBoxStyle::Question:
        return QMessageBox::Question;
    case MessageBoxStyle::Warning:
        return QMessageBox::Warning;
    }
    // Reached by a number cast to the style that has no case: 16, for example, ends the handler
    // with a Failure naming 16.
    throw Failure(Failure::Cause::Toolkit,
                  QStringLiteral("ไม่รู้จักรูปแบบกล่องแจ้งข้อความ %1").arg(static_cast<int>(style)));
}

// Asked only while the window is built, so a box whose read-only state changes later stays in or
// out of the announced results as it was.
bool showsResults(const BuiltControl &control)
{
    if (control.kind == Kind::Label)
        return true;
    if (auto *line = qobject_cast<QLineEdit *>(control.object))
        return line->isReadOnly();
    if (auto *box = qobject_cast<QPlainTextEdit *>(control.object))
        return box->isReadOnly();
    return false;
}

void reportFailure(QWidget *window, const QString &message)
{
    showMessageBox(window, QMessageBox::Critical, message, QStringLiteral("เกิดข้อผิดพลาด"));
}

} // namespace

// A watched run under way, and the controls' state its changes are told
// from.
struct Form::Recording
{
    HandlerRun run;
    std::vector<ControlState> before;
};

Form::Form(const Layout &layout) : m_layout(layout)
{
    BuiltForm built = buildForm(this, layout);
    m_controls = std::move(built.controls);
    m_background = std::move(built.background);
    QList<QWidget *> results;
    for (const BuiltControl &control : m_controls)
        if (showsResults(control))
            results << static_cast<QWidget *>(control.object);
    m_results.watch(this, results);
}

void Form::OpenForm(const QString &name)
{
    // Recorded before the form opens, so the call stays in the run even if opening it throws.
    recordCall(QStringLiteral("OpenForm"), name);
    FormRegistry::current().open(name);
}

void Form::CloseForm(const QString &name)
{
    recordCall(QStringLiteral("CloseForm"), name);
    FormRegistry::current().close(name);
}

void Form::FocusControl(QWidget *control)
{
    recordCall(QStringLiteral("FocusControl"), control ? control->objectName() : QString());
    // Within this window, a window of its own or held in another.
    if (!control || (control != this && !isAncestorOf(control)))
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ย้ายโฟกัสไปนอกหน้าต่างไม่ได้"));
    control->setFocus(Qt::OtherFocusReason);
}

void Form::ShowMessageBox(const QString &text, MessageBoxStyle style, const QString &title)
{
    recordCall(QStringLiteral("ShowMessageBox"), text);
    showMessageBox(this, iconFor(style), text, title);
}

void Form::recordCall(const QString &function, const QString &argument)
{
    if (m_recording)
        m_recording->run.calls.append({function, argument});
}

QObject *Form::findControl(const char *name) const
{
    const BuiltControl *found = ::findControl(m_controls, QString::fromUtf8(name));
    return found ? found->object : nullptr;
}

void Form::filterTyping(QWidget *box, std::function<void(QChar &)> handler)
{
    new KeyPressFilter(box, [this, box, handler = std::move(handler)](QChar &typed) {
        // The address of the character is passed on so that runWatched can see, after the handler,
        // what it made of it.
        return run([&] { handler(typed); }, true, box, QString(), &typed);
    });
}

bool Form::run(const std::function<void()> &handler, bool announcesResults, const QObject *sender,
               const QString &signal, const QChar *typed)
{
    // Nothing is recorded while no one watches; a run inside one that is
    // recorded is, so that the outer run is told apart from it.
    if (m_recording || m_watcher)
        return runWatched(handler, announcesResults, sender, signal, typed);
    return runAndReport(handler, announcesResults);
}

// Records the run while it runs: the platform operations it calls, the
// failure it reports, and what it changed on the controls. A handler may
// run another of the window's handlers inside its own, as a message box
// waits: what that one changes is its own, so the outer run keeps what it
// changed until then and is told the rest from the state that one left.
bool Form::runWatched(const std::function<void()> &handler, bool announcesResults,
                      const QObject *sender, const QString &signal, const QChar *typed)
{
    Recording recording{
        {objectName(), sender->objectName(), signal, typed ? *typed : QChar(), {}, {}, {}, {}},
        controlStates(m_controls)};
    Recording *outer = std::exchange(m_recording, &recording);
    if (outer)
        outer->run.changes = laterChanges(m_controls, outer->run.changes,
                                          changedControls(m_controls, outer->before));
    const bool ended = runAndReport(handler, announcesResults);
    m_recording = outer;
    HandlerRun &run = recording.run;
    run.refused = typed && (!ended || typed->isNull());
    if (run.changes.isEmpty())
        run.changes = changedControls(m_controls, recording.before);
    else
        run.changes =
            laterChanges(m_controls, run.changes, changedControls(m_controls, recording.before));
    if (outer)
        outer->before = controlStates(m_controls);
    // Asked for again: the lesson watching may have closed while a message
    // box of the handler waited.
    if (m_watcher)
        m_watcher->handlerRan(std::move(run));
    return ended;
}

bool Form::runAndReport(const std::function<void()> &handler, bool announcesResults)
{
    const QStringList before = announcesResults ? m_results.texts() : QStringList();
    try {
        handler();
        // Skipped when the handler throws, so results written before a failure are not announced.
        if (announcesResults)
            m_results.announceChanges(before);
        return true;
    } catch (const Failure &failure) {
        reportRunFailure(failure.message());
    } catch (const std::exception &) {
        // Other exceptions show the general toolkit message; their own text is dropped.
        reportRunFailure(Failure(Failure::Cause::Toolkit).message());
    }
    return false;
}

void Form::reportRunFailure(const QString &message)
{
    if (m_recording)
        m_recording->run.failure = message;
    reportFailure(this, message);
}

void Form::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
