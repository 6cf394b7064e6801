/*
 * Builds the learner's code with cmake and ninja as a chain of processes that never blocks the
 * caller, and reports through signals. build() writes the project and picks the first step;
 * onStepFinished() leads from configuring to compiling, and from there to succeed() or fail().
 * After a success makeHeader() precompiles the includes in the background, and a later build of
 * the same folder waits for it if it is still under way. m_step says what is awaited, m_process
 * holds the step's process, and m_output gathers what it prints until the messages are read from
 * it.
 */
#include "learnerbuild.h"

#include "buildtools.h"
#include "runproject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Where every build of the program's run goes, a folder per form; removed
// when the program ends.
QString runFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/thai-samples-XXXXXX"));
    return folder.path();
}

QString buildDir(const QString &folder)
{
    return folder + QStringLiteral("/build");
}

// Each step in a process group of its own, so that ending the step ends
// whatever it started.
QProcess *stepProcess(QObject *parent, const QString &folder)
{
    auto *process = new QProcess(parent);
    process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program starts. The group takes the child's process id as its
    // own, which is what signalGroup() counts on.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    return process;
}

void signalGroup(QProcess *process, int signal)
{
    // A negative id addresses the whole group. The test for an id above 0 matters: kill() with 0
    // would signal this program's own group.
    if (process && process->state() != QProcess::NotRunning && process->processId() > 0)
        ::kill(-pid_t(process->processId()), signal);
}

QString severityName(CompilerMessage::Severity severity)
{
    switch (severity) {
    case CompilerMessage::Severity::Error:
        return QStringLiteral("error");
    case CompilerMessage::Severity::Warning:
        return QStringLiteral("warning");
    case CompilerMessage::Severity::Note:
        break;
    }
    return QStringLiteral("note");
}

void appendMessage(QStringList &lines, const CompilerMessage &message, const QDir &folder,
                   const QString &indent)
{
    const QString file =
        message.file.isEmpty() ? QStringLiteral("?") : folder.relativeFilePath(message.file);
    lines << QStringLiteral("%1%2:%3:%4: %5: %6")
                 .arg(indent, file)
                 .arg(message.line)
                 .arg(message.column)
                 .arg(severityName(message.severity), message.text);
    // Notes follow the message they belong to, two blanks deeper at each level.
    for (const CompilerMessage &note : message.notes)
        appendMessage(lines, note, folder, indent + QStringLiteral("  "));
}

// The compiler's messages as GCC writes them for a reader, then whatever
// else the build printed that is not ninja's own: a linker's complaint, say.
QString compilerText(const QList<CompilerMessage> &messages, const QByteArray &output,
                     const QString &folder)
{
    QStringList lines;
    for (const CompilerMessage &message : messages)
        appendMessage(lines, message, QDir(folder), {});
    bool command = false;
    for (const QString &line : QString::fromUtf8(output).split(u'\n')) {
        // The line after FAILED: is the command that failed, so it is dropped too. Of "[1/3] ...",
        // "FAILED: a", "c++ ..." and "ld: ...", only the last is kept.
        const bool skipped = command || line.startsWith(u'[') || line.startsWith(u"ninja: ") ||
                             line.trimmed().isEmpty();
        command = line.startsWith(u"FAILED: ");
        if (!skipped && !command)
            lines << line;
    }
    return lines.join(u'\n');
}

// ninja's status line, as NINJA_STATUS below writes it.
const QRegularExpression &statusLine()
{
    // With the multiline option ^ and $ match at every line, so one chunk of output can yield
    // several status lines.
    static const QRegularExpression line(QStringLiteral(R"(^\[(\d+)/(\d+)\] (.*)$)"),
                                         QRegularExpression::MultilineOption);
    return line;
}

} // namespace

LearnerBuild::LearnerBuild(QObject *parent) : QObject(parent) {}

LearnerBuild::~LearnerBuild()
{
    for (QProcess *process : {m_process, m_header}) {
        if (!process || process->state() == QProcess::NotRunning)
            continue;
        // Disconnected first, so that an ending process does not call back into an object being
        // destroyed.
        process->disconnect(this);
        // ninja ends its compilers itself on SIGTERM, which SIGKILL would
        // leave running.
        signalGroup(process, SIGTERM);
        if (!process->waitForFinished(3000)) {
            signalGroup(process, SIGKILL);
            process->waitForFinished(1000);
        }
    }
}

// Each form keeps its folder from build to build, so a folder already configured goes straight to
// compiling. A build still under way is dropped without a signal.
void LearnerBuild::build(const QString &form, const QString &cpp, const QString &header)
{
    if (m_process) {
        // Disconnected before it is ended, or its finished signal would be taken for the end of
        // the new build's step.
        m_process->disconnect(this);
        endProcess(m_process);
        m_process = nullptr;
    }
    m_step = Step::None;
    m_cancelling = false;
    m_form = form;
    m_cpp = cpp;
    m_folder = runFolder() + u'/' + form;
    m_output.clear();
    const BuildTools tools = findBuildTools();
    if (!tools.complete()) {
        fail(tools.thaiMissing());
        return;
    }
    m_compiler = tools.compiler;
    m_cmake = tools.cmake;
    m_ninja = tools.ninja;
    m_packageOptions = tools.packageOptions;
    emit progressed(0, QStringLiteral("กำลังเตรียมโปรเจกต์"));
    if (!writeRunProject(m_folder, form, cpp, header, tools.packageDir)) {
        fail(QStringLiteral("เขียนไฟล์ของโปรเจกต์ลงใน %1 ไม่ได้").arg(m_folder));
        return;
    }
    // build.ninja marks a folder as configured, which is why a configuring that fails or is
    // cancelled removes it. A header being made for another form's folder does not hold this build
    // up.
    if (!QFileInfo::exists(buildDir(m_folder) + QStringLiteral("/build.ninja")))
        startStep(Step::Configure);
    else if (m_header && m_headerFolder == m_folder)
        startStep(Step::WaitForHeader);
    else
        startStep(Step::Compile);
}

void LearnerBuild::cancel()
{
    if (m_step == Step::None)
        return;
    // With a process running, cancelled is emitted only once that process has ended, by
    // onStepFinished().
    m_cancelling = true;
    if (m_step == Step::WaitForHeader) {
        // The header goes on being made for the next build.
        m_step = Step::None;
        // Queued, so that the signal comes after cancel() has returned, as it does when a process
        // has to end first.
        QMetaObject::invokeMethod(this, &LearnerBuild::cancelled, Qt::QueuedConnection);
        return;
    }
    endProcess(m_process);
}

bool LearnerBuild::isBuilding() const
{
    return m_step != Step::None;
}

QString LearnerBuild::folder() const
{
    return m_folder;
}

void LearnerBuild::startStep(Step step)
{
    m_step = step;
    switch (step) {
    case Step::Configure:
        configure();
        break;
    case Step::WaitForHeader:
        // Nothing is started here: the handler in makeHeader() starts compiling when the header's
        // process ends.
        emit progressed(30, QStringLiteral("กำลังรอให้คอมไพล์ includes.h ไว้ล่วงหน้าเสร็จ"));
        break;
    case Step::Compile:
        compile();
        break;
    case Step::None:
        break;
    }
}

void LearnerBuild::configure()
{
    emit progressed(5, QStringLiteral("กำลังเตรียมโปรเจกต์"));
    m_process = stepProcess(this, m_folder);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &LearnerBuild::onStepOutput);
    connect(m_process, &QProcess::finished, this, &LearnerBuild::onStepFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A program that cannot be started never emits finished, so its failure is told here.
        // Other errors, a crash among them, are left to onStepFinished(), or they would be
        // reported twice.
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("เรียก %1 ไม่ได้").arg(m_cmake));
    });
    m_process->start(m_cmake,
                     QStringList{QStringLiteral("-S"), m_folder, QStringLiteral("-B"),
                                 buildDir(m_folder), QStringLiteral("-G"), QStringLiteral("Ninja"),
                                 QStringLiteral("-DCMAKE_MAKE_PROGRAM=") + m_ninja,
                                 QStringLiteral("-DCMAKE_CXX_COMPILER=") + m_compiler} +
                         m_packageOptions);
}

void LearnerBuild::compile()
{
    m_compiled = false;
    emit progressed(30, QStringLiteral("กำลังคอมไพล์ %1.cpp").arg(m_form));
    m_process = stepProcess(this, m_folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Finished steps over all steps, in the form statusLine() reads; a NINJA_STATUS of the user's
    // own is replaced, as it could hide the progress.
    environment.insert(QStringLiteral("NINJA_STATUS"), QStringLiteral("[%f/%t] "));
    m_process->setProcessEnvironment(environment);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &LearnerBuild::onStepOutput);
    connect(m_process, &QProcess::finished, this, &LearnerBuild::onStepFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("เรียก %1 ไม่ได้").arg(m_ninja));
    });
    m_process->start(m_ninja, {QStringLiteral("-C"), buildDir(m_folder)});
}

// ninja writes a step's line when it has ended, not when it starts: the
// step under way is the edited file while it is not compiled yet, then the
// other, then the link, which comes last.
void LearnerBuild::onStepOutput()
{
    const QByteArray chunk = m_process->readAllStandardOutput();
    // Kept whole, since succeed() and fail() read the compiler's messages from all of it; the
    // chunk serves the progress only.
    m_output += chunk;
    if (m_step != Step::Compile)
        return;
    const QString cpp = m_form + QStringLiteral(".cpp");
    for (const QRegularExpressionMatch &match :
         statusLine().globalMatch(QString::fromUtf8(chunk))) {
        const int done = match.captured(1).toInt();
        // At least 1, as it divides below.
        const int total = std::max(1, match.captured(2).toInt());
        // The status line's text ends in the path of what was made: for .../form.cpp.o the base
        // name is form.cpp, which is compared with the edited file's name.
        const QString object = QFileInfo(match.captured(3)).completeBaseName();
        // The last step's line is passed over, as succeed() reports 100 itself.
        if (done == total)
            continue;
        if (object == cpp)
            m_compiled = true;
        // Compiling fills the range from 30 to 100: of 3 steps, the first gives 30 + 70 / 3 = 53
        // and the second 76, with only the link left.
        emit progressed(30 + 70 * done / total,
                        done == total - 1
                            ? QStringLiteral("กำลังลิงก์")
                            : QStringLiteral("กำลังคอมไพล์ %1")
                                  .arg(m_compiled ? QStringLiteral("main.cpp") : cpp));
    }
}

void LearnerBuild::onStepFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess *process = m_process;
    // Cleared before anything is started or emitted, since the next step puts its own process
    // here.
    m_process = nullptr;
    process->deleteLater();
    const Step step = m_step;
    if (m_cancelling) {
        // A configuring cut short may have left a build.ninja that would pass for a finished one.
        if (step == Step::Configure)
            QFile::remove(buildDir(m_folder) + QStringLiteral("/build.ninja"));
        m_step = Step::None;
        m_cancelling = false;
        emit cancelled();
        return;
    }
    const bool succeeded = status == QProcess::NormalExit && exitCode == 0;
    if (step == Step::Configure) {
        if (!succeeded) {
            // Configured again next time, rather than half configured.
            QFile::remove(buildDir(m_folder) + QStringLiteral("/build.ninja"));
            fail(QStringLiteral("เตรียมโปรเจกต์ไม่ได้ cmake จบด้วยข้อผิดพลาด"));
            return;
        }
        // What cmake printed is dropped, so that only the compile's output is read for messages.
        m_output.clear();
        startStep(m_header && m_headerFolder == m_folder ? Step::WaitForHeader : Step::Compile);
        return;
    }
    if (succeeded)
        succeed();
    else
        fail({});
}

void LearnerBuild::succeed()
{
    // Set before the signals, so that a slot connected to them finds no build under way.
    m_step = Step::None;
    const QString cpp = m_folder + u'/' + m_form + QStringLiteral(".cpp");
    QList<CompilerMessage> warnings;
    // The edited source goes along under its path, to be matched with the messages that name that
    // file.
    for (const CompilerMessage &message : readCompilerMessages(m_output, {{cpp, m_cpp}}))
        if (message.severity == CompilerMessage::Severity::Warning)
            warnings << message;
    emit progressed(100, QStringLiteral("สร้างเสร็จแล้ว"));
    emit built(buildDir(m_folder) + u'/' + m_form, warnings);
    // Made only after built is emitted, so the first build does not wait for it. One is made at a
    // time, and none where the folder already has its .gch.
    if (!m_header && !QFileInfo::exists(includesHeaderPath(m_folder) + QStringLiteral(".gch")))
        makeHeader();
}

// An empty `thai` says the compiler or the linker refused the code.
void LearnerBuild::fail(const QString &thai)
{
    m_step = Step::None;
    const QString cpp = m_folder + u'/' + m_form + QStringLiteral(".cpp");
    const QList<CompilerMessage> messages = readCompilerMessages(m_output, {{cpp, m_cpp}});
    QString summary = thai;
    if (summary.isEmpty()) {
        // Only messages of the top level count; notes under an error do not raise the number
        // shown.
        const auto errors = std::count_if(messages.begin(), messages.end(), [](const auto &m) {
            return m.severity == CompilerMessage::Severity::Error;
        });
        summary = errors > 0
                      ? QStringLiteral("สร้างโปรแกรมไม่ได้ เพราะโค้ดที่แก้มีข้อผิดพลาด %1 ข้อ").arg(errors)
                      : QStringLiteral("สร้างโปรแกรมไม่ได้ ดูข้อความของคอมไพเลอร์");
    }
    // Put together now and captured by value: a build() called before the queued signal is
    // delivered clears m_output and may change the folder.
    const QString text = compilerText(messages, m_output, m_folder);
    // Always after build() has returned, as when a step ends.
    QMetaObject::invokeMethod(
        this, [this, messages, summary, text] { emit failed(messages, summary, text); },
        Qt::QueuedConnection);
}

// The header of the form's includes compiled with the very flags the edited
// file is compiled with, as the compiler uses a precompiled header only then.
void LearnerBuild::makeHeader()
{
    QFile commands(buildDir(m_folder) + QStringLiteral("/compile_commands.json"));
    if (!commands.open(QIODevice::ReadOnly))
        return;
    const QString cpp = m_folder + u'/' + m_form + QStringLiteral(".cpp");
    QStringList command;
    // The edited file's own entry in cmake's list of commands gives the flags; without one, no
    // header is made and builds go on without it.
    for (const QJsonValue &entry : QJsonDocument::fromJson(commands.readAll()).array())
        if (entry[u"file"].toString() == cpp)
            command = QProcess::splitCommand(entry[u"command"].toString());
    if (command.isEmpty())
        return;
    static const QStringList withValue = {QStringLiteral("-o"), QStringLiteral("-c"),
                                          QStringLiteral("-include"), QStringLiteral("-MT"),
                                          QStringLiteral("-MF")};
    QStringList arguments;
    // Starts at 1, as the first word is the compiler itself. Options that name the source, the
    // output or the dependency file go along with their values: "c++ -O2 -MD -MT a.o -MF a.d -o
    // a.o -c a.cpp" leaves only -O2.
    for (qsizetype i = 1; i < command.size(); ++i) {
        if (withValue.contains(command[i]))
            ++i;
        else if (command[i] != u"-MD")
            arguments << command[i];
    }
    const QString header = includesHeaderPath(m_folder);
    // Made under another name, as the compiler would pick up a .gch beside the header while it is
    // still being written.
    const QString made = header + QStringLiteral(".gch.part");
    arguments << QStringLiteral("-x") << QStringLiteral("c++-header") << header
              << QStringLiteral("-o") << made;
    QFile source(header);
    source.open(QIODevice::ReadOnly);
    // What the header held before the compiler started, to compare with what it holds at the end.
    const QByteArray includes = source.readAll();
    // Run in the build folder, where ninja runs the command too, so that relative paths in its
    // flags still hold.
    QProcess *process = stepProcess(this, buildDir(m_folder));
    m_header = process;
    m_headerFolder = m_folder;
    // A copy, since m_folder may belong to another form by the time the header is done.
    const QString folder = m_folder;
    connect(
        process, &QProcess::finished, this,
        [this, process, folder, header, made, includes](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            m_header = nullptr;
            // Put in place only if the includes are still those it was made of.
            QFile current(header);
            const bool fresh = current.open(QIODevice::ReadOnly) && current.readAll() == includes;
            // The rename within one folder swaps the finished file in at once, so a compile sees
            // either the whole header or none.
            if (status == QProcess::NormalExit && exitCode == 0 && fresh)
                std::rename(QFile::encodeName(made).constData(),
                            QFile::encodeName(header + QStringLiteral(".gch")).constData());
            else
                QFile::remove(made);
            // Goes on even when the header failed, as compiling works without it, only slower.
            // After a cancel, or for another form's folder, nothing is started.
            if (m_step == Step::WaitForHeader && folder == m_folder)
                startStep(Step::Compile);
        });
    process->start(command.first(), arguments);
}

// Returns at once: the process deletes itself when it has ended.
void LearnerBuild::endProcess(QProcess *process)
{
    if (!process)
        return;
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    signalGroup(process, SIGTERM);
    // What ignores SIGTERM is ended all the same.
    QTimer::singleShot(2000, process, [process] { signalGroup(process, SIGKILL); });
}
