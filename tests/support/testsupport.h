#pragma once

#include "form.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class FormRegistry;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QTimer;

// Data rows write their strings as u"12"_s, Qt's QString literal: clang-format
// keeps a row of those on one line, where it gives each plain string literal
// a line of its own.
using namespace Qt::StringLiterals;

// What one modal message box showed before the test dismissed it.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs the action and dismisses, with its first button, every message box
// that appears while it runs. Returns the boxes in the order they appeared.
// `whileOpen` runs inside each box's own event loop before it is dismissed,
// as what the program does while a box waits.
QList<ShownBox> dismissBoxes(const std::function<void()> &action,
                             const std::function<void()> &whileOpen = {});

// Makes the timer tick once, now, and waits for that tick: false when it
// did not come. The timer then stays stopped.
bool nextTick(QTimer *timer);

// A registry of the program's own forms, as the program starts with.
std::unique_ptr<FormRegistry> programForms();

// A sample window as src/samples.cmake lists it.
struct Sample
{
    QString form;   // its class's name
    QString folder; // under src/: demos or calculators
};

// The samples, in the order of the menu's buttons.
const QList<Sample> &samples();
// The sample of that form; fails the test when the list has none.
const Sample &sample(const QString &form);

// Opens the form through the current registry and waits until it is shown.
Form *openForm(const QString &name);

// Presses Tab that many times from the focused control and returns the
// names of the controls the focus visits: an editable combo box for its text
// field, the window itself where no control takes the focus.
QStringList tabWalk(QWidget *window, int presses);

// The control of the window with that object name; fails the test when
// there is none.
template <typename T>
T *control(const QWidget *window, const char *name)
{
    if (!window)
        qFatal("no window to find %s in", name);
    T *child = window->findChild<T *>(QString::fromUtf8(name));
    if (!child)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return child;
}

// The program's forms with one window open, as a test of that window starts.
// Each open() builds the forms afresh, so that nothing one test left open or
// typed reaches the next.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // Closes every window, builds the program's forms afresh and opens the
    // form's window; the test fails when the window does not become active.
    Form *open(const QString &form);
    // Closes the window, if it is still open, lets it be destroyed, and opens
    // the form afresh.
    Form *reopen();
    // Closes every window and forgets the forms.
    void close();

    // The window open() or reopen() opened, or nullptr once it has closed.
    Form *window() const { return m_window; }
    FormRegistry &forms() const { return *m_forms; }

    template <typename T>
    T *control(const char *name) const
    {
        return ::control<T>(m_window, name);
    }
    // The controls as the layout tables number them: Command1, Text1 (a
    // single-line box), Label1.
    QAbstractButton *button(int number) const;
    QLineEdit *textBox(int number) const;
    QLabel *label(int number) const;

private:
    Form *activated(Form *window);

    std::unique_ptr<FormRegistry> m_forms;
    QString m_form;
    QPointer<Form> m_window;
};

// A QtTest suite of the program's windows. Before each test function its
// fixture opens the suite's window, when the suite names one, and after it
// every window closes; a suite of several windows opens each in its tests.
class WindowSuite : public QObject
{
    Q_OBJECT

protected:
    explicit WindowSuite(const QString &form = {}) : m_form(form) {}

    QAbstractButton *button(int number) const { return fixture.button(number); }
    QLineEdit *textBox(int number) const { return fixture.textBox(number); }
    QLabel *label(int number) const { return fixture.label(number); }

    WindowFixture fixture;

private slots:
    void init();
    void cleanup();

private:
    QString m_form;
};

// A QtTest suite that opens the program's windows, lessons among them, in
// its tests: before each test function the program's forms are built afresh
// with no window open, and after it every window closes, lessons included,
// and any tooltip one of them showed goes.
class ProgramSuite : public QObject
{
    Q_OBJECT

protected:
    ProgramSuite();
    ~ProgramSuite() override;

    FormRegistry &forms() const { return *m_forms; }

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<FormRegistry> m_forms;
};

// A sample's file as the repository holds it, such as ("form8", ".cpp").
QString repositoryFile(const QString &form, const QString &suffix);

// The title of a sample's lesson window: "บทเรียน: " and the first line of
// the comment that opens its .cpp.
QString lessonTitle(const QString &form);

// Presses F1 where a learner's key goes in the window: its focused control.
void pressF1(QWidget *window);

// Closes every top-level window, lessons included, and deletes what that
// closing leaves to be deleted.
void closeEveryWindow();

// Programs this test starts end by their own signal or status under the
// sanitizers too, as a learner's program built without them does, instead
// of by the sanitizer's report of the crash.
void letChildrenEndUnsanitized();

// Runs the action inside the application's own event loop, as the program
// runs its handlers, and tells whether the program ended after it.
bool programEndsAfter(const std::function<void()> &action);

// Types each character as a key press carrying it (Thai included).
void typeText(QWidget *widget, const QString &text);
// Commits the text whole, as an input method does.
void commitText(QWidget *widget, const QString &text);
// Replaces the box's text as a learner does: focused, all selected, then
// the new text committed, or Backspace for none.
void retype(QLineEdit *box, const QString &text);
// Clicks a check box or option button on its indicator and caption.
void clickCheckable(QAbstractButton *button);
// Clicks a button with the left mouse button.
void click(QWidget *widget);

// A list view's entries: how many, the text and data of one, and a click
// on one, scrolled on view first.
int entryCount(const QAbstractItemView *list);
QString entryText(const QAbstractItemView *list, int row);
QVariant entryData(const QAbstractItemView *list, int row, int role);
void clickEntry(QAbstractItemView *list, int row);

// Whether the label shows its whole text: its text's ink inside the label
// is as large as that of the same text drawn in the label's drawn font with
// room to spare, give or take a pixel of antialiasing.
bool showsWholeText(QLabel *label);
