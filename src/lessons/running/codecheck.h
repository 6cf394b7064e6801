#pragma once

#include "exerciseevidence.h"
#include "exercises.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class LearnerProgram;

// What a check of the learner's build found of one code exercise.
struct TaskResult
{
    QString task;
    bool passed = false;
    QString why; // in Thai, for ไม่ผ่าน: which condition, what there was instead
};

// Checks the code exercises on the learner's build: for each, a fresh start
// of the program without a display, its steps done in order, and then its
// conditions held against what the program reported. A program that ends
// or stops answering fails the exercise under way.
class CodeCheck : public QObject
{
    Q_OBJECT

public:
    explicit CodeCheck(QObject *parent = nullptr);
    ~CodeCheck() override;

    // Runs each code exercise of `exercises` on the built program, a fresh
    // offscreen start each; the others are passed over.
    void run(const QString &program, const QString &form, const QString &folder,
             const QList<Exercise> &exercises);
    bool isRunning() const;

    // How long the program has to start and to answer each step.
    static constexpr int PatienceMs = 15000;

signals:
    void finished(const QList<TaskResult> &results); // one per code exercise, in order

private:
    void startNext();
    void stepDone(const ProgramState &state);
    void conclude(const QString &failure);

    QString m_program;
    QString m_form;
    QString m_folder;
    QList<Exercise> m_exercises;
    QList<TaskResult> m_results;
    LearnerProgram *m_running = nullptr;
    ExerciseEvidence m_evidence;
    ProgramState m_state;
    qsizetype m_step = 0;
    QTimer m_patience;
};
