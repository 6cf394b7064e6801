#pragma once

#include "exercises.h"
#include "handlerrun.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// By control, by property, the values the learner's program reports with
// each handler run and after each step it is driven through.
using ProgramState = QHash<QString, QHash<QString, QString>>;

// What an exercise's conditions are held against, wherever the runs came
// from (the sample in this program or the learner's build): what the
// handlers left in the controls, the platform functions they called, the
// handlers chosen in the lesson; and, given with each question, the live
// values of the controls.
class ExerciseEvidence
{
public:
    // A control's property by its Qt name (font.bold and the like read from
    // its font) as text; nothing when there is no such control.
    using LiveValues =
        std::function<std::optional<QString>(const QString &control, const QString &property)>;

    // The live values as the learner's program reported them.
    static LiveValues fromState(const ProgramState &state);

    void noteRun(const HandlerRun &run);
    void noteChosen(const QString &function);
    void clear();

    bool holds(const ExerciseCondition &condition, const LiveValues &live) const;
    // Every condition of the exercise, at once; never one with a fault.
    bool holds(const Exercise &exercise, const LiveValues &live) const;
    // In Thai, which condition does not hold and what there is instead
    // ("Text2 มี 12 บรรทัด ไม่ใช่ 24"); empty when every one holds.
    QString whyNot(const Exercise &exercise, const LiveValues &live) const;

private:
    QString whyNot(const ExerciseCondition &condition, const LiveValues &live) const;

    // By control and property, what the last handler run that changed it left.
    QHash<std::pair<QString, QString>, QString> m_left;
    QList<PlatformCall> m_calls; // every call a handler made, once each
    QSet<QString> m_chosen;
};

// The (control, property) pairs the exercises' live conditions read, each
// once, the text for a property read from it.
QList<std::pair<QString, QString>> watchedProperties(const QList<Exercise> &exercises);
