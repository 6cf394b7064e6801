#pragma once

#include "codecheck.h"
#include "exerciseevidence.h"
#include "exercises.h"
#include "handlerrun.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

class LessonHost;

// The lesson's exercises, each an entry checked once the learner has done
// it in the running sample, in the program built from the edited code or in
// the lesson, and only then: no entry is checkable by hand. An exercise done
// in the code is checked only by a check of the learner's build. What is done goes into the store
// it is given, which keeps it while the program runs, through the lesson's closing and opening
// again; restart() clears it.
class ExerciseTracker : public QAbstractListModel
{
    Q_OBJECT

public:
    // `done` holds the tasks done of the form's exercises, and outlives the
    // tracker; the host reads the running controls.
    ExerciseTracker(const QString &form, QList<Exercise> exercises, QSet<QString> &done,
                    const LessonHost &host, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isDone(int index) const;

    // What a handler of the sample left in its controls.
    void noteRun(const HandlerRun &run);
    // What a handler of the learner's program left, with the values it
    // reported: they stand for the running controls.
    void noteLearnerRun(const HandlerRun &run, const ProgramState &state);
    // What a check of the learner's build found, a result for each code
    // exercise by its task.
    void noteCodeChecked(const QList<TaskResult> &results);
    // The learner chose the handler of that name in the lesson.
    void noteHandlerChosen(const QString &function);
    // Looks at the running controls again, as after a row of the sample was
    // changed from the lesson.
    void recheck();
    void restart();

signals:
    // The exercise has just been done; `said` is what a screen reader is told.
    void exerciseDone(int index, const QString &said);

private:
    void recheck(const ExerciseEvidence::LiveValues &live);
    void markDone(int index);

    QString m_form;
    QList<Exercise> m_exercises;
    QSet<QString> &m_doneTasks;
    // Which tasks are done; read at every run.
    QList<bool> m_done;
    const LessonHost &m_host;
    ExerciseEvidence m_evidence;
};
