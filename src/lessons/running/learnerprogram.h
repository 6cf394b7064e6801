#pragma once

#include "exerciseevidence.h"
#include "exercises.h"
#include "handlerrun.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QTimer>

#include <optional>
#include <utility>

class QLocalServer;
class QLocalSocket;

// The program built from the learner's code, run in a process group of its
// own and linked back to the lesson over a local socket that only the two
// know: its handler runs come in as they happen, and actions go out to it.
// Whatever it does (crash, loop without end, print or open windows without
// end), it is ended and the lesson told why in Thai; the lesson never waits
// on it.
class LearnerProgram : public QObject
{
    Q_OBJECT

public:
    struct Start
    {
        QString program; // the built program
        QString form;
        QString folder;         // a private folder for the socket (the build's folder)
        QPoint place;           // where its window goes; ignored offscreen
        bool offscreen = false; // QT_QPA_PLATFORM=offscreen, for checks
        // The (control, property) pairs whose values each report carries.
        QList<std::pair<QString, QString>> watched;
    };

    explicit LearnerProgram(QObject *parent = nullptr);
    ~LearnerProgram() override; // ends the program

    // Ends the program started before, if it still runs, and starts this one.
    void start(const Start &start);
    bool isRunning() const;
    void stop(); // หยุดโปรแกรม
    // Performs the action in the program; message boxes it opens are closed
    // with their default button; actionDone follows with the state after it.
    void perform(const ExerciseAction &action);

    // How long the program may leave the lesson without an answer before it
    // is ended as hanging: five seconds.
    void setAnswerLimit(int milliseconds);

signals:
    void linked(); // its window is open and painted, and it answers
    void ran(const HandlerRun &run, const ProgramState &state);
    void actionDone(const ProgramState &state);
    void printed(const QString &text); // its output, bounded
    // It ended: `thai` says how ("โปรแกรมจบแล้ว", "โปรแกรมหยุดทำงาน: ได้รับสัญญาณ
    // SIGSEGV (...)", ...); `failed` unless it ended normally or by stop().
    void ended(const QString &thai, bool failed);

private:
    void server_newConnection();
    void socket_readyRead();
    void process_readyRead();
    void process_finished(int exitCode, QProcess::ExitStatus status);
    void process_errorOccurred(QProcess::ProcessError error);
    void watchdog_timeout();

    // Ends the program for that reason, told once it has ended.
    void endWith(const QString &thai, bool failed);
    void killGroup();
    void send(const QByteArray &message);
    void closeChannel();

    QProcess *m_process = nullptr;
    QLocalServer *m_server = nullptr;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_received;
    QList<QByteArray> m_unsent; // actions asked for before it linked
    QList<std::pair<QString, QString>> m_watched;
    QStringDecoder m_output{QStringDecoder::Utf8};
    qint64 m_printedBytes = 0;
    QTimer m_watchdog;
    QElapsedTimer m_sinceAnswer;
    int m_answerLimitMs = 5000;
    // Why the lesson is ending it, once it has decided to.
    std::optional<std::pair<QString, bool>> m_ending;
};
