#pragma once

#include "handlerrun.h"
#include "windowreading.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the sample's handlers did while its lesson is open, a line for each
// run as it ends, after the time it ended: the event, the handler and what
// it did. A timer's ticks fold into one line that counts them, so that a
// clock does not bury the rest. The lesson opens with it empty.
class TracePane : public QWidget
{
public:
    TracePane(WindowReading reading, QWidget *parent);

    // As many lines as a learner scrolls back through; older ones go.
    static constexpr int MostLines = 200;

    enum class Shown
    {
        Not,     // paused
        Folded,  // a tick of the timer of the last line
        NewLine, // a line of its own
    };
    Shown add(const HandlerRun &run);
    // The last line's text, without its time and count: what a new line
    // says to a screen reader.
    QString lastLine() const;

    QListWidget *list() const { return m_list; }
    // Checked, it leaves out what runs until it is unchecked again.
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *clearButton() const { return m_clear; }

    // Told the control and the signal of the line chosen in the list.
    void onChosen(std::function<void(const QString &control, const QString &signal)> chosen)
    {
        m_chosen = std::move(chosen);
    }

private:
    void showLine(QListWidgetItem *item, const QString &time);
    void lineChosen();

    WindowReading m_reading;
    QListWidget *m_list;
    QPushButton *m_pause;
    QPushButton *m_clear;
    std::function<void(const QString &, const QString &)> m_chosen;
};
