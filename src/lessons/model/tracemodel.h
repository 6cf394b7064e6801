#pragma once

#include "handlerrun.h"
#include "windowreading.h"

#include <QAbstractListModel>

#include <deque>
#include <vector>

class QTimer;

// What the sample's handlers did while its lesson is open, a line for each
// run as it ends, after the time it ended: the event, the handler and what
// it did. A timer's ticks fold into one line that counts them, so that a
// clock does not bury the rest. The lesson opens with it empty.
//
// A run is only noted as it ends; a moment later the model takes in all
// that ran since, tells of each run in turn, and shows what is new at once:
// a sample's handler so costs next to nothing more with its lesson open,
// however quickly they come.
class TraceModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ControlRole = Qt::UserRole,
        SignalRole,
    };

    // The twin's reading, of the window written in Qt alone, names its slot
    // beside each handler of the sample's own code.
    explicit TraceModel(WindowReading reading, WindowReading twin = {}, QObject *parent = nullptr);

    // As many lines as a learner scrolls back through; older ones go.
    static constexpr int MostLines = 200;
    // What a screen reader is told of the lines new since the last showing:
    // the last few, as more would only keep it talking far behind.
    static constexpr int MostSaid = 3;
    // Soon enough to be seen as the run's own; seldom enough that a flurry
    // of runs is shown once. A showing takes at most a four-hundredth of
    // the time, as a longer one waits longer for the next.
    static constexpr int ShowMilliseconds = 100;
    static constexpr int ShowingShare = 400;

    enum class Shown
    {
        Not,     // paused
        Folded,  // a tick of the timer of the last line
        NewLine, // a line of its own
    };

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Whose code ran: the collection's sample, or the learner's program
    // built from the edited code, whose lines say so.
    enum class Origin
    {
        Sample,
        EditedCode,
    };
    void add(HandlerRun run, Origin origin = Origin::Sample);
    // The reading of the edited text the learner's program was built from:
    // the lines of its runs name the handlers' lines there.
    void setEditedReading(WindowReading reading);
    // Takes in and shows at once what add() noted.
    void flush();
    // Takes in what add() noted without showing it, as the lesson closes.
    void takeIn();
    // What ran before is shown, and told, first.
    void clear();
    // While paused, what runs is left out.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    // The last line's text, without its time and count: what a new line
    // says to a screen reader.
    QString lastLine() const;

signals:
    // Each run as it is taken in, in the order they ran, paused or not, and
    // how the trace took it.
    void runTaken(const HandlerRun &run, TraceModel::Shown shown, TraceModel::Origin origin);
    // Before the rows change for a showing.
    void aboutToShow();
    // The new lines' texts, and the control and signal of the last run, once
    // the rows show them.
    void shown(const QStringList &newLines, const QString &control, const QString &signal);

private:
    struct Ran
    {
        HandlerRun run;
        qint64 time; // when it ended, in milliseconds since the epoch
        bool traced; // ran while the trace was not paused
        Origin origin;
    };
    Shown take(const HandlerRun &run, qint64 time, Origin origin);
    struct Line
    {
        HandlerRun run; // the last, for a timer's ticks
        qint64 time;    // when it ran, in milliseconds since the epoch
        Origin origin;
        int count = 1;
        QString text; // without the time and count; empty until written
    };
    const QString &text(Line &line) const;
    // With the time as it is offsetFromUtc seconds east of UTC.
    QString shownText(Line &line, int offsetFromUtc) const;
    qsizetype lineCount() const { return qsizetype(m_lines.size()); }

    WindowReading m_reading;
    WindowReading m_twin;
    WindowReading m_editedReading;
    bool m_paused = false;
    QTimer *m_showing;
    std::vector<Ran> m_ran; // noted since the last showing
    // What the rows show once it is flushed; the oldest go from the front.
    mutable std::deque<Line> m_lines;
    struct Row
    {
        QString text; // with its time and count
        QString control;
        QString signal;
    };
    std::deque<Row> m_rows;       // as the last showing left them
    int m_dropped = 0;            // lines gone from the front since the last showing
    qsizetype m_changedFrom = -1; // the first line the rows show out of date
    qsizetype m_unsaid = 0;       // the last lines, new since then
};
