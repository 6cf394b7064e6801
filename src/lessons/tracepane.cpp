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
#include <QVBoxLayout>

namespace {

enum LineRole
{
    ControlRole = Qt::UserRole,
    SignalRole,
    LineTextRole, // the line without its time and count
    CountRole,    // the runs it stands for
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

    connect(m_clear, &QPushButton::clicked, m_list, &QListWidget::clear);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { lineChosen(); });
}

TracePane::Shown TracePane::add(const HandlerRun &run)
{
    if (m_pause->isChecked())
        return Shown::Not;
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const QString line = traceLine(run, m_reading);
    QListWidgetItem *last = m_list->count() > 0 ? m_list->item(m_list->count() - 1) : nullptr;
    if (last && run.signal == Timeout && last->data(SignalRole).toString() == Timeout &&
        last->data(ControlRole).toString() == run.control) {
        last->setData(CountRole, last->data(CountRole).toInt() + 1);
        last->setData(LineTextRole, line);
        showLine(last, time);
        return Shown::Folded;
    }

    // The newest line comes on view unless the learner has scrolled back.
    const QScrollBar *scroll = m_list->verticalScrollBar();
    const bool following = scroll->value() == scroll->maximum();
    auto *item = new QListWidgetItem;
    item->setData(ControlRole, run.control);
    item->setData(SignalRole, run.signal);
    item->setData(LineTextRole, line);
    item->setData(CountRole, 1);
    showLine(item, time);
    m_list->addItem(item);
    while (m_list->count() > MostLines)
        delete m_list->takeItem(0);
    if (following)
        m_list->scrollToItem(item);
    return Shown::NewLine;
}

QString TracePane::lastLine() const
{
    return m_list->count() > 0 ? m_list->item(m_list->count() - 1)->data(LineTextRole).toString()
                               : QString();
}

void TracePane::showLine(QListWidgetItem *item, const QString &time)
{
    const int count = item->data(CountRole).toInt();
    QString text = time + QStringLiteral("  ") + item->data(LineTextRole).toString();
    if (count > 1)
        text += QStringLiteral(" (%1 ครั้ง)").arg(count);
    item->setText(text);
}

void TracePane::lineChosen()
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    if (chosen.isEmpty() || !m_chosen)
        return;
    m_chosen(chosen.first()->data(ControlRole).toString(),
             chosen.first()->data(SignalRole).toString());
}
