#pragma once

#include "handlerrun.h"
#include "windowreading.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QTimer;

// What the sample's handlers did while its lesson is open, a line for each
// run as it ends, after the time it ended: the event, the handler and what
// it did. A timer's ticks fold into one line that counts them, so that a
// clock does not bury the rest. The lesson opens with it empty.
//
// A run is only noted as it ends; a moment later the pane takes in all that
// ran since, tells the lesson of each run in turn, and writes and shows
// what is new at once. A sample's handler so costs next to nothing more
// with its lesson open, however quickly they come, and what the lesson
// does with each run is done together, while its data is at hand.
class TracePane : public QWidget
{
public:
    TracePane(WindowReading reading, QWidget *parent);

    // As many lines as a learner scrolls back through; older ones go.
    static constexpr int MostLines = 200;
    // What a screen reader is told of the lines new since the last showing:
    // the last few, as more would only keep it talking far behind.
    static constexpr int MostSaid = 3;
    // Soon enough to be seen as the run's own; seldom enough that a flurry
    // of runs lays the list out and paints it once. Showing takes at most
    // a four-hundredth of the time, as a longer showing waits longer for
    // the next: after a line or two, the least; after the two hundred new
    // lines of a flurry, about half a second. Taking the runs in is not
    // counted, as it grows with the runs and would put the next showing off
    // further the more came.
    static constexpr int ShowMilliseconds = 100;
    static constexpr int ShowingShare = 400;

    enum class Shown
    {
        Not,     // paused
        Folded,  // a tick of the timer of the last line
        NewLine, // a line of its own
    };
    void add(HandlerRun run);
    // Takes in and shows at once what add() noted.
    void flush();
    // Takes in what add() noted without showing it, as the lesson closes.
    void takeIn();
    // The last line's text, without its time and count: what a new line
    // says to a screen reader.
    QString lastLine() const;

    QListWidget *list() const { return m_list; }
    // Checked, it leaves out what runs until it is unchecked again.
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *clearButton() const { return m_clear; }

    // Told of each run as it is taken in, in the order they ran, paused or
    // not, and how the trace took it.
    void onTaken(std::function<void(const HandlerRun &run, Shown shown)> taken)
    {
        m_taken = std::move(taken);
    }
    // Told the control and the signal of the line chosen in the list.
    void onChosen(std::function<void(const QString &control, const QString &signal)> chosen)
    {
        m_chosen = std::move(chosen);
    }
    // Told, as the list shows them, the new lines' texts, and the control
    // and signal of the last run.
    void onShown(std::function<void(const QStringList &newLines, const QString &control,
                                    const QString &signal)>
                     shown)
    {
        m_shown = std::move(shown);
    }

private:
    struct Ran
    {
        HandlerRun run;
        qint64 time; // when it ended, in milliseconds since the epoch
        bool traced; // ran while the trace was not paused
    };
    Shown take(const HandlerRun &run, qint64 time);
    struct Line
    {
        HandlerRun run; // the last, for a timer's ticks
        qint64 time;    // when it ran, in milliseconds since the epoch
        int count = 1;
        QString text; // without the time and count; empty until written
    };
    const QString &text(Line &line) const;
    // With the time as it is offsetFromUtc seconds east of UTC.
    QString shownText(Line &line, int offsetFromUtc) const;
    void clear();
    void lineChosen();
    qsizetype lineCount() const { return qsizetype(m_lines.size()); }

    WindowReading m_reading;
    QListWidget *m_list;
    QPushButton *m_pause;
    QPushButton *m_clear;
    QTimer *m_showing;
    std::vector<Ran> m_ran; // noted since the last showing
    // What the list shows once it is flushed; the oldest go from the front.
    mutable std::deque<Line> m_lines;
    int m_dropped = 0;            // lines gone from the front since the list last showed
    qsizetype m_changedFrom = -1; // the first line the list shows out of date
    qsizetype m_unsaid = 0;       // the last lines, new since then
    std::function<void(const HandlerRun &, Shown)> m_taken;
    std::function<void(const QString &, const QString &)> m_chosen;
    std::function<void(const QStringList &, const QString &, const QString &)> m_shown;
};
