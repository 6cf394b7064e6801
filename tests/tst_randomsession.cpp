// A long seeded session of random clicks, keys and window changes over
// every form the program registers. After each step it checks what must
// hold whatever the learner does: one window per form at most, every open
// window's controls in place, the program alive while a window is open, and
// no failure other than those the failure path reports.
//
// THAI_SESSION_SEED and THAI_SESSION_STEPS repeat or shorten a session.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <map>
#include <random>

namespace {

const QString MenuName = QStringLiteral("Form_menu");
// The menu's button that closes the menu, after one for each sample: the
// session closes the menu last.
const QString MenuCloseButton = QStringLiteral("Command%1").arg(samples().size() + 1);

// The message handler and the box dismisser run inside Qt's callbacks, where they cannot fail the
// test themselves. They add their findings here, and checkInvariants() reports them after the
// step.
QStringList faults;
// The handler that was in place before, kept so that messages still reach Qt Test's own output
// after being recorded.
QtMessageHandler previousHandler = nullptr;

// A warning from Qt means a control was misused; record it as a fault.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform tells what it cannot do (raise, size hints).
    const bool harmless = message.startsWith(u"This plugin does not support");
    // Such a message is dropped altogether, neither recorded nor passed on.
    if (harmless)
        return;
    // Warnings, critical and fatal messages count as faults; debug and info messages are only
    // passed on.
    if (type != QtDebugMsg && type != QtInfoMsg)
        faults << QStringLiteral("Qt said: ") + message;
    if (previousHandler)
        previousHandler(type, context, message);
}

bool isControl(const QObject *object)
{
    // Names starting with "qt_" are those Qt gives to the inner parts of its own widgets. These
    // parts and unnamed objects are not the form's controls and may come and go.
    return !object->objectName().isEmpty() && !object->objectName().startsWith(u"qt_");
}

// The controls of one window as it was when the session first met it.
struct Snapshot
{
    // A QPointer turns null when its object is destroyed, so a lost control is noticed without
    // touching freed memory. The names are kept beside it at the same index, because a destroyed
    // control can no longer tell its own.
    QList<QPointer<QObject>> controls;
    QStringList names;
};

// Dismisses every message box as soon as it shows, and checks that every
// error box is one the failure path raises for a failed conversion or
// calculation.
class BoxDismisser : public QObject
{
public:
    // Both counts serve only the summary line at the end of the session; no check rests on them.
    int boxes = 0;
    int errorBoxes = 0;

protected:
    // Installed on the application, this sees the events of every object in it, so a box is met
    // whichever form raises it. It returns false throughout, which lets the event go on to its
    // target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        ++boxes;
        check(box);
        QPointer<QMessageBox> shown = box;
        // The click waits for the event loop's next turn, because the box is still in the middle
        // of being shown. The box is the timer's context, so the call is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, box, [shown] {
            if (shown && !shown->buttons().isEmpty())
                shown->buttons().first()->click();
        });
        return false;
    }

private:
    void check(const QMessageBox *box)
    {
        // The expected texts are asked of Failure itself, so a change of wording there needs no
        // change here.
        static const QStringList reported = {
            Failure(Failure::Cause::DivisionByZero).message(),
            Failure(Failure::Cause::NotANumber).message(),
            Failure(Failure::Cause::OutOfRange).message(),
            Failure(Failure::Cause::Overflow).message(),
        };
        // Either sign, the title or the critical icon, marks an error box, and an error box must
        // then have both signs and one of the known texts. A critical box under any other title is
        // therefore a fault, while a box with neither sign is simply dismissed.
        const bool errorTitle = box->windowTitle() == u"เกิดข้อผิดพลาด";
        const bool critical = box->icon() == QMessageBox::Critical;
        if (!errorTitle && !critical)
            return;
        ++errorBoxes;
        if (!errorTitle || !critical || !reported.contains(box->text()))
            faults << QStringLiteral("unexpected error box \"%1\": %2")
                          .arg(box->windowTitle(), box->text());
    }
};

} // namespace

class TestRandomSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void session();

private:
    QList<Form *> openWindows() const;
    Form *randomWindow(bool menuToo);
    QList<QWidget *> controlsOf(Form *window, const std::function<bool(QWidget *)> &kind) const;
    template <typename T>
    T pick(const QList<T> &list)
    {
        // Both ends of the distribution are included, hence size() - 1. The list must not be
        // empty, for the upper end would then be -1; callers with a list that may be empty test it
        // first.
        return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(m_random)];
    }
    // Gives 0 to below - 1, so roll(5) is 0 to 4. The argument must be at least 1.
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }

    void clickControl(QWidget *control);
    void clickRandomControl();
    void typeIntoRandomBox();
    void typeOneKey(QWidget *box);
    void openThroughMenu(bool everyForm);
    void closeRandomWindow();
    void settle();
    QString checkInvariants();

    std::unique_ptr<FormRegistry> m_forms;
    BoxDismisser m_dismisser;
    // The session's random choices are all drawn from this one generator, so with the same
    // standard library a seed makes the same draws again. A draw added anywhere shifts those that
    // follow it.
    std::mt19937 m_random;
    // Keyed by the window's address, which a later window may be given again; checkInvariants()
    // therefore drops the entries of closed windows before it looks any up.
    std::map<Form *, Snapshot> m_seen;
    // Set by Qt's signal and never reset, so one early ending shows at the next check even if
    // windows are open again.
    bool m_lastWindowClosed = false;
    QStringList m_log;
};

void TestRandomSession::initTestCase()
{
    // The handler and the event filter are in place before the forms are registered, so warnings
    // from the registration count too.
    previousHandler = qInstallMessageHandler(recordWarnings);
    qApp->installEventFilter(&m_dismisser);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { m_lastWindowClosed = true; });
    m_forms = std::make_unique<FormRegistry>();
    addForms(*m_forms);
}

QList<Form *> TestRandomSession::openWindows() const
{
    QList<Form *> open;
    // The windows come in the order of the registry's names, which keeps the choice made from them
    // repeatable. A form that is not open has a null window and is left out.
    for (const QString &name : m_forms->names())
        if (Form *window = m_forms->window(name))
            open << window;
    return open;
}

Form *TestRandomSession::randomWindow(bool menuToo)
{
    QList<Form *> windows = openWindows();
    // Typing and closing leave the menu out: it has to stay open until the end, since closed forms
    // are opened again through it.
    if (!menuToo)
        windows.removeIf([](Form *w) { return w->objectName() == MenuName; });
    return windows.isEmpty() ? nullptr : pick(windows);
}

QList<QWidget *> TestRandomSession::controlsOf(Form *window,
                                               const std::function<bool(QWidget *)> &kind) const
{
    QList<QWidget *> found;
    // findChildren() goes down through every level, so controls inside a frame are found too.
    // Hidden ones are left out, as a learner could not reach them.
    for (QWidget *child : window->findChildren<QWidget *>())
        if (isControl(child) && child->isVisible() && kind(child))
            found << child;
    return found;
}

void TestRandomSession::clickControl(QWidget *control)
{
    // Logged before the click is made, so that an action that breaks something is itself the last
    // in the log.
    m_log << QStringLiteral("click %1.%2")
                 .arg(control->window()->objectName(), control->objectName());
    // Check boxes and radio buttons are buttons too, so they are singled out here; ordinary push
    // buttons fall through to the plain click at the end.
    if (auto *checkable = qobject_cast<QAbstractButton *>(control);
        checkable &&
        (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))) {
        clickCheckable(checkable);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // Choosing an entry from the keyboard raises the same Click as the
        // drop-down list does, without leaving a popup open.
        QTest::keyClick(combo, roll(2) ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        // With no entries roll() would be called with 0, so an empty list is clicked on its blank
        // area. Mouse events go to the viewport, which is the widget that receives them in a
        // scrolling view.
        if (list->count() == 0)
            return click(list->viewport());
        const QRect entry = list->visualItemRect(list->item(roll(list->count())));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        click(edit->viewport());
    } else {
        click(control);
    }
}

void TestRandomSession::clickRandomControl()
{
    Form *window = randomWindow(true);
    if (!window)
        return;
    // The menu's closing button is kept out of the draw, because pressing it would take away the
    // window the session works from.
    const bool menu = window->objectName() == MenuName;
    const QList<QWidget *> controls = controlsOf(
        window, [menu](QWidget *w) { return !(menu && w->objectName() == MenuCloseButton); });
    if (!controls.isEmpty())
        clickControl(pick(controls));
}

void TestRandomSession::typeOneKey(QWidget *box)
{
    static const QString latin = QStringLiteral("abcxyzABCXYZ");
    // These characters can spell numbers such as 1e-5, but also near misses such as "-." or "1,5",
    // which drive the forms into their conversion failures.
    static const QString numeric = QStringLiteral("0123456789.-+ ,e");
    struct Special
    {
        Qt::Key key;
        // The text the key event carries along with its key code. With Ctrl held it is a control
        // character, 0x01 for Ctrl+A; keys such as Delete and Left carry none.
        const char *text;
        Qt::KeyboardModifiers modifiers;
    };
    static const Special specials[] = {
        {Qt::Key_Backspace, "\b", Qt::NoModifier}, {Qt::Key_Return, "\r", Qt::NoModifier},
        {Qt::Key_Escape, "\x1b", Qt::NoModifier},  {Qt::Key_Tab, "\t", Qt::NoModifier},
        {Qt::Key_Delete, "", Qt::NoModifier},      {Qt::Key_Left, "", Qt::NoModifier},
        {Qt::Key_End, "", Qt::NoModifier},         {Qt::Key_A, "\x01", Qt::ControlModifier},
        {Qt::Key_Z, "\x1a", Qt::ControlModifier},
    };
    // Covers U+0E01 to U+0E5B with both ends included: the difference is 90, so roll(91) gives 0
    // to 90. The few unassigned points in the Thai block are drawn as well.
    auto thai = [this] { return QChar(char16_t(0x0E01 + roll(0x0E5B - 0x0E01 + 1))); };

    // Two draws in five type a Latin or numeric character, and one each goes to a single Thai
    // character, a Thai word committed in one piece, and a special key.
    switch (roll(5)) {
    case 0:
    case 1: {
        const QChar c = roll(2) ? pick(QList<QChar>(latin.begin(), latin.end()))
                                : pick(QList<QChar>(numeric.begin(), numeric.end()));
        // Qt's key codes for letters are those of the capitals, so "a" is sent as Key_A while the
        // text stays "a". Digits and signs are unchanged by toUpper().
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
        break;
    }
    case 2:
        typeText(box, QString(thai()));
        break;
    case 3: {
        QString word;
        // One to four characters, since roll(4) is 0 to 3.
        for (int i = 1 + roll(4); i > 0; --i)
            word += thai();
        commitText(box, word);
        break;
    }
    case 4: {
        const Special &special = specials[roll(std::size(specials))];
        QTest::sendKeyEvent(QTest::Click, box, special.key, QString::fromLatin1(special.text),
                            special.modifiers);
        break;
    }
    }
}

void TestRandomSession::typeIntoRandomBox()
{
    Form *window = randomWindow(false);
    if (!window)
        return;
    const QList<QWidget *> boxes = controlsOf(window, [](QWidget *w) {
        return qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
    });
    if (boxes.isEmpty())
        return;
    // A key can make the form hide or destroy the box while it is being typed into. The QPointer
    // and the loop's condition stop the typing then, after one to eight keys at most.
    QPointer<QWidget> box = pick(boxes);
    clickControl(box);
    m_log << QStringLiteral("type into %1.%2").arg(window->objectName(), box->objectName());
    for (int i = 1 + roll(8); i > 0 && box && box->isVisible(); --i)
        typeOneKey(box);
}

void TestRandomSession::openThroughMenu(bool everyForm)
{
    Form *menu = m_forms->window(MenuName);
    if (!menu)
        return;
    // The closing button is left out here too, so that opening every form does not close the menu
    // on the way.
    const QList<QWidget *> buttons = controlsOf(menu, [](QWidget *w) {
        return qobject_cast<QAbstractButton *>(w) && w->objectName() != MenuCloseButton;
    });
    if (everyForm) {
        for (QWidget *button : buttons)
            clickControl(button);
    } else if (!buttons.isEmpty()) {
        clickControl(pick(buttons));
    }
}

void TestRandomSession::closeRandomWindow()
{
    if (Form *window = randomWindow(false)) {
        m_log << QStringLiteral("close %1").arg(window->objectName());
        window->close();
    }
}

void TestRandomSession::settle()
{
    // Objects given to deleteLater() are destroyed first and explicitly, because processEvents()
    // alone may leave them waiting. The checks then see closed windows as really gone. The second
    // call runs what is still queued, such as the dismissal of a box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Returns an empty string when every rule holds, otherwise a description of the first one found
// broken. Recorded faults come first, as they tell more than their effects on the windows.
QString TestRandomSession::checkInvariants()
{
    if (!faults.isEmpty())
        return faults.join(u'\n');

    QList<Form *> open;
    for (const QString &name : m_forms->names()) {
        // Windows are counted among the application's top-level widgets and not through the
        // registry, which gives out one window for a name and could not reveal a second.
        int shown = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<Form *>(top) && top->objectName() == name && top->isVisible())
                ++shown;
        if (shown > 1)
            return QStringLiteral("%1 windows of %2").arg(shown).arg(name);
        Form *window = m_forms->window(name);
        if (shown == 1 && !window)
            return name + QStringLiteral(" is shown but the registry counts it closed");
        if (window)
            open << window;
    }

    // A window the registry no longer holds has been closed: forget it, so
    // that a new window at the same address is met afresh.
    for (auto it = m_seen.begin(); it != m_seen.end();)
        it = open.contains(it->first) ? std::next(it) : m_seen.erase(it);
    for (Form *window : open) {
        auto [it, isNew] = m_seen.try_emplace(window);
        Snapshot &snapshot = it->second;
        // A window met for the first time is only recorded; there is nothing to compare it with
        // until the next step.
        if (isNew) {
            for (QObject *child : window->findChildren<QObject *>())
                if (isControl(child)) {
                    snapshot.controls << child;
                    snapshot.names << child->objectName();
                }
            continue;
        }
        // A control must still exist, and a search for its name must lead to the same object. This
        // catches a control that was deleted, renamed, moved out of the window or replaced by
        // another of the same name.
        for (qsizetype i = 0; i < snapshot.controls.size(); ++i)
            if (!snapshot.controls[i] ||
                window->findChild<QObject *>(snapshot.names[i]) != snapshot.controls[i])
                return QStringLiteral("%1 lost its control %2")
                    .arg(window->objectName(), snapshot.names[i]);
    }

    if (!open.isEmpty() && m_lastWindowClosed)
        return QStringLiteral("the program ended while a window was open");
    return {};
}

void TestRandomSession::session()
{
    // The default seed is fixed and not taken from the clock, so an ordinary run makes the same
    // draws each time.
    const quint32 seed = qEnvironmentVariableIsSet("THAI_SESSION_SEED")
                             ? qEnvironmentVariableIntValue("THAI_SESSION_SEED")
                             : 20240611;
    const int steps = qEnvironmentVariableIsSet("THAI_SESSION_STEPS")
                          ? qEnvironmentVariableIntValue("THAI_SESSION_STEPS")
                          : 20000;
    m_random.seed(seed);

    openForm(MenuName);
    openThroughMenu(true);
    settle();
    // The menu counts among the registry's names, so equal sizes mean that its buttons opened
    // every other form.
    QCOMPARE(openWindows().size(), m_forms->names().size());

    for (int step = 0; step < steps; ++step) {
        // Out of 100 draws, 0 to 44 click, 45 to 84 type, 85 to 92 open a form and 93 to 99 close
        // one. Over the default 20000 steps that is about 9000, 8000, 1600 and 1400.
        const int choice = roll(100);
        if (choice < 45)
            clickRandomControl();
        else if (choice < 85)
            typeIntoRandomBox();
        else if (choice < 93)
            openThroughMenu(false);
        else
            closeRandomWindow();
        // Pending deletions and events are worked off before the check, so that it judges a
        // settled state and not one halfway through closing.
        settle();
        const QString broken = checkInvariants();
        if (!broken.isEmpty()) {
            // The seed and the step are what a repeat of the session needs; the last twenty
            // actions show what led up to the failure.
            qWarning().noquote() << "seed" << seed << "step" << step << "last actions:\n"
                                 << m_log.mid(m_log.size() - 20).join(u'\n');
            QFAIL(qPrintable(broken));
        }
        // Keeps a long session's log short: at 1001 entries the first 981 go, leaving the twenty
        // that a report would print.
        if (m_log.size() > 1000)
            m_log.remove(0, m_log.size() - 20);
    }

    // Closing every sample window leaves the menu, and the program, running.
    for (Form *window : openWindows())
        if (window->objectName() != MenuName)
            window->close();
    settle();
    QCOMPARE(checkInvariants(), QString());
    QVERIFY(m_forms->window(MenuName));
    // Checked just before the menu closes, so that the signal found below can only have come from
    // the menu's own closing.
    QVERIFY(!m_lastWindowClosed);

    m_forms->window(MenuName)->close();
    settle();
    QVERIFY(openWindows().isEmpty());
    QVERIFY(m_lastWindowClosed);
    qInfo("seed %u, %d steps, %d message boxes, %d of them error boxes", seed, steps,
          m_dismisser.boxes, m_dismisser.errorBoxes);
}

// The session runs inside the application's event loop, as the program
// does, so that Qt ends the loop exactly when it would end the program.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fonts are measured at 96 dots per inch whatever the screen, so the controls do not change
    // size from one machine to another.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomSession test;
    // Starts as a failure, so that a loop ending before the test has run is not taken for success.
    int result = 1;
    // A timer of no delay fires once exec() is running, which puts the whole session inside that
    // loop.
    QTimer::singleShot(0, &app, [&] {
        result = QTest::qExec(&test, argc, argv);
        // Ends the loop when the test fails with windows still open; otherwise the closing of the
        // last one has already asked for it.
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}
#include "tst_randomsession.moc"
