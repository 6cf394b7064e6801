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

// The window's labels and read-only boxes, where results show, in reading
// order. What a handler changed in them is announced once it has run.
class ResultAnnouncer
{
public:
    void watch(QWidget *window, const QList<QWidget *> &results);
    QStringList texts() const;
    // Announces the results whose text differs from before, but blanks.
    void announceChanges(const QStringList &before);

private:
    QWidget *m_window = nullptr;
    QList<QWidget *> m_results;
    Announcer *m_announcer = nullptr; // made at the first announcement
};
