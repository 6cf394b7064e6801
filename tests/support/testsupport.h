#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class Form;
class FormRegistry;
class QAbstractButton;
class QLabel;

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
QList<ShownBox> dismissBoxes(const std::function<void()> &action);

// A registry of the program's own twelve forms, as the program starts with.
std::unique_ptr<FormRegistry> programForms();

// Opens the form through the current registry and waits until it is shown.
Form *openForm(const QString &name);

// Opens the menu, clicks the button and returns the window the form then
// has, or nullptr.
Form *openedFromMenu(FormRegistry &forms, const char *button, const QString &form);

// Presses Tab that many times from the focused control and returns the
// names of the controls the focus visits: an editable combo box for its text
// field, the window itself where no control takes the focus.
QStringList tabWalk(QWidget *window, int presses);

// The control of the window with that object name; fails the test when
// there is none.
template <typename T>
T *control(const QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromUtf8(name));
    if (!child)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return child;
}

// Runs the action inside the application's own event loop, as the program
// runs its handlers, and tells whether the program ended after it.
bool programEndsAfter(const std::function<void()> &action);

// Types each character as a key press carrying it (Thai included).
void typeText(QWidget *widget, const QString &text);
// Commits the text whole, as an input method does.
void commitText(QWidget *widget, const QString &text);
// Clicks a check box or option button on its indicator and caption.
void clickCheckable(QAbstractButton *button);
// Clicks a button with the left mouse button.
void click(QWidget *widget);

// Whether the label shows its whole text: its text's ink inside the label
// is as large as that of the same text drawn in the label's drawn font with
// room to spare, give or take a pixel of antialiasing.
bool showsWholeText(QLabel *label);
