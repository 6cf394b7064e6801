#pragma once

#include "compilermessages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class CodeCheck;
class LearnerBuild;
class LearnerProgram;
class Lesson;
struct TaskResult;

// The learner's code built and run for one lesson: the edited text (or the
// file's, before any edit) built with the machine's compiler, and the
// program it makes started where the sample's window is, in place of the
// one running. Its handler runs go to the lesson's trace and exercises, and
// the lesson's code exercises are checked on the same program in the
// background. Nothing is built or started until the learner asks; the
// program ends with the lesson, and the collection's own sample window is
// left as it is.
class LearnerSession : public QObject
{
    Q_OBJECT

public:
    // Owned by the lesson, which outlives it.
    explicit LearnerSession(Lesson &lesson);
    ~LearnerSession() override;

    // Builds, then runs what it built; asked for again while building, it
    // waits for the build under way.
    void build();
    void cancel();
    // Ends the learner's program, as "หยุดโปรแกรม" does.
    void stopProgram();

    bool isBuilding() const;
    bool isRunning() const;
    // The program running or last started, for whoever drives it.
    LearnerProgram *program() const { return m_program; }
    // The file of the program last built.
    QString programFile() const { return m_programFile; }
    // The compiler's messages of the last build: its errors when it failed,
    // its warnings when it did not. Empty while building.
    const QList<CompilerMessage> &messages() const { return m_messages; }
    // The last build's or run's outcome in a line, as told.
    QString outcome() const { return m_outcome; }
    bool hasFailed() const { return m_failed; }

signals:
    void progressed(int percent, const QString &step);
    // A build started or ended, the program started or ended.
    void stateChanged();
    void messagesChanged();
    // What happened, in a line: told to the screen reader too.
    void outcomeChanged(const QString &text, bool failed);
    // The code exercises were checked on the program just built.
    void codeChecked();

private:
    void startProgram(const QString &program, const QList<CompilerMessage> &warnings);
    void buildFailed(const QList<CompilerMessage> &messages, const QString &thai);
    void checkCode(const QString &program);
    void codeCheckFinished(const QList<TaskResult> &results);
    void setMessages(const QList<CompilerMessage> &messages);
    void tell(const QString &text, bool failed);
    QPoint samplePlace() const;

    Lesson &m_lesson;
    LearnerBuild *m_build = nullptr;
    LearnerProgram *m_program = nullptr;
    CodeCheck *m_check = nullptr;
    QString m_building; // the text under way
    QString m_programFile;
    QList<CompilerMessage> m_messages;
    QString m_outcome;
    bool m_failed = false;
    QElapsedTimer m_told; // since the outcome was last said
};
