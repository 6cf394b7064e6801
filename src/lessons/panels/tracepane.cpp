/*
 * Shows a lesson's trace model as a list, with a pause and a clear button above it that act on the
 * model alone, and leads from a chosen line to its handler. The list keeps to its bottom across
 * two of the model's signals: aboutToShow notes in m_following whether it stood there, and shown
 * lays the list out and scrolls by that note.
 */
#include "tracepane.h"

#include "hintinglist.h"
#include "lesson.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TracePane::TracePane(Lesson &lesson, QWidget *parent)
    : QWidget(parent), m_lesson(lesson), m_model(lesson.trace())
{
    m_list = new HintingList(
        QStringLiteral("ลองคลิกหรือพิมพ์ในหน้าต่างตัวอย่าง ตัวจัดการเหตุการณ์ที่ทำงานจะแสดงที่นี่"), this);
    // A line wraps rather than lose what the handler changed at the edge.
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new StaticTextDelegate(m_list));
    m_list->setAccessibleName(QStringLiteral("เหตุการณ์"));
    m_list->setModel(m_model);
    auto *heading = new StaticTextLabel(QStringLiteral("เหตุการณ์"), this);
    heading->setBuddy(m_list);
    m_pause = new QPushButton(QStringLiteral("หยุดชั่วคราว"), this);
    m_pause->setCheckable(true);
    // Set before toggled is connected below, so that taking up the model's state does not send it
    // back.
    m_pause->setChecked(m_model->isPaused());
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

    connect(m_pause, &QPushButton::toggled, m_model, &TraceModel::setPaused);
    connect(m_clear, &QPushButton::clicked, m_model, &TraceModel::clear);
    // setModel gives the list its selection model, so this must come after it.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TracePane::lineChosen);
    connect(m_model, &TraceModel::aboutToShow, this, [this] {
        // At 40 of 40 the list follows, at 25 of 40 it stays; a list too short to scroll stands at
        // 0 of 0 and follows.
        const QScrollBar *scroll = m_list->verticalScrollBar();
        m_following = scroll->value() == scroll->maximum();
    });
    // Laid out now rather than when the list next paints, so that the time
    // the showing takes, which sets the wait for the next one, counts it.
    connect(m_model, &TraceModel::shown, this, [this] {
        m_list->doItemsLayout();
        if (m_following)
            m_list->scrollToBottom();
    });
}

void TracePane::lineChosen()
{
    const QModelIndexList chosen = m_list->selectionModel()->selectedIndexes();
    // Taking a selection away comes here too.
    if (chosen.isEmpty())
        return;
    m_lesson.showHandler(chosen.first().data(TraceModel::ControlRole).toString(),
                         chosen.first().data(TraceModel::SignalRole).toString());
}
