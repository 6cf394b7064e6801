// The learner's edited window built with this machine's compiler against
// the build tree's ThaiSamples package, in the program run's folder.

#include "learnerbuild.h"

#include "buildtools.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A real build on a loaded machine: a minute at worst, five seconds at best.
constexpr int BuildTimeout = 120000;

// The outputs ninja's log records from the given line on.
QStringList loggedOutputs(const QString &folder, qsizetype fromLine)
{
    // A log that can't be opened gives an empty list, the same answer as a log with nothing new in
    // it, so callers compare against the outputs they expect rather than test for emptiness.
    QFile log(folder + u"/build/.ninja_log"_s);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList outputs;
    const QList<QByteArray> lines = log.readAll().split('\n');
    for (qsizetype i = fromLine; i < lines.size(); ++i) {
        // An entry in ninja's log is five fields parted by tabs, the fourth being the output's
        // path relative to the build folder. The header line and the empty piece after the last
        // line break split into a single field, so the size test drops them.
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() == 5)
            outputs << QString::fromUtf8(fields[3]);
    }
    return outputs;
}

qsizetype logLines(const QString &folder)
{
    // Splitting gives one piece more than there are line breaks: "a\nb\n" makes three pieces, less
    // one is 2, the index at which the next entry will stand. A missing log counts as 0, so that
    // loggedOutputs() then reads from the top.
    QFile log(folder + u"/build/.ninja_log"_s);
    return log.open(QIODevice::ReadOnly) ? log.readAll().split('\n').size() - 1 : 0;
}

// Whatever process still has the folder on its command line.
QStringList processesIn(const QString &folder)
{
    QStringList found;
    // The listing also holds directories that are no process. Those without a readable cmdline,
    // and processes that end during the walk, fail to open and are passed over. Where there is no
    // /proc the list comes back empty.
    QDirIterator proc(u"/proc"_s, QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        QFile command(proc.next() + u"/cmdline"_s);
        // The arguments in cmdline are parted by zero bytes, so the search is made on raw bytes.
        // The folder counts wherever it stands, also as the start of a longer path such as a
        // source or object file in it.
        if (command.open(QIODevice::ReadOnly) && command.readAll().contains(folder.toUtf8()))
            found << QFileInfo(proc.filePath()).fileName();
    }
    return found;
}

// What one build reported through its signals. If all three flags are still false when waitFor()
// returns, the time ran out, so a test must check the flag it expects before it reads the other
// fields.
struct Outcome
{
    QString program;
    // Filled by either ending: the warnings of a build that worked, or the messages of one that
    // failed.
    QList<CompilerMessage> messages;
    QString thai;
    QString compilerText;
    bool built = false;
    bool failed = false;
    bool cancelled = false;
    // A step is kept once, at its first report, while the percentages are kept as they come,
    // repeats included, so that their order can be checked.
    QStringList steps;
    QList<int> percents;
};

// Starts the build and waits for its outcome.
Outcome waitFor(LearnerBuild &build, const std::function<void()> &start)
{
    Outcome outcome;
    // The connections hang on this local object and end with it. The lambdas write to outcome by
    // reference, and m_build lives on from test to test: without the context, a later build's
    // signals would write into an outcome that is gone.
    QObject context;
    QObject::connect(&build, &LearnerBuild::progressed, &context,
                     [&](int percent, const QString &step) {
                         outcome.percents << percent;
                         if (!outcome.steps.contains(step))
                             outcome.steps << step;
                     });
    QObject::connect(&build, &LearnerBuild::built, &context,
                     [&](const QString &program, const QList<CompilerMessage> &warnings) {
                         outcome.built = true;
                         outcome.program = program;
                         outcome.messages = warnings;
                     });
    QObject::connect(
        &build, &LearnerBuild::failed, &context,
        [&](const QList<CompilerMessage> &messages, const QString &thai, const QString &text) {
            outcome.failed = true;
            outcome.messages = messages;
            outcome.thai = thai;
            outcome.compilerText = text;
        });
    QObject::connect(&build, &LearnerBuild::cancelled, &context, [&] { outcome.cancelled = true; });
    // Started only after the connections are made, so that no signal is missed, not even one sent
    // from within the call.
    start();
    // qWaitFor runs the event loop, which the build needs to make progress. Running out of time
    // only warns here; the test fails at its own check of the flags.
    if (!QTest::qWaitFor([&] { return outcome.built || outcome.failed || outcome.cancelled; },
                         BuildTimeout))
        qWarning("the build did not end in time");
    return outcome;
}

} // namespace

class LearnerBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsTheFormFromItsOwnText();
    void aChangedLineCompilesOnlyTheEditedFile();
    void anErrorIsMarkedOnItsLine_data();
    void anErrorIsMarkedOnItsLine();
    void cancelEndsTheStepAndTheNextBuildWorks_data();
    void cancelEndsTheStepAndTheNextBuildWorks();
    void missingToolsAreNamed_data();
    void missingToolsAreNamed();

private:
    QString m_cpp;
    QString m_header;
    // Shared by the first three tests, and the order counts: the test of a changed line starts
    // from the folder and objects that the first build left. The tests of cancelling and of
    // missing tools use a LearnerBuild of their own.
    LearnerBuild m_build;
};

void LearnerBuildTest::initTestCase()
{
    m_cpp = repositoryFile(u"form10"_s, u".cpp"_s);
    m_header = repositoryFile(u"form10"_s, u".h"_s);
    QVERIFY(!m_cpp.isEmpty());
    // A failed check in initTestCase() keeps the other tests from running, so a machine without
    // the tools gives one clear failure naming what it lacks.
    const BuildTools tools = findBuildTools();
    QVERIFY2(tools.complete(), qPrintable(tools.thaiMissing()));
}

// The window's own text builds into a program that opens and keeps running,
// the steps said on the way.
void LearnerBuildTest::buildsTheFormFromItsOwnText()
{
    const Outcome outcome = waitFor(m_build, [&] {
        m_build.build(u"form10"_s, m_cpp, m_header);
        // The build must already count as running when build() returns, before the event loop has
        // turned. A failure here leaves only the lambda, not the test, so the wait below still
        // takes place.
        QVERIFY(m_build.isBuilding());
    });
    QVERIFY2(outcome.built, qPrintable(outcome.thai + u'\n' + outcome.compilerText));
    QVERIFY(!m_build.isBuilding());
    QCOMPARE(outcome.program, m_build.folder() + u"/build/form10"_s);
    QVERIFY(m_build.folder().endsWith(u"/form10"_s));
    QVERIFY(outcome.messages.isEmpty());
    // Only that these steps were reported is checked; others may come between them, and their
    // order is not looked at.
    for (const QString &step : {u"กำลังเตรียมโปรเจกต์"_s, u"กำลังคอมไพล์ form10.cpp"_s, u"กำลังลิงก์"_s})
        QVERIFY2(outcome.steps.contains(step), qPrintable(outcome.steps.join(u", ")));
    // Equal neighbours pass, so a percentage may be repeated but must not go back.
    QVERIFY(std::is_sorted(outcome.percents.begin(), outcome.percents.end()));
    QCOMPARE(outcome.percents.last(), 100);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window open on a machine without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    program.start(outcome.program);
    QVERIFY(program.waitForStarted());
    // Success is the wait running out: a program still there after half a second has opened its
    // window and stayed in its event loop. One that ended early fails the test with what it wrote
    // to standard error.
    QVERIFY2(!program.waitForFinished(500), program.readAllStandardError().constData());
    program.kill();
    // Waits for the killed program to be gone, so that the QProcess isn't destroyed while it still
    // runs.
    program.waitForFinished();
}

// One line changed: ninja compiles the edited file alone and links, and the
// program holds the new line.
void LearnerBuildTest::aChangedLineCompilesOnlyTheEditedFile()
{
    const QString folder = m_build.folder();
    // Needs the program built by the test before; run alone without it, this test stops here.
    QVERIFY(QFileInfo::exists(folder + u"/build/form10"_s));
    // Counted before the build starts, so that the entries from this index on are the new build's.
    const qsizetype before = logLines(folder);
    const QString changed = QString(m_cpp).replace(u"\" x \""_s, u"\" times \""_s);
    // Guards the test itself: if the form's text no longer held the replaced string, nothing would
    // change and there would be nothing to compile.
    QVERIFY(changed != m_cpp);
    const Outcome outcome =
        waitFor(m_build, [&] { m_build.build(u"form10"_s, changed, m_header); });
    QVERIFY2(outcome.built, qPrintable(outcome.thai + u'\n' + outcome.compilerText));
    QStringList outputs = loggedOutputs(folder, before);
    outputs.sort();
    // Sorting makes the comparison independent of the log's order; the capital C puts the object
    // before the program. One more compiled file would be a third entry and fail here.
    QCOMPARE(outputs, QStringList({u"CMakeFiles/form10.dir/form10.cpp.o"_s, u"form10"_s}));
    QFile program(outcome.program);
    QVERIFY(program.open(QIODevice::ReadOnly));
    // The new string literal is looked for in the executable's bytes, which shows that the link
    // took the new object without running the program.
    QVERIFY(program.readAll().contains(" times "));
}

// The text to replace must occur exactly once in form10's source, which the test checks. The
// expected line is compared whole, so its four leading spaces belong to it.
void LearnerBuildTest::anErrorIsMarkedOnItsLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("onLine");

    QTest::newRow("an undeclared name")
        << u"Text2->clear();\n    const"_s << u"Text3->clear();\n    const"_s
        << u"    Text3->clear();"_s;
    QTest::newRow("a missing semicolon")
        << u"FocusControl(Text1);"_s << u"FocusControl(Text1)"_s << u"    FocusControl(Text1)"_s;
}

// The compiler's error comes back on the line of the edited text it names.
void LearnerBuildTest::anErrorIsMarkedOnItsLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, onLine);
    QVERIFY(m_cpp.count(from) == 1);
    const QString broken = QString(m_cpp).replace(from, to);
    const Outcome outcome = waitFor(m_build, [&] { m_build.build(u"form10"_s, broken, m_header); });
    QVERIFY(outcome.failed);
    QVERIFY(!m_build.isBuilding());
    const QStringList lines = broken.split(u'\n');
    // The first line at or after the change that reads as the row expects.
    const int changedAt = int(broken.left(broken.indexOf(to)).count(u'\n'));
    // Compiler lines count from 1, so 0 can stand for not found and also ends the loop at the
    // first match. For the missing semicolon this is the line that lacks it, not the one after.
    int expected = 0;
    for (int i = changedAt; i < lines.size() && !expected; ++i)
        if (lines[i] == onLine)
            expected = i + 1;
    QVERIFY(expected > 0);
    // Warnings may stand before the error, so the first message of error severity is taken.
    const auto error = std::find_if(outcome.messages.begin(), outcome.messages.end(),
                                    [](const CompilerMessage &message) {
                                        return message.severity == CompilerMessage::Severity::Error;
                                    });
    QVERIFY(error != outcome.messages.end());
    QVERIFY2(error->file.endsWith(u"form10.cpp"_s), qPrintable(error->file));
    QCOMPARE(error->line, expected);
    QVERIFY2(outcome.thai.contains(u"ข้อผิดพลาด"_s), qPrintable(outcome.thai));
    QVERIFY2(outcome.compilerText.contains(u"form10.cpp:%1:"_s.arg(expected)),
             qPrintable(outcome.compilerText));
}

void LearnerBuildTest::cancelEndsTheStepAndTheNextBuildWorks_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("during");

    // Each a form built here first, so that the first build is cancelled.
    QTest::newRow("preparing") << u"form6"_s << u"กำลังเตรียมโปรเจกต์"_s;
    QTest::newRow("compiling") << u"form7"_s << u"กำลังคอมไพล์ form7.cpp"_s;
}

// Cancelled at a step, the build ends it and every process it started, and
// the next build of the same form is whole.
void LearnerBuildTest::cancelEndsTheStepAndTheNextBuildWorks()
{
    QFETCH(QString, form);
    QFETCH(QString, during);
    const QString cpp = repositoryFile(form, u".cpp"_s);
    const QString header = repositoryFile(form, u".h"_s);
    // A fresh object for each row, so that the cancelled build has no earlier build of its own
    // behind it.
    LearnerBuild build;
    bool reached = false;
    connect(&build, &LearnerBuild::progressed, this, [&](int, const QString &step) {
        // A step can be reported again with another percentage, and the second build below passes
        // through it too. Without the flag, that build would be cancelled as well.
        if (step == during && !reached) {
            reached = true;
            // ninja prints the step when it starts the compiler: give it a
            // moment to be under way.
            QTimer::singleShot(300, &build, &LearnerBuild::cancel);
        }
    });
    const Outcome cancelled = waitFor(build, [&] { build.build(form, cpp, header); });
    QVERIFY(reached);
    QVERIFY2(cancelled.cancelled, qPrintable(cancelled.thai + cancelled.compilerText));
    QVERIFY(!build.isBuilding());
    // The compiler and its helpers carry paths in the folder on their command lines, so one that
    // outlived the cancel would show up here by its process id.
    QCOMPARE(processesIn(build.folder()), QStringList());
    QVERIFY(!QFileInfo::exists(build.folder() + u"/build/"_s + form));

    // The same object builds again in the folder the cancelled build left, so remains of the
    // broken step must not spoil it.
    const Outcome outcome = waitFor(build, [&] { build.build(form, cpp, header); });
    QVERIFY2(outcome.built, qPrintable(outcome.thai + u'\n' + outcome.compilerText));
    QVERIFY(QFileInfo(outcome.program).isExecutable());
}

// The last column holds two lists parted by a bar: the names as the sentence lists them, with
// commas, and the same packages as arguments of the install command, with spaces.
void LearnerBuildTest::missingToolsAreNamed_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<bool>("package");
    QTest::addColumn<QString>("missing");

    QTest::newRow("nothing on the path")
        << QStringList() << true << u"cmake, g++, ninja-build|cmake g++ ninja-build"_s;
    QTest::newRow("no compiler") << QStringList{u"cmake"_s, u"ninja"_s} << true << u"g++|g++"_s;
    QTest::newRow("no package") << QStringList{u"c++"_s, u"cmake"_s, u"ninja"_s} << false
                                << u"thai-samples-dev|thai-samples-dev"_s;
}

// A machine without a tool fails at once with the one sentence that names
// the packages and the command that installs them, and builds nothing.
void LearnerBuildTest::missingToolsAreNamed()
{
    QFETCH(QStringList, onPath);
    QFETCH(bool, package);
    QFETCH(QString, missing);
    QTemporaryDir path;
    // Links to the chosen tools make up the whole search path of the test. They are looked up here
    // because findExecutable() reads PATH, which is replaced just below.
    for (const QString &tool : onPath)
        QVERIFY(QFile::link(QStandardPaths::findExecutable(tool), path.filePath(tool)));
    const QByteArray originalPath = qgetenv("PATH");
    qputenv("PATH", path.path().toLocal8Bit());
    // Names a folder that doesn't exist, so that the package is not found while the tools are.
    if (!package)
        qputenv("THAI_SAMPLES_PACKAGE_DIR", path.filePath(u"nowhere"_s).toLocal8Bit());
    LearnerBuild build;
    QSignalSpy failed(&build, &LearnerBuild::failed);
    QSignalSpy progressed(&build, &LearnerBuild::progressed);
    build.build(u"form1"_s, repositoryFile(u"form1"_s, u".cpp"_s),
                repositoryFile(u"form1"_s, u".h"_s));
    // Asked while the reduced path still holds, for comparison with the build's own sentence. The
    // path is put back before the first check, since a failed QVERIFY returns at once and would
    // leave the rows after it without their tools.
    const BuildTools tools = findBuildTools();
    qputenv("PATH", originalPath);
    qunsetenv("THAI_SAMPLES_PACKAGE_DIR");
    QVERIFY(!build.isBuilding());
    // After build() has returned, as every outcome.
    QCOMPARE(failed.size(), 0);
    QVERIFY(failed.wait(5000));
    const QStringList names = missing.split(u'|');
    const QString sentence = u"สร้างโปรแกรมไม่ได้ เพราะเครื่องนี้ยังไม่มี %1 "
                             "ติดตั้งด้วยคำสั่ง sudo apt install %2"_s.arg(names[0], names[1]);
    QCOMPARE(failed.first().at(1).toString(), sentence);
    QCOMPARE(tools.thaiMissing(), sentence);
    QVERIFY(failed.first().at(0).value<QList<CompilerMessage>>().isEmpty());
    QCOMPARE(progressed.size(), 0);
    // The failure must come before anything is written, so not even the form's folder may be
    // there.
    QVERIFY(!QFileInfo::exists(build.folder()));
}

QTEST_MAIN(LearnerBuildTest)
#include "tst_learnerbuild.moc"
