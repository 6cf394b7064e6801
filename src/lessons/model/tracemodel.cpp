#include "tracemodel.h"

#include "traceline.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTime>
#include <QTimer>

namespace {

const QString Timeout = QStringLiteral("timeout");
// Before each line of the learner's program, which runs code the sample's
// window does not.
const QString EditedCodeMark = QStringLiteral("(โค้ดที่แก้) ");

} // namespace

TraceModel::TraceModel(WindowReading reading, WindowReading twin, QObject *parent)
    : QAbstractListModel(parent), m_reading(std::move(reading)), m_twin(std::move(twin))
{
    m_showing = new QTimer(this);
    m_showing->setSingleShot(true);
    m_showing->setInterval(ShowMilliseconds);
    connect(m_showing, &QTimer::timeout, this, &TraceModel::flush);
}

int TraceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TraceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case ControlRole:
        return row.control;
    case SignalRole:
        return row.signal;
    default:
        return {};
    }
}

void TraceModel::add(HandlerRun run, Origin origin)
{
    // Noted in UTC: the showing works out the local time.
    m_ran.push_back({std::move(run), QDateTime::currentMSecsSinceEpoch(), !m_paused, origin});
    if (!m_showing->isActive())
        m_showing->start();
}

void TraceModel::setEditedReading(WindowReading reading)
{
    m_editedReading = std::move(reading);
}

void TraceModel::setPaused(bool paused)
{
    m_paused = paused;
}

void TraceModel::takeIn()
{
    // Taken out first: a run noted while the lesson is told of these waits
    // for the next showing. The store goes back as large as it grew, so
    // that noting a run seldom allocates.
    std::vector<Ran> taking;
    taking.swap(m_ran);
    for (const Ran &ran : taking)
        emit runTaken(ran.run, ran.traced ? take(ran.run, ran.time, ran.origin) : Shown::Not,
                      ran.origin);
    taking.clear();
    if (m_ran.empty())
        m_ran.swap(taking);
}

TraceModel::Shown TraceModel::take(const HandlerRun &run, qint64 time, Origin origin)
{
    if (!m_lines.empty() && run.signal == Timeout && m_lines.back().run.signal == Timeout &&
        m_lines.back().run.control == run.control && m_lines.back().origin == origin) {
        Line &last = m_lines.back();
        ++last.count;
        last.run = run;
        last.time = time;
        last.text.clear();
        if (m_changedFrom < 0)
            m_changedFrom = lineCount() - 1;
        return Shown::Folded;
    }
    m_lines.push_back({run, time, origin});
    if (m_changedFrom < 0)
        m_changedFrom = lineCount() - 1;
    m_unsaid = qMin<qsizetype>(m_unsaid + 1, MostSaid);
    if (lineCount() > MostLines) {
        m_lines.pop_front();
        ++m_dropped;
        m_changedFrom = qMax<qsizetype>(0, m_changedFrom - 1);
    }
    return Shown::NewLine;
}

// The rows follow the lines: those gone from the front go, the ones
// changed since are written again, the new ones added.
void TraceModel::flush()
{
    m_showing->stop();
    takeIn();
    if (m_changedFrom < 0 && m_dropped == 0)
        return;
    QElapsedTimer showing;
    showing.start();
    emit aboutToShow();
    const int gone = qMin(m_dropped, int(m_rows.size()));
    if (gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + gone);
        endRemoveRows();
    }
    m_dropped = 0;
    // The local time is worked out once a showing, as its offset from UTC:
    // the C library reads the time zone's file for each local time it gives.
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    const qsizetype from = qMax<qsizetype>(0, m_changedFrom);
    const qsizetype kept = qsizetype(m_rows.size());
    for (qsizetype i = from; i < qMin(kept, lineCount()); ++i)
        m_rows[std::size_t(i)].text = shownText(m_lines[std::size_t(i)], offset);
    if (from < qMin(kept, lineCount()))
        emit dataChanged(index(int(from)), index(int(qMin(kept, lineCount()) - 1)),
                         {Qt::DisplayRole});
    if (lineCount() > kept) {
        beginInsertRows({}, int(kept), int(lineCount() - 1));
        for (qsizetype i = kept; i < lineCount(); ++i) {
            Line &line = m_lines[std::size_t(i)];
            m_rows.push_back({shownText(line, offset), line.run.control, line.run.signal});
        }
        endInsertRows();
    }
    m_changedFrom = -1;
    QStringList said;
    for (qsizetype i = lineCount() - m_unsaid; i < lineCount(); ++i)
        said << text(m_lines[std::size_t(i)]);
    m_unsaid = 0;
    // Told while the time is counted, so that what the views do with the new
    // rows sets the wait for the next showing too.
    emit shown(said, m_lines.back().run.control, m_lines.back().run.signal);
    // In nanoseconds, so that the fraction of a millisecond counts too.
    m_showing->setInterval(
        int(qMax<qint64>(ShowMilliseconds, showing.nsecsElapsed() * ShowingShare / 1'000'000)));
}

QString TraceModel::lastLine() const
{
    return m_lines.empty() ? QString() : text(m_lines.back());
}

const QString &TraceModel::text(Line &line) const
{
    if (line.text.isEmpty())
        line.text =
            line.origin == Origin::EditedCode
                ? EditedCodeMark + traceLine(line.run, m_editedReading)
                : traceLine(line.run, m_reading, m_twin.places.isEmpty() ? nullptr : &m_twin);
    return line.text;
}

QString TraceModel::shownText(Line &line, int offsetFromUtc) const
{
    constexpr qint64 Day = 24 * 60 * 60 * 1000;
    const qint64 local = line.time + offsetFromUtc * qint64(1000);
    QString shown = QTime::fromMSecsSinceStartOfDay(int((local % Day + Day) % Day))
                        .toString(QStringLiteral("hh:mm:ss")) +
                    QStringLiteral("  ") + text(line);
    if (line.count > 1)
        shown += QStringLiteral(" (%1 ครั้ง)").arg(line.count);
    return shown;
}

void TraceModel::clear()
{
    flush();
    if (m_rows.empty() && m_lines.empty())
        return;
    beginResetModel();
    m_lines.clear();
    m_rows.clear();
    m_unsaid = 0;
    m_dropped = 0;
    m_changedFrom = -1;
    endResetModel();
}
