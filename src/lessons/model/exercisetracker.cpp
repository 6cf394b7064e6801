/*
 * Lists a form's exercises and ticks them off as the learner does them. Handler runs and chosen
 * handlers are added to the evidence, and recheck then tests the open exercises against it; those
 * that need code are left to noteCodeChecked, which goes by task results. Both ways end in
 * markDone, and a done exercise stays done until restart.
 */
#include "exercisetracker.h"

#include "controlproperty.h"
#include "lessonhost.h"

namespace {

const QString DoneSaying = QStringLiteral("ทำแบบฝึกหัดแล้ว: ");

} // namespace

ExerciseTracker::ExerciseTracker(const QString &form, QList<Exercise> exercises,
                                 QSet<QString> &done, const LessonHost &host, QObject *parent)
    : QAbstractListModel(parent), m_form(form), m_exercises(std::move(exercises)),
      m_doneTasks(done), m_host(host)
{
    // Tasks are known by their text, so those already in the given set start out ticked. The flags
    // run parallel to the exercises.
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
    m_evidence.noteRun(run);
    recheck();
}

void ExerciseTracker::noteLearnerRun(const HandlerRun &run, const ProgramState &state)
{
    m_evidence.noteRun(run);
    // Values come from the state handed in with the run, not from the sample's own controls, which
    // the plain recheck would read.
    recheck(ExerciseEvidence::fromState(state));
}

void ExerciseTracker::noteCodeChecked(const QList<TaskResult> &results)
{
    for (const TaskResult &result : results)
        for (int i = 0; i < m_exercises.size(); ++i)
            if (result.passed && m_exercises[i].needsCode && m_exercises[i].task == result.task &&
                !isDone(i))
                markDone(i);
}

void ExerciseTracker::noteHandlerChosen(const QString &function)
{
    m_evidence.noteChosen(function);
    recheck();
}

void ExerciseTracker::recheck()
{
    recheck([this](const QString &control, const QString &property) -> std::optional<QString> {
        const QObject *object = m_host.sample(m_form).controlObject(control);
        // No value at all, when the control has no object, is kept apart from a property that
        // reads as empty.
        return object ? std::optional(controlProperty(object, property)) : std::nullopt;
    });
}

void ExerciseTracker::recheck(const ExerciseEvidence::LiveValues &live)
{
    for (int i = 0; i < m_exercises.size(); ++i)
        if (!isDone(i) && !m_exercises[i].needsCode && m_evidence.holds(m_exercises[i], live))
            markDone(i);
}

void ExerciseTracker::markDone(int index)
{
    // The task and its flag are set before the signals go out, so that a slot asking isDone gets
    // the new answer.
    m_doneTasks.insert(m_exercises[index].task);
    m_done[index] = true;
    const QModelIndex entry = this->index(index);
    emit dataChanged(entry, entry, {Qt::CheckStateRole});
    emit exerciseDone(index, DoneSaying + m_exercises[index].task);
}

void ExerciseTracker::restart()
{
    m_doneTasks.clear();
    // Evidence left behind would let the next recheck tick the same exercises again at once.
    m_evidence.clear();
    m_done.fill(false);
    // An empty list has no first or last row to name in the signal.
    if (!m_exercises.isEmpty())
        emit dataChanged(index(0), index(int(m_exercises.size()) - 1), {Qt::CheckStateRole});
}
