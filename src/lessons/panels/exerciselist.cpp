#include "exerciselist.h"

#include "exercisetracker.h"
#include "lesson.h"
#include "statictextlabel.h"

#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

ExerciseList::ExerciseList(Lesson &lesson, QWidget *parent) : QWidget(parent)
{
    ExerciseTracker *tracker = lesson.exercises();
    m_list = new QListView(this);
    m_list->setAccessibleName(QStringLiteral("แบบฝึกหัด"));
    m_list->setWordWrap(true);
    m_list->setModel(tracker);
    auto *heading = new StaticTextLabel(QStringLiteral("แบบฝึกหัด"), this);
    heading->setBuddy(m_list);
    // Not "เริ่มใหม่": three samples have a button of that caption, which a
    // learner told to press it might take this one for.
    m_restart = new QPushButton(QStringLiteral("ล้างเครื่องหมาย"), this);
    m_restart->setAccessibleDescription(QStringLiteral("ล้างเครื่องหมายของแบบฝึกหัดที่ทำแล้ว"));
    connect(m_restart, &QPushButton::clicked, tracker, &ExerciseTracker::restart);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_restart, 0, Qt::AlignLeft);
    setTabOrder(m_list, m_restart);
}
