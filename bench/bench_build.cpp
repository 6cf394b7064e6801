// Measures what the learner waits for after F5 in form10's lesson: from the
// key to the window of the learner's program painted on the screen, as the
// lesson learns it (LearnerProgram::linked, through the lesson's session).
//   - the first build of a run, in a fresh run folder: a process of its own
//     each round, as the run's folder is the process's;
//   - a one-line change to a handler (the loop's bound 12 and 24 in turn),
//     with an earlier build in the run and its precompiled header made.
// Each build is split where the time goes: the bar's own steps (preparing
// the project, waiting for the precompiled header, compiling, linking, the
// program's start to its first paint), and the compile and link commands
// as ninja's log timed them.
//
//   bench_build [--smoke] [--rounds=N] [--first-rounds=N]
//
// A full run builds 5 first builds and 9 changes; --smoke one of each, to
// show that it works.

#include "buildbar.h"
#include "codeview.h"
#include "formregistry.h"
#include "forms.h"
#include "learnerprogram.h"
#include "learnersession.h"
#include "lesson.h"
#include "lessonloader.h"
#include "lessonwindow.h"
#include "runproject.h"
#include "toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const QString Form = QStringLiteral("form10");
// A build and a start on a loaded machine; far over any bound.
constexpr int BuildWait = 120'000;
constexpr double ChangeBound = 1.0; // seconds
constexpr double FirstBound = 5.0;

// Where one build's time went, in seconds; a step the build did not take
// stays 0.
struct Round
{
    double total = 0;        // F5 to the learner's window painted
    double prepare = 0;      // F5 to the compiler started: writing, cmake
    double waiting = 0;      // for the precompiled header still being made
    double compiling = 0;    // the compiler started to the link
    double linking = 0;      // the link to the build told done
    double starting = 0;     // the build done to the window painted
    double ninjaCompile = 0; // form10.cpp's compile command, as ninja timed it
    double ninjaLink = 0;    // the link command, as ninja timed it
};

// The platform's note on every show that it cannot raise a window, and a
// machine without a desktop session has no runtime folder.
QtMessageHandler previousHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support") &&
        !message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        previousHandler(type, context, message);
}

// The run's folder of the program the session last built: FOLDER/build/FORM.
QString runFolderOf(const LearnerSession &session)
{
    return QFileInfo(QFileInfo(session.programFile()).path()).path();
}

// The last time ninja ran the command that makes each output, in seconds.
void readNinjaLog(const QString &folder, Round &round)
{
    QFile log(folder + QStringLiteral("/build/.ninja_log"));
    if (!log.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t'); // start end mtime output hash
        if (fields.size() < 4)
            continue;
        const double seconds = (fields[1].toLongLong() - fields[0].toLongLong()) / 1000.0;
        if (fields[3].endsWith(Form.toUtf8() + ".cpp.o"))
            round.ninjaCompile = seconds;
        else if (fields[3] == Form.toUtf8())
            round.ninjaLink = seconds;
    }
}

// สร้างและเรียกใช้ (F5) in the lesson, then waits for the learner's window to be painted,
// noting when each step of the bar began.
Round buildAndRun(LessonWindow *window)
{
    LearnerSession &session = *window->lesson()->session();
    QElapsedTimer clock;
    double compileStart = 0, linkStart = 0, built = 0, waitStart = 0, painted = 0;
    const auto since = [&] { return clock.nsecsElapsed() / 1e9; };
    const QMetaObject::Connection steps = QObject::connect(
        &session, &LearnerSession::progressed, [&](int percent, const QString &step) {
            if (step.startsWith(u"กำลังรอ") && waitStart == 0)
                waitStart = since();
            else if (step == QStringLiteral("กำลังคอมไพล์ %1.cpp").arg(Form) && compileStart == 0)
                compileStart = since();
            else if (step == u"กำลังลิงก์" && linkStart == 0)
                linkStart = since();
            else if (percent == 100)
                built = since();
        });
    // The session makes a new program for each build and starts it before
    // telling its state: linked comes later, from the event loop.
    LearnerProgram *watched = nullptr;
    QMetaObject::Connection linked;
    const QMetaObject::Connection programs =
        QObject::connect(&session, &LearnerSession::stateChanged, [&] {
            LearnerProgram *program = session.program();
            if (!program || program == watched || built == 0)
                return;
            watched = program;
            linked = QObject::connect(program, &LearnerProgram::linked, [&] {
                if (painted == 0)
                    painted = since();
            });
        });

    // The button F5 stands for: the key reaches it only while the build
    // bar is shown, which before the lesson's first build it is not.
    QToolButton *button = window->buildBar()->buildButton();
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!session.isBuilding())
        qFatal("bench_build: สร้างและเรียกใช้ started no build");
    const bool done =
        QTest::qWaitFor([&] { return painted > 0 || session.hasFailed(); }, BuildWait);
    QObject::disconnect(steps);
    QObject::disconnect(programs);
    QObject::disconnect(linked);
    if (!done || painted == 0)
        qFatal("bench_build: the build did not end in a painted window: %s",
               qPrintable(session.outcome()));

    Round round;
    round.total = painted;
    const double compilerStarted = waitStart > 0 ? waitStart : compileStart;
    round.prepare = compilerStarted;
    round.waiting = waitStart > 0 ? compileStart - waitStart : 0;
    round.compiling = (linkStart > 0 ? linkStart : built) - compileStart;
    round.linking = linkStart > 0 ? built - linkStart : 0;
    round.starting = painted - built;
    readNinjaLog(runFolderOf(session), round);
    return round;
}

// What the session does after the program has linked (its code exercises
// checked on fresh offscreen starts of the same program) is done before the
// next round, as while the learner reads the window and edits the code:
// done once the session has told of as many checks as builds.
void waitForChecks(const QSignalSpy &checked, qsizetype builds)
{
    if (!QTest::qWaitFor([&] { return checked.count() >= builds; }, BuildWait))
        qFatal("bench_build: the code exercises' checks never ended");
}

// The sample and its lesson open as the learner has them, the source
// editable (Ctrl+E in the lesson).
LessonWindow *openEditableLesson(FormRegistry &forms)
{
    forms.open(Form);
    auto *window = dynamic_cast<LessonWindow *>(openLessonOf(Form));
    if (!window)
        qFatal("bench_build: the lessons' library is not built");
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        qFatal("bench_build: the lesson's window was never shown and active");
    window->cppView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->cppView(), Qt::Key_E, Qt::ControlModifier);
    // The button's key presses it as a click does, a moment later.
    if (!QTest::qWaitFor([&] { return window->lesson()->isEditing(); }))
        qFatal("bench_build: Ctrl+E did not make the source editable");
    return window;
}

// The loop's bound in on_Command2_clicked changed in the editor as a learner
// changes it, from one number to the other.
void changeLoopBound(CodeView *editor, int from, int to)
{
    const QString before = QStringLiteral("i <= %1; ++i").arg(from);
    QTextCursor cursor = editor->document()->find(before);
    if (cursor.isNull())
        qFatal("bench_build: %s is not in the edited text", qPrintable(before));
    cursor.insertText(QStringLiteral("i <= %1; ++i").arg(to));
}

void waitUntilHeaderMade(const LearnerSession &session)
{
    const QString gch = includesHeaderPath(runFolderOf(session)) + QStringLiteral(".gch");
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(gch); }, BuildWait))
        qFatal("bench_build: the precompiled header was never made");
}

void printRound(const char *kind, const Round &round)
{
    std::printf("%s %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", kind, round.total, round.prepare,
                round.waiting, round.compiling, round.linking, round.starting, round.ninjaCompile,
                round.ninjaLink);
    std::fflush(stdout);
}

Round parseRound(const QList<QByteArray> &fields)
{
    if (fields.size() != 9)
        qFatal("bench_build: a child printed no figures: %s", fields.join(' ').constData());
    return {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(), fields[4].toDouble(),
            fields[5].toDouble(), fields[6].toDouble(), fields[7].toDouble(), fields[8].toDouble()};
}

// The first build of the process's run, then `changes` one-line changes
// built again once the precompiled header is made; a line a build.
void runRounds(int changes)
{
    FormRegistry forms;
    addForms(forms);
    LessonWindow *window = openEditableLesson(forms);
    LearnerSession &session = *window->lesson()->session();
    const QSignalSpy checked(&session, &LearnerSession::codeChecked);
    printRound("first", buildAndRun(window));
    if (changes > 0) {
        waitForChecks(checked, 1);
        waitUntilHeaderMade(session);
    }
    for (int change = 0; change < changes; ++change) {
        const bool up = change % 2 == 0;
        changeLoopBound(window->cppView(), up ? 12 : 24, up ? 24 : 12);
        printRound("change", buildAndRun(window));
        waitForChecks(checked, change + 2);
    }
    // The lesson ends the learner's program and its checks as it goes.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Rounds
{
    std::vector<Round> first;
    std::vector<Round> changed;
};

// A run of its own: a fresh run folder, and the program's start its first.
void runChild(int changes, Rounds &rounds)
{
    const QStringList arguments = {QStringLiteral("--rounds-child=%1").arg(changes)};
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        qFatal("bench_build: the child %s failed", qPrintable(arguments.join(u' ')));
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.first() == "first")
            rounds.first.push_back(parseRound(fields));
        else if (fields.first() == "change")
            rounds.changed.push_back(parseRound(fields));
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median of each figure, and the spread of the whole.
void printSummary(const char *what, const std::vector<Round> &rounds, double bound)
{
    const auto figure = [&](double Round::*field) {
        std::vector<double> values;
        for (const Round &round : rounds)
            values.push_back(round.*field);
        return values;
    };
    const std::vector<double> totals = figure(&Round::total);
    const double total = median(totals);
    std::printf("%s, F5 to the window painted (at most %.1f s), %zu rounds:\n", what, bound,
                rounds.size());
    std::printf("  median %.3f s, from %.3f to %.3f s  %s\n", total,
                *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()),
                total <= bound ? "within" : "OVER");
    std::printf("  the bar's steps (medians): preparing %.3f, waiting for the header %.3f, "
                "compiling %.3f, linking %.3f, start to painted %.3f s\n",
                median(figure(&Round::prepare)), median(figure(&Round::waiting)),
                median(figure(&Round::compiling)), median(figure(&Round::linking)),
                median(figure(&Round::starting)));
    std::printf("  ninja's commands (medians): compiling %s.cpp %.3f, linking %.3f s\n",
                qPrintable(Form), median(figure(&Round::ninjaCompile)),
                median(figure(&Round::ninjaLink)));
}

int intOption(int argc, char *argv[], const char *name, int otherwise)
{
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=')
            return std::atoi(argv[i] + length + 1);
    return otherwise;
}

} // namespace

int main(int argc, char *argv[])
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    if (argc > 1 && std::strncmp(argv[1], "--rounds-child=", 15) == 0) {
        QApplication app(argc, argv);
        setUpToolkit();
        runRounds(std::atoi(argv[1] + 15));
        return 0;
    }

    QCoreApplication app(argc, argv);
    const int firstRounds = intOption(argc, argv, "--first-rounds", smoke ? 1 : 5);
    const int changes = intOption(argc, argv, "--rounds", smoke ? 1 : 9);
    // The run of the changes gives the first of the first builds.
    Rounds rounds;
    runChild(changes, rounds);
    for (int round = 1; round < firstRounds; ++round)
        runChild(0, rounds);

    std::printf("\nOn %d cores%s:\n", QThread::idealThreadCount(), smoke ? " (smoke run)" : "");
    printSummary("The first build of a run", rounds.first, FirstBound);
    if (!rounds.changed.empty())
        printSummary("A one-line change to a handler, rebuilt", rounds.changed, ChangeBound);
    return 0;
}
