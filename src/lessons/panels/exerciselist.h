#pragma once

#include "exercises.h"
#include "handlerrun.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>
#include <utility>

class LessonHost;
class QListWidget;
class QPushButton;

// The lesson's exercises, each an item that is ticked once the learner has
// done it in the running sample or in the lesson, and only then: the
// learner cannot tick one by hand. What is done is kept while the program
// runs, through the lesson's closing and opening again; "เริ่มใหม่" clears it.
class ExerciseList : public QWidget
{
public:
    ExerciseList(const QString &form, QList<Exercise> exercises, const LessonHost &host,
                 QWidget *parent);

    QListWidget *list() const { return m_list; }
    QPushButton *restartButton() const { return m_restart; }
    bool isDone(int index) const;

    // What a handler of the sample left in its controls.
    void noteRun(const HandlerRun &run);
    // The learner chose the handler of that name in the lesson.
    void noteHandlerChosen(const QString &function);
    // Looks at the running controls again, as after a row of the sample was
    // changed from the lesson.
    void recheck();
    void restart();

    // Where a task done is said; through the host when unset.
    std::function<void(const QString &)> said;

private:
    bool holds(const ExerciseCondition &condition) const;
    void showDone(int index);

    QString m_form;
    QList<Exercise> m_exercises;
    // Which tasks are done, as the check marks show; read at every run,
    // which the items would answer through their data.
    QList<bool> m_done;
    const LessonHost &m_host;
    QListWidget *m_list;
    QPushButton *m_restart;
    // By control and property, what the last handler run that changed it left.
    QHash<std::pair<QString, QString>, QString> m_left;
    QSet<QString> m_chosen;
    QList<PlatformCall> m_calls; // every call a handler made, once each
};
