/*
 * Runs one program at a time as a child process and turns what it does into Qt signals. start()
 * opens a local socket, passes its path in the environment and launches the program;
 * server_newConnection() then sends the watched pairs and the actions queued so far, and
 * socket_readyRead() turns incoming messages into signals. The watchdog, the output count and a
 * message from the program can lead to endWith(), which records a reason in m_ending and kills the
 * process group. The ended() signal follows from process_finished(), except when start() replaces
 * a program it still holds.
 */
#include "learnerprogram.h"

#include "lessonprotocol.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace LessonProtocol;

namespace {

// More than any exercise prints: a program printing in a loop is ended
// before it fills the lesson's memory.
constexpr qint64 MostOutputBytes = 1024 * 1024;
constexpr int AnswersAsked = 5; // pings within the answer limit

const QString Ended = QStringLiteral("โปรแกรมจบแล้ว");
const QString Stopped = QStringLiteral("หยุดโปรแกรมแล้ว");
const QString Failed = QStringLiteral("โปรแกรมหยุดทำงาน: ");

QString signalText(int signal)
{
    static const QHash<int, std::pair<const char *, QString>> known = {
        {SIGSEGV,
         {"SIGSEGV", QStringLiteral("ใช้หน่วยความจำที่ไม่ใช่ของโปรแกรม เช่น พอยน์เตอร์ที่เป็น nullptr")}},
        {SIGABRT,
         {"SIGABRT", QStringLiteral("โปรแกรมสั่งให้ตัวเองหยุด เช่น ด้วย abort() หรือข้อยกเว้นที่ไม่มีใครจับ")}},
        {SIGFPE, {"SIGFPE", QStringLiteral("การคำนวณที่ทำไม่ได้ เช่น หารจำนวนเต็มด้วยศูนย์")}},
        {SIGILL, {"SIGILL", QStringLiteral("พบคำสั่งเครื่องที่หน่วยประมวลผลทำไม่ได้")}},
        {SIGBUS, {"SIGBUS", QStringLiteral("อ่านหรือเขียนหน่วยความจำในแบบที่ทำไม่ได้")}},
        {SIGKILL, {"SIGKILL", QStringLiteral("ถูกสั่งให้จบทันทีจากภายนอก")}},
    };
    const auto found = known.constFind(signal);
    // A signal outside the table is named by its number alone, such as 15.
    if (found == known.cend())
        return Failed + QStringLiteral("ได้รับสัญญาณหมายเลข %1").arg(signal);
    return Failed +
           QStringLiteral("ได้รับสัญญาณ %1 (%2)").arg(QLatin1String(found->first), found->second);
}

QString exitText(int exitCode, QProcess::ExitStatus status)
{
    // After a crash QProcess on Unix puts the signal number in exitCode, so the status is looked
    // at first: CrashExit with 11 reads as SIGSEGV on Linux, while a normal exit with 11 is
    // reported as status 11.
    if (status == QProcess::CrashExit)
        return signalText(exitCode);
    if (exitCode != 0)
        return Failed + QStringLiteral("จบด้วยสถานะ %1").arg(exitCode);
    return Ended;
}

QByteArray actionLine(const ExerciseAction &action)
{
    switch (action.kind) {
    case ExerciseAction::Kind::Type:
        return line(QStringLiteral("type"), {{QStringLiteral("control"), action.control},
                                             {QStringLiteral("text"), action.text}});
    case ExerciseAction::Kind::Click:
        return line(QStringLiteral("click"), {{QStringLiteral("control"), action.control}});
    case ExerciseAction::Kind::Wait:
        return line(QStringLiteral("wait"), {{QStringLiteral("control"), action.control},
                                             {QStringLiteral("ticks"), action.ticks}});
    }
    return {};
}

} // namespace

LearnerProgram::LearnerProgram(QObject *parent) : QObject(parent)
{
    connect(&m_watchdog, &QTimer::timeout, this, &LearnerProgram::watchdog_timeout);
}

LearnerProgram::~LearnerProgram()
{
    if (!m_process)
        return;
    // Cut off first, so that the finish seen by waitForFinished() does not emit ended() from an
    // object being destroyed.
    m_process->disconnect(this);
    killGroup();
    m_process->waitForFinished(1000);
}

void LearnerProgram::start(const Start &start)
{
    if (m_process) {
        // The one before is left to end by itself, told of no more.
        m_process->disconnect(this);
        killGroup();
        connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
        m_process = nullptr;
        closeChannel();
        // Told before m_ending is reset below: a program already being ended for a reason, such as
        // hanging, keeps that reason instead of Stopped.
        emit ended(m_ending ? m_ending->first : Stopped, m_ending && m_ending->second);
    }
    m_ending.reset();
    m_received.clear();
    m_unsent.clear();
    m_watched = start.watched;
    // The decoder keeps the bytes of an unfinished character between reads; those of the last
    // program must not run into this one's text.
    m_output.resetState();
    m_printedBytes = 0;

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A name of its own for each start: the code exercises' checks start
    // theirs in the same folder while the learner's program is linking.
    static int starts = 0;
    const QString path =
        QDir(start.folder).filePath(QStringLiteral("lesson-link-%1").arg(++starts));
    // A socket file left under this name by an earlier run would make listen() fail, and the count
    // begins at 1 again in each run.
    QLocalServer::removeServer(path);
    connect(m_server, &QLocalServer::newConnection, this, &LearnerProgram::server_newConnection);

    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that what it starts ends with it.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("THAI_SAMPLES_LESSON_LINK"), path);
    // The lesson's own environment may hold this variable, which an offscreen program would
    // otherwise inherit.
    environment.remove(QStringLiteral("THAI_SAMPLES_LESSON_PLACE"));
    if (start.offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        environment.insert(QStringLiteral("THAI_SAMPLES_LESSON_PLACE"),
                           QStringLiteral("%1,%2").arg(start.place.x()).arg(start.place.y()));
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(start.folder);
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            &LearnerProgram::process_readyRead);
    connect(m_process, &QProcess::finished, this, &LearnerProgram::process_finished);
    connect(m_process, &QProcess::errorOccurred, this, &LearnerProgram::process_errorOccurred);

    if (!m_server->listen(path)) {
        endWith(Failed + QStringLiteral("เปิดช่องทางสื่อสารกับโปรแกรมไม่ได้: ") + m_server->errorString(),
                true);
        // Told once the lesson's caller is back in its event loop, as for
        // every other ending.
        QMetaObject::invokeMethod(
            this, [this] { process_finished(0, QProcess::NormalExit); }, Qt::QueuedConnection);
        return;
    }
    // A failed start can be signalled before this call returns; process_finished() has then
    // cleared m_process, and the watchdog must not be started.
    m_process->start(start.program, {});
    if (!m_process) // it could not start, and has been told so
        return;
    // The time to start up and link counts against the limit too, though no ping is sent before
    // there is a socket.
    m_sinceAnswer.start();
    // A limit of 5000 ms gives a tick every 1000 ms; one of 100 would give 20, raised to 50.
    m_watchdog.start(std::max(m_answerLimitMs / AnswersAsked, 50));
}

bool LearnerProgram::isRunning() const
{
    // True while the program is still starting; false after listen() failed, when m_process exists
    // but was not started.
    return m_process && m_process->state() != QProcess::NotRunning;
}

void LearnerProgram::stop()
{
    if (isRunning())
        endWith(Stopped, false);
}

void LearnerProgram::perform(const ExerciseAction &action)
{
    if (!isRunning())
        return;
    if (m_socket)
        send(actionLine(action));
    else
        m_unsent << actionLine(action);
}

void LearnerProgram::setAnswerLimit(int milliseconds)
{
    // start() derives the tick from this value, so set it before starting; the limit itself is
    // read again at each tick.
    m_answerLimitMs = milliseconds;
}

void LearnerProgram::server_newConnection()
{
    m_socket = m_server->nextPendingConnection();
    // No one else reaches the lesson now, and the socket's file is gone.
    m_server->close();
    connect(m_socket, &QLocalSocket::readyRead, this, &LearnerProgram::socket_readyRead);
    // The watched pairs go ahead of the queued actions, so that the program has them before it
    // performs the first one.
    send(line(QStringLiteral("watch"), {{QStringLiteral("pairs"), watchedToJson(m_watched)}}));
    for (const QByteArray &action : std::exchange(m_unsent, {}))
        send(action);
}

void LearnerProgram::socket_readyRead()
{
    m_received += m_socket->readAll();
    // Bytes of whatever kind count as an answer, not just the reply to a ping.
    m_sinceAnswer.start();
    for (const QJsonObject &message : takeMessages(m_received)) {
        // A slot may have called stop(), or a "windows" message ended the program; what follows in
        // the batch is dropped.
        if (m_ending)
            return;
        const QString kind = message[u"kind"].toString();
        if (kind == u"linked")
            emit linked();
        else if (kind == u"ran")
            emit ran(runFromJson(message[u"run"].toObject()),
                     stateFromJson(message[u"state"].toObject()));
        else if (kind == u"done")
            emit actionDone(stateFromJson(message[u"state"].toObject()));
        else if (kind == u"windows")
            endWith(
                Failed +
                    QStringLiteral("เปิดหน้าต่างเกิน %1 หน้าต่าง จึงถูกหยุด").arg(message[u"most"].toInt()),
                true);
    }
}

void LearnerProgram::process_readyRead()
{
    const QByteArray output = m_process->readAllStandardOutput();
    if (m_ending)
        return;
    m_printedBytes += output.size();
    // The read that passes 1048576 bytes is not printed; exactly that many is still allowed.
    if (m_printedBytes > MostOutputBytes) {
        endWith(Failed + QStringLiteral("พิมพ์ข้อความออกมาเกิน 1 MiB อาจพิมพ์ในวงวนไม่รู้จบ จึงถูกหยุด"), true);
        return;
    }
    // A Thai letter takes three bytes in UTF-8 and may be split between two reads; the decoder
    // holds the first part until the rest comes.
    emit printed(m_output.decode(output));
}

void LearnerProgram::process_finished(int exitCode, QProcess::ExitStatus status)
{
    m_watchdog.stop();
    // What it said last, such as why it ended itself, may not have been read.
    if (m_socket && m_socket->bytesAvailable() > 0)
        socket_readyRead();
    closeChannel();
    if (m_process) {
        // Deleted later, as this can run inside a signal of the process itself. The pointer is
        // cleared before ended(), so that a slot can call start() at once.
        m_process->deleteLater();
        m_process = nullptr;
    }
    // The lesson's reason goes before the exit status, which after killGroup() would just say
    // SIGKILL.
    const auto [thai, failed] = m_ending.value_or(
        std::pair(exitText(exitCode, status), exitCode != 0 || status != QProcess::NormalExit));
    emit ended(thai, failed);
}

void LearnerProgram::process_errorOccurred(QProcess::ProcessError error)
{
    // A program that never started does not finish either.
    if (error == QProcess::FailedToStart) {
        endWith(Failed + QStringLiteral("เริ่มโปรแกรมไม่ได้: ") + m_process->errorString(), true);
        process_finished(0, QProcess::NormalExit);
    }
}

void LearnerProgram::watchdog_timeout()
{
    // Checked at ticks, so with the default limit a silent program is ended some five to six
    // seconds after its last answer.
    if (m_sinceAnswer.elapsed() > m_answerLimitMs)
        endWith(Failed + QStringLiteral("ไม่ตอบบทเรียนนานเกิน %1 วินาที อาจวนซ้ำไม่รู้จบ จึงถูกหยุด")
                             .arg(m_answerLimitMs / 1000.0),
                true);
    else if (m_socket)
        send(line(QStringLiteral("ping")));
}

void LearnerProgram::endWith(const QString &thai, bool failed)
{
    // The first reason stands, whatever else is noticed while the program is dying.
    if (m_ending)
        return;
    m_ending = std::pair(thai, failed);
    m_watchdog.stop();
    killGroup();
}

void LearnerProgram::killGroup()
{
    // A negative number signals the whole group, whose id is the program's pid because of
    // setpgid() in start(). Without a running process the pid is 0, and kill() with 0 would hit
    // the lesson's own group.
    if (m_process && m_process->processId() > 0)
        ::kill(-pid_t(m_process->processId()), SIGKILL);
}

void LearnerProgram::send(const QByteArray &message)
{
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        m_socket->write(message);
}

void LearnerProgram::closeChannel()
{
    // The socket is a child of the server that accepted it, so it goes first; the other way round
    // it would be deleted twice.
    delete std::exchange(m_socket, nullptr);
    delete std::exchange(m_server, nullptr);
}
