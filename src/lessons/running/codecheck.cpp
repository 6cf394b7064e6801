/*
 * Runs the code exercises one after another, each in a LearnerProgram of its own, and gathers one
 * result for each. startNext() starts the program, stepDone() feeds it the next action whenever it
 * answers, and conclude() judges the exercise and goes back to startNext(). The number of results
 * so far is also the index of the exercise under way, so a result is added just once an exercise,
 * in conclude().
 */
#include "codecheck.h"

#include "learnerprogram.h"

CodeCheck::CodeCheck(QObject *parent) : QObject(parent)
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(PatienceMs);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        conclude(QStringLiteral("โปรแกรมจากโค้ดที่แก้ไม่ตอบภายใน %1 วินาที").arg(PatienceMs / 1000));
    });
}

CodeCheck::~CodeCheck() = default;

void CodeCheck::run(const QString &program, const QString &form, const QString &folder,
                    const QList<Exercise> &exercises)
{
    m_program = program;
    m_form = form;
    m_folder = folder;
    m_exercises.clear();
    for (const Exercise &exercise : exercises)
        if (exercise.needsCode)
            m_exercises << exercise;
    m_results.clear();
    startNext();
}

bool CodeCheck::isRunning() const
{
    return m_running != nullptr;
}

void CodeCheck::startNext()
{
    if (m_results.size() == m_exercises.size()) {
        m_patience.stop();
        emit finished(m_results);
        return;
    }
    const Exercise &exercise = m_exercises[m_results.size()];
    m_evidence.clear();
    m_state.clear();
    m_step = 0;
    // A program of its own for each exercise, so that none starts from what
    // another left.
    m_running = new LearnerProgram(this);
    // Linking counts as a step done: with two actions, it performs the first, the first answer
    // performs the second, and the second answer concludes.
    connect(m_running, &LearnerProgram::linked, this, [this] { stepDone(m_state); });
    connect(m_running, &LearnerProgram::ran, this,
            [this](const HandlerRun &run, const ProgramState &state) {
                m_evidence.noteRun(run);
                m_state = state;
            });
    connect(m_running, &LearnerProgram::actionDone, this, &CodeCheck::stepDone);
    connect(m_running, &LearnerProgram::ended, this,
            [this](const QString &thai, bool) { conclude(thai); });
    // An exercise with a fault fails without its program being started.
    if (exercise.fault.isEmpty()) {
        m_running->start({m_program, m_form, m_folder, {}, true, watchedProperties({exercise})});
        m_patience.start();
    } else {
        conclude(QStringLiteral("ตรวจแบบฝึกหัดนี้ไม่ได้"));
    }
}

void CodeCheck::stepDone(const ProgramState &state)
{
    m_state = state;
    const Exercise &exercise = m_exercises[m_results.size()];
    if (m_step < exercise.actions.size()) {
        m_running->perform(exercise.actions[m_step++]);
        // The time starts afresh with each action, so it limits one answer and not the whole
        // exercise.
        m_patience.start();
        return;
    }
    conclude({});
}

// Ends the exercise under way: held to its conditions when `failure` is
// empty, failed with it otherwise.
void CodeCheck::conclude(const QString &failure)
{
    // Keeps a second ending from adding a result twice.
    if (!m_running)
        return;
    m_patience.stop();
    const Exercise &exercise = m_exercises[m_results.size()];
    TaskResult result{exercise.task, false, failure};
    if (failure.isEmpty()) {
        result.why = m_evidence.whyNot(exercise, ExerciseEvidence::fromState(m_state));
        result.passed = result.why.isEmpty();
    }
    m_results << result;
    // Let go and disconnected before it is stopped, so that its own end is not taken for a failure
    // of the next exercise. Deleted later, as this may be running inside one of its signals.
    LearnerProgram *ended = m_running;
    m_running = nullptr;
    ended->disconnect(this);
    ended->stop();
    ended->deleteLater();
    startNext();
}
