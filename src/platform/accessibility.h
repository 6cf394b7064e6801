#pragma once

#include <QWidget>

// What screen readers are told beyond what Qt tells them: each window is a
// window named by its title, the focus that a handler moves to a box it has
// just emptied is heard, and results are announced. Installed once, with
// the toolkit.
void installAccessibility();

// Speaks a text through the screen reader once, as a notification: Orca
// speaks no change of a label's text, but it does speak a notification
// that is shown. A hidden child of the window, one pixel large, that draws
// nothing and takes no clicks.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    void announce(const QString &text);
};
