#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

class Form;
class QAbstractButton;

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

// Opens the form through the current registry and waits until it is shown.
Form *openForm(const QString &name);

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
