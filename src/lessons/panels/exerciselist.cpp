#include "exerciselist.h"

#include "exerciseprogress.h"
#include "lessonhost.h"
#include "statictextlabel.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// A property by its Qt name, a part of the font by font.bold and the like.
QString liveValue(const QObject *object, const QString &property)
{
    if (property.startsWith(u"font.")) {
        const QFont font = object->property("font").value<QFont>();
        const QString part = property.mid(5);
        if (part == u"bold")
            return QVariant(font.bold()).toString();
        if (part == u"italic")
            return QVariant(font.italic()).toString();
        if (part == u"pointSize")
            return QVariant(font.pointSizeF()).toString();
        return {};
    }
    const QVariant value = object->property(property.toUtf8().constData());
    return value.isValid() ? value.toString() : QString();
}

bool matches(const QString &value, const ExerciseCondition &condition)
{
    switch (condition.match) {
    case ValueMatch::Equal:
        return value == condition.value;
    case ValueMatch::Contains:
        return value.contains(condition.value);
    case ValueMatch::Any:
        return true;
    }
    return false;
}

const QString DoneSaying = QStringLiteral("ทำแบบฝึกหัดแล้ว: ");

} // namespace

ExerciseList::ExerciseList(const QString &form, QList<Exercise> exercises, const LessonHost &host,
                           QWidget *parent)
    : QWidget(parent), m_form(form), m_exercises(std::move(exercises)), m_host(host)
{
    m_list = new QListWidget(this);
    m_list->setAccessibleName(QStringLiteral("แบบฝึกหัด"));
    m_list->setWordWrap(true);
    auto *heading = new StaticTextLabel(QStringLiteral("แบบฝึกหัด"), this);
    heading->setBuddy(m_list);
    m_restart = new QPushButton(QStringLiteral("เริ่มใหม่"), this);
    m_restart->setAccessibleDescription(QStringLiteral("ล้างเครื่องหมายของแบบฝึกหัดที่ทำแล้ว"));
    connect(m_restart, &QPushButton::clicked, this, &ExerciseList::restart);

    const QSet<QString> &done = doneExercises(m_form);
    for (const Exercise &exercise : m_exercises) {
        auto *item = new QListWidgetItem(exercise.task, m_list);
        // Not user-checkable: only doing the task ticks it, but the check
        // state is there for the eye and for screen readers alike.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_done << done.contains(exercise.task);
        item->setCheckState(m_done.last() ? Qt::Checked : Qt::Unchecked);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_restart, 0, Qt::AlignLeft);
    setTabOrder(m_list, m_restart);
}

bool ExerciseList::isDone(int index) const
{
    return index >= 0 && index < m_done.size() && m_done[index];
}

void ExerciseList::noteRun(const HandlerRun &run)
{
    for (const ControlChange &change : run.changes)
        m_left.insert({change.control, change.property}, change.value);
    for (const PlatformCall &call : run.calls)
        if (!m_calls.contains(call))
            m_calls << call;
    recheck();
}

void ExerciseList::noteHandlerChosen(const QString &function)
{
    m_chosen.insert(function);
    recheck();
}

bool ExerciseList::holds(const ExerciseCondition &condition) const
{
    switch (condition.kind) {
    case ConditionKind::LeftByHandler: {
        const auto left = m_left.constFind({condition.control, condition.property});
        return left != m_left.cend() && matches(*left, condition);
    }
    case ConditionKind::Live: {
        const QObject *control = m_host.sample(m_form).controlObject(condition.control);
        return control && matches(liveValue(control, condition.property), condition);
    }
    case ConditionKind::Called:
        return std::any_of(m_calls.cbegin(), m_calls.cend(), [&](const PlatformCall &call) {
            return call.function == condition.property && matches(call.argument, condition);
        });
    case ConditionKind::Chosen:
        return m_chosen.contains(condition.value);
    }
    return false;
}

void ExerciseList::recheck()
{
    for (int i = 0; i < m_exercises.size(); ++i) {
        const Exercise &exercise = m_exercises[i];
        if (isDone(i) || !exercise.fault.isEmpty() || exercise.conditions.isEmpty())
            continue;
        const bool met = std::all_of(exercise.conditions.cbegin(), exercise.conditions.cend(),
                                     [this](const ExerciseCondition &c) { return holds(c); });
        if (!met)
            continue;
        doneExercises(m_form).insert(exercise.task);
        showDone(i);
    }
}

void ExerciseList::showDone(int index)
{
    m_done[index] = true;
    m_list->item(index)->setCheckState(Qt::Checked);
    const QString text = DoneSaying + m_exercises[index].task;
    if (said)
        said(text);
    else
        m_host.announce(window(), text);
}

void ExerciseList::restart()
{
    doneExercises(m_form).clear();
    m_left.clear();
    m_chosen.clear();
    m_calls.clear();
    m_done.fill(false);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Unchecked);
}
