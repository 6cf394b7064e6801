#include "exercisetracker.h"

#include "controlproperty.h"
#include "lessonhost.h"

namespace {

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

ExerciseTracker::ExerciseTracker(const QString &form, QList<Exercise> exercises,
                                 QSet<QString> &done, const LessonHost &host, QObject *parent)
    : QAbstractListModel(parent), m_form(form), m_exercises(std::move(exercises)),
      m_doneTasks(done), m_host(host)
{
    for (const Exercise &exercise : m_exercises)
        m_done << m_doneTasks.contains(exercise.task);
}

int ExerciseTracker::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_exercises.size());
}

QVariant ExerciseTracker::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_exercises[index.row()].task;
    case Qt::CheckStateRole:
        return m_done[index.row()] ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

// Not checkable by the learner: only doing the task checks it, but the
// check state is there for the eye and for screen readers alike.
Qt::ItemFlags ExerciseTracker::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

bool ExerciseTracker::isDone(int index) const
{
    return index >= 0 && index < m_done.size() && m_done[index];
}

void ExerciseTracker::noteRun(const HandlerRun &run)
{
    for (const ControlChange &change : run.changes)
        m_left.insert({change.control, change.property}, change.value);
    for (const PlatformCall &call : run.calls)
        if (!m_calls.contains(call))
            m_calls << call;
    recheck();
}

void ExerciseTracker::noteHandlerChosen(const QString &function)
{
    m_chosen.insert(function);
    recheck();
}

bool ExerciseTracker::holds(const ExerciseCondition &condition) const
{
    switch (condition.kind) {
    case ConditionKind::LeftByHandler: {
        const auto left = m_left.constFind({condition.control, condition.property});
        return left != m_left.cend() && matches(*left, condition);
    }
    case ConditionKind::Live: {
        const QObject *control = m_host.sample(m_form).controlObject(condition.control);
        return control && matches(controlProperty(control, condition.property), condition);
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

void ExerciseTracker::recheck()
{
    for (int i = 0; i < m_exercises.size(); ++i) {
        const Exercise &exercise = m_exercises[i];
        if (isDone(i) || !exercise.fault.isEmpty() || exercise.conditions.isEmpty())
            continue;
        const bool met = std::all_of(exercise.conditions.cbegin(), exercise.conditions.cend(),
                                     [this](const ExerciseCondition &c) { return holds(c); });
        if (!met)
            continue;
        m_doneTasks.insert(exercise.task);
        m_done[i] = true;
        const QModelIndex entry = index(i);
        emit dataChanged(entry, entry, {Qt::CheckStateRole});
        emit exerciseDone(i, DoneSaying + exercise.task);
    }
}

void ExerciseTracker::restart()
{
    m_doneTasks.clear();
    m_left.clear();
    m_chosen.clear();
    m_calls.clear();
    m_done.fill(false);
    if (!m_exercises.isEmpty())
        emit dataChanged(index(0), index(int(m_exercises.size()) - 1), {Qt::CheckStateRole});
}
