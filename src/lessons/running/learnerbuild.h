#pragma once

#include "compilermessages.h"

#include <QObject>
#include <QProcess>

// Builds the learner's edited window, the steps one after another in
// processes of their own so that the lesson never waits on them: cmake
// once for the form's folder, then ninja each time. After the first build
// that succeeds, the header of the form's includes is precompiled in the
// background; a build asked for meanwhile waits for it, and compiles the
// edited file in a fifth of the time from then on.
class LearnerBuild : public QObject
{
    Q_OBJECT
public:
    explicit LearnerBuild(QObject *parent = nullptr);
    ~LearnerBuild() override; // ends a build under way
    // Builds the form's window from the edited .cpp and the form's .h,
    // asynchronously, in the form's folder inside the program run's
    // temporary folder; the same folder next time, so only a changed .cpp
    // is compiled again.
    void build(const QString &form, const QString &cpp, const QString &header);
    void cancel(); // ends the build; cancelled() follows
    bool isBuilding() const;
    QString folder() const; // the form's folder of the current/last build

signals:
    // step in Thai: "กำลังเตรียมโปรเจกต์", "กำลังคอมไพล์ form10.cpp", "กำลังลิงก์"
    void progressed(int percent, const QString &step);
    void built(const QString &program, const QList<CompilerMessage> &warnings);
    void failed(const QList<CompilerMessage> &messages, const QString &thai,
                const QString &compilerText);
    void cancelled();

private:
    enum class Step
    {
        None,
        Configure,
        WaitForHeader,
        Compile,
    };
    void startStep(Step step);
    void configure();
    void compile();
    void makeHeader();
    void onStepOutput();
    void onStepFinished(int exitCode, QProcess::ExitStatus status);
    void succeed();
    void fail(const QString &thai);
    void endProcess(QProcess *process);

    QString m_form;
    QString m_folder;
    QString m_cpp;
    QString m_compiler, m_cmake, m_ninja;
    QStringList m_packageOptions; // to link the package found
    Step m_step = Step::None;
    QProcess *m_process = nullptr;
    QProcess *m_header = nullptr; // making the precompiled header of m_headerFolder
    QString m_headerFolder;
    QByteArray m_output;
    bool m_cancelling = false;
    bool m_compiled = false; // the edited file, in this build
};
