#include "controlspanel.h"

#include "controlpicker.h"
#include "controlsmodel.h"
#include "lesson.h"
#include "lessonhost.h"
#include "outline.h"
#include "projectdialog.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"

#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QKeySequence PickKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

} // namespace

ControlsPanel::ControlsPanel(Lesson &lesson, QWidget *parent) : QWidget(parent), m_lesson(lesson)
{
    // A control found by its look on the sample, rather than by its name.
    QStringList names;
    for (const TableRow &row : m_lesson.reading().rows)
        names << row.control;
    m_picker = new ControlPicker(m_lesson.source().form, names, m_lesson.host(), this);
    m_pickButton = new QPushButton(QStringLiteral("เลือกจากหน้าต่าง"), this);
    m_pickButton->setCheckable(true);
    m_pickButton->setShortcut(PickKey);
    const QString pickHelp =
        QStringLiteral("คลิกตัวควบคุมบนหน้าต่างเพื่อเลือกในบทเรียน กด Esc เพื่อยกเลิก (%1)")
            .arg(PickKey.toString(QKeySequence::NativeText));
    m_pickButton->setToolTip(pickHelp);
    m_pickButton->setAccessibleDescription(pickHelp);

    // Every entry is one line in one font, so the list measures one entry
    // for all of them.
    m_list = new QListView(this);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new StaticTextDelegate(m_list));
    m_list->setAccessibleName(QStringLiteral("ตัวควบคุมในหน้าต่าง"));
    m_list->setModel(m_lesson.controls());
    m_list->setSelectionModel(m_lesson.controlSelection());
    auto *heading = new StaticTextLabel(QStringLiteral("ตัวควบคุม"), this);
    heading->setBuddy(m_list);

    // The sample taken home as a project of the learner's own, with the
    // changes tried on its rows.
    m_saveButton = new QPushButton(QStringLiteral("บันทึกเป็นโปรเจกต์…"), this);
    m_saveButton->setShortcut(QKeySequence::Save);
    const QString saveHelp =
        QStringLiteral("เขียนโค้ดของหน้าต่างนี้ลงในโฟลเดอร์ของตัวเอง เพื่อสร้างและแก้ต่อ (%1)")
            .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));
    m_saveButton->setToolTip(saveHelp);
    m_saveButton->setAccessibleDescription(saveHelp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pickButton);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_saveButton);
    setTabOrder(m_pickButton, m_list);
    setTabOrder(m_list, m_saveButton);

    connect(m_pickButton, &QPushButton::toggled, this, &ControlsPanel::startOrCancelPick);
    connect(m_picker, &ControlPicker::picked, this, &ControlsPanel::pickChosen);
    connect(m_picker, &ControlPicker::ended, this, [this] { m_pickButton->setChecked(false); });
    // The control chosen when the lesson opened is chosen again by a click,
    // which brings its row on view and outlines it as any choice does.
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { m_lesson.chooseControl(index.row()); });
    connect(&m_lesson, &Lesson::controlChosen, this, [this](int index) {
        const LessonSource &source = m_lesson.source();
        if (QWidget *widget =
                m_lesson.host().sample(source.form).control(source.reading.rows[index].control))
            outlineControl(widget);
    });
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        // With Ctrl+S the focus stays in the field the learner typed into.
        m_lesson.takeTyping();
        saveProjectFromLesson(window(), m_lesson.source(), m_lesson.editedCpp());
    });
}

void ControlsPanel::startOrCancelPick(bool on)
{
    if (!on) {
        m_picker->cancel();
        return;
    }
    m_picker->start();
    if (m_picker->isPicking())
        m_lesson.host().announce(window(), QStringLiteral("คลิกตัวควบคุมบนหน้าต่าง %1 กด Esc เพื่อยกเลิก")
                                               .arg(m_lesson.reading().windowName));
}

// The control clicked on the sample is chosen as if from the list.
void ControlsPanel::pickChosen(const QString &control)
{
    m_lesson.chooseControl(m_lesson.controls()->rowOf(control));
    emit picked();
}
