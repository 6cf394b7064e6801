#include "tracepane.h"

#include "hintinglist.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"
#include "traceline.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum LineRole
{
    ControlRole = Qt::UserRole,
    SignalRole,
};

const QString Timeout = QStringLiteral("timeout");

} // namespace

TracePane::TracePane(WindowReading reading, QWidget *parent)
    : QWidget(parent), m_reading(std::move(reading))
{
    m_list = new HintingList(
        QStringLiteral("ลองคลิกหรือพิมพ์ในหน้าต่างตัวอย่าง ตัวจัดการเหตุการณ์ที่ทำงานจะแสดงที่นี่"), this);
    // A line wraps rather than lose what the handler changed at the edge.
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new StaticTextDelegate(m_list));
    m_list->setAccessibleName(QStringLiteral("เหตุการณ์"));
    auto *heading = new StaticTextLabel(QStringLiteral("เหตุการณ์"), this);
    heading->setBuddy(m_list);
    m_pause = new QPushButton(QStringLiteral("หยุดชั่วคราว"), this);
    m_pause->setCheckable(true);
    m_clear = new QPushButton(QStringLiteral("ล้าง"), this);
    m_clear->setAccessibleName(QStringLiteral("ล้างเหตุการณ์"));

    auto *top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(m_pause);
    top->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    setTabOrder(m_list, m_pause);
    setTabOrder(m_pause, m_clear);

    m_showing = new QTimer(this);
    m_showing->setSingleShot(true);
    m_showing->setInterval(ShowMilliseconds);
    connect(m_showing, &QTimer::timeout, this, [this] { flush(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { clear(); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { lineChosen(); });
}

void TracePane::add(HandlerRun run)
{
    // Noted in UTC: the showing works out the local time.
    m_ran.push_back({std::move(run), QDateTime::currentMSecsSinceEpoch(), !m_pause->isChecked()});
    if (!m_showing->isActive())
        m_showing->start();
}

void TracePane::takeIn()
{
    // Taken out first: a run noted while the lesson is told of these waits
    // for the next showing. The store goes back as large as it grew, so
    // that noting a run seldom allocates.
    std::vector<Ran> taking;
    taking.swap(m_ran);
    for (const Ran &ran : taking) {
        const Shown shown = ran.traced ? take(ran.run, ran.time) : Shown::Not;
        if (m_taken)
            m_taken(ran.run, shown);
    }
    taking.clear();
    if (m_ran.empty())
        m_ran.swap(taking);
}

TracePane::Shown TracePane::take(const HandlerRun &run, qint64 time)
{
    if (!m_lines.empty() && run.signal == Timeout && m_lines.back().run.signal == Timeout &&
        m_lines.back().run.control == run.control) {
        Line &last = m_lines.back();
        ++last.count;
        last.run = run;
        last.time = time;
        last.text.clear();
        if (m_changedFrom < 0)
            m_changedFrom = lineCount() - 1;
        return Shown::Folded;
    }
    m_lines.push_back({run, time});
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

// The list's items follow the lines: those gone from the front go, the
// ones changed since are written again, the new ones added.
void TracePane::flush()
{
    m_showing->stop();
    takeIn();
    if (m_changedFrom < 0 && m_dropped == 0)
        return;
    QElapsedTimer showing;
    showing.start();
    const QScrollBar *scroll = m_list->verticalScrollBar();
    // The newest line comes on view unless the learner has scrolled back.
    const bool following = scroll->value() == scroll->maximum();
    for (int gone = qMin(m_dropped, m_list->count()); gone > 0; --gone)
        delete m_list->takeItem(0);
    m_dropped = 0;
    // The local time is worked out once a showing, as its offset from UTC:
    // the C library reads the time zone's file for each local time it gives.
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    for (qsizetype i = qMax<qsizetype>(0, m_changedFrom); i < lineCount(); ++i) {
        Line &line = m_lines[std::size_t(i)];
        QListWidgetItem *item = i < m_list->count() ? m_list->item(int(i)) : nullptr;
        if (!item) {
            item = new QListWidgetItem;
            item->setData(ControlRole, line.run.control);
            item->setData(SignalRole, line.run.signal);
            m_list->addItem(item);
        }
        item->setText(shownText(line, offset));
    }
    m_changedFrom = -1;
    // Laid out now rather than when the list next paints, so that the time
    // the showing takes, which sets the wait for the next one, counts it.
    m_list->doItemsLayout();
    if (following && m_list->count() > 0)
        m_list->scrollToItem(m_list->item(m_list->count() - 1));
    QStringList said;
    for (qsizetype i = lineCount() - m_unsaid; i < lineCount(); ++i)
        said << text(m_lines[std::size_t(i)]);
    m_unsaid = 0;
    if (m_shown && !m_lines.empty())
        m_shown(said, m_lines.back().run.control, m_lines.back().run.signal);
    // In nanoseconds: a showing of 1.9 ms counted as 1 had waited too little.
    m_showing->setInterval(
        int(qMax<qint64>(ShowMilliseconds, showing.nsecsElapsed() * ShowingShare / 1'000'000)));
}

QString TracePane::lastLine() const
{
    return m_lines.empty() ? QString() : text(m_lines.back());
}

const QString &TracePane::text(Line &line) const
{
    if (line.text.isEmpty())
        line.text = traceLine(line.run, m_reading);
    return line.text;
}

QString TracePane::shownText(Line &line, int offsetFromUtc) const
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

// What ran before the click is shown, and told to the lesson, first.
void TracePane::clear()
{
    flush();
    m_lines.clear();
    m_unsaid = 0;
    m_dropped = 0;
    m_changedFrom = -1;
    m_list->clear();
}

void TracePane::lineChosen()
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    if (chosen.isEmpty() || !m_chosen)
        return;
    m_chosen(chosen.first()->data(ControlRole).toString(),
             chosen.first()->data(SignalRole).toString());
}
