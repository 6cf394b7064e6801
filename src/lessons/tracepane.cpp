/*
 * Turns handler runs into lines of a bounded trace and brings the list widget up to date in
 * batches. add() changes only m_lines and the notes of what changed, then starts a timer; flush()
 * carries those changes to the list and reports the new texts through m_shown. Line i and list
 * item i match after a flush, and m_dropped and m_changedFrom hold what is needed to restore that
 * match. clear() empties both sides together.
 */
#include "tracepane.h"

#include "hintinglist.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"
#include "traceline.h"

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
    // A view does not own its delegate; the list as parent deletes it.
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

TracePane::Shown TracePane::add(const HandlerRun &run)
{
    if (m_pause->isChecked())
        return Shown::Not;
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const QString text = traceLine(run, m_reading);
    m_lastRun = run;
    // A running timer is not restarted, so steady runs cannot keep putting the flush off.
    if (!m_showing->isActive())
        m_showing->start();
    // Only ticks in a row from one control fold: ticks of A, A, B, A make three lines.
    if (!m_lines.isEmpty() && run.signal == Timeout && m_lines.last().signal == Timeout &&
        m_lines.last().control == run.control) {
        Line &last = m_lines.last();
        ++last.count;
        last.text = text;
        last.time = time;
        if (m_changedFrom < 0)
            m_changedFrom = m_lines.size() - 1;
        return Shown::Folded;
    }
    m_lines.append({run.control, run.signal, text, time});
    if (m_changedFrom < 0)
        m_changedFrom = m_lines.size() - 1;
    m_unsaid.append(text);
    if (m_lines.size() > MostLines) {
        m_lines.removeFirst();
        ++m_dropped;
        // Indices move down by one with the front line gone. With 200 lines held, a new one goes
        // in at index 200, then stands at 199, and m_changedFrom follows it.
        m_changedFrom = qMax<qsizetype>(0, m_changedFrom - 1);
    }
    if (m_unsaid.size() > MostLines)
        m_unsaid.removeFirst();
    return Shown::NewLine;
}

// The list's items follow the lines: those gone from the front go, the
// ones changed since are written again, the new ones added.
void TracePane::flush()
{
    m_showing->stop();
    if (m_changedFrom < 0 && m_dropped == 0)
        return;
    const QScrollBar *scroll = m_list->verticalScrollBar();
    // The newest line comes on view unless the learner has scrolled back.
    const bool following = scroll->value() == scroll->maximum();
    // Lines can come and go between two flushes without ever having an item, so m_dropped may
    // exceed the count. takeItem() hands the item over, hence the delete.
    for (int gone = qMin(m_dropped, m_list->count()); gone > 0; --gone)
        delete m_list->takeItem(0);
    m_dropped = 0;
    for (qsizetype i = qMax<qsizetype>(0, m_changedFrom); i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        // Only a fold changes a line that has an item, and its control and signal stay the same,
        // so the text alone is rewritten.
        QListWidgetItem *item = i < m_list->count() ? m_list->item(int(i)) : nullptr;
        if (!item) {
            item = new QListWidgetItem;
            item->setData(ControlRole, line.control);
            item->setData(SignalRole, line.signal);
            m_list->addItem(item);
        }
        item->setText(shownText(line));
    }
    m_changedFrom = -1;
    if (following && m_list->count() > 0)
        m_list->scrollToItem(m_list->item(m_list->count() - 1));
    // Emptied before the call, so that a run added from within it starts a fresh batch. It holds
    // no text when ticks were only folded.
    const QStringList said = std::exchange(m_unsaid, {});
    if (m_shown)
        m_shown(said, m_lastRun.control, m_lastRun.signal);
}

QString TracePane::lastLine() const
{
    return m_lines.isEmpty() ? QString() : m_lines.last().text;
}

QString TracePane::shownText(const Line &line) const
{
    QString text = line.time + QStringLiteral("  ") + line.text;
    if (line.count > 1)
        text += QStringLiteral(" (%1 ครั้ง)").arg(line.count);
    return text;
}

void TracePane::clear()
{
    m_showing->stop();
    m_lines.clear();
    m_unsaid.clear();
    m_dropped = 0;
    // A stale index would make flush() skip the new lines before it, as add() sets it only when
    // negative.
    m_changedFrom = -1;
    m_list->clear();
}

void TracePane::lineChosen()
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    // The selection also changes when it is emptied.
    if (chosen.isEmpty() || !m_chosen)
        return;
    m_chosen(chosen.first()->data(ControlRole).toString(),
             chosen.first()->data(SignalRole).toString());
}
