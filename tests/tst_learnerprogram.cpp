/*
 * Runs compiled fixture programs through LearnerProgram and checks what its signals tell: the link
 * made, the handlers run, the actions done and the ending. A test describes the program in a
 * Start, hands over actions with perform(), and waits in the event loop until its spies have
 * counted the signals it expects. The temporary folder is new for each test and each data row. The
 * last two tests leave LearnerProgram out and start the program as a plain process, with the test
 * playing the lesson's side of the link or leaving nobody there.
 */
#include "learnerprogram.h"
#include "lessonprotocol.h"
#include "testsupport.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Step = ExerciseAction::Kind;

namespace {

// Long enough for a program to start on a loaded machine.
constexpr int StartMs = 20000;

// The text form10 must write for a number: twelve lines, each ended by a line break. For 7 it runs
// from "7 x 1 => 7" to "7 x 12 => 84".
QString tableOf(int n)
{
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("%1 x %2 => %3\n").arg(n).arg(i).arg(n * i);
    return text;
}

} // namespace

// The program built from the learner's code run as a lesson runs it, here
// the fixtures built beside this test: driven over its link, and ended
// whatever it does, with the test's process carrying on.
class TestLearnerProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void form10IsDrivenAndReported();
    void messageBoxOfAnActionIsClosed();
    void waitCountsTheTimersTicks();
    void endingIsToldInThai_data();
    void endingIsToldInThai();
    void stopEndsIt();
    void twoInOneFolderLinkEach();
    void programQuitsWhenTheLessonGoes();
    void programRunsUnlinkedWithoutALesson_data();
    void programRunsUnlinkedWithoutALesson();

private:
    // Usable only once init() has made the folder. The watched pairs name a control and one of its
    // properties, and the tests read the reported states by the same two names.
    LearnerProgram::Start startOf(const QString &program, const QString &form,
                                  QList<std::pair<QString, QString>> watched = {}) const
    {
        return {program, form, m_folder->path(), {}, true, std::move(watched)};
    }
    // A fixture window of learnerwindows.cpp.
    LearnerProgram::Start fixtureWindow(const QString &form,
                                        QList<std::pair<QString, QString>> watched = {}) const
    {
        // Set in the test's own environment, so it must be done before the program starts, and it
        // stays set for later tests until another call changes it.
        qputenv("LEARNER_FIXTURE_FORM", form.toUtf8());
        return startOf(QStringLiteral(LEARNER_WINDOWS), form, std::move(watched));
    }

    // Replaced by init(), which deletes the folder before it along with its contents.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestLearnerProgram::initTestCase()
{
    letChildrenEndUnsanitized();
}

void TestLearnerProgram::init()
{
    // Runs before each data row as well as each plain test, so no row finds files that an earlier
    // one left.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestLearnerProgram::form10IsDrivenAndReported()
{
    LearnerProgram program;
    QSignalSpy linked(&program, &LearnerProgram::linked);
    QSignalSpy ran(&program, &LearnerProgram::ran);
    QSignalSpy done(&program, &LearnerProgram::actionDone);
    program.start(startOf(QStringLiteral(LEARNER_FORM10), QStringLiteral("form10"),
                          {{"Text1", "text"}, {"Text2", "text"}}));
    // The first wait covers the program's start and so gets the long limit; once linked, the
    // default one is enough.
    QTRY_COMPARE_WITH_TIMEOUT(linked.count(), 1, StartMs);

    program.perform({Step::Type, QStringLiteral("Text1"), QStringLiteral("7")});
    QTRY_COMPARE(done.count(), 1);
    // Taking the entry out empties the spy, so that the wait for the next action can again count
    // to 1.
    QCOMPARE(qvariant_cast<ProgramState>(done.takeFirst().at(0))["Text1"]["text"], u"7");
    QCOMPARE(ran.count(), 0); // form10 filters no typing

    program.perform({Step::Click, QStringLiteral("Command2")});
    QTRY_COMPARE(done.count(), 1);
    // One click gives one handler run, and it has been reported by the time the action is done.
    QCOMPARE(ran.count(), 1);
    const auto run = qvariant_cast<HandlerRun>(ran.first().at(0));
    QCOMPARE(run.form, u"form10");
    QCOMPARE(run.control, u"Command2");
    QCOMPARE(run.signal, u"clicked");
    // Text1 is watched too but the click leaves it alone, so Text2 is the only change in the run.
    QCOMPARE(run.changes, (QList<ControlChange>{{"Text2", "text", tableOf(7)}}));
    // The second argument is the state that goes with the run; it must already show the new text,
    // as the state sent with the finished action does below.
    QCOMPARE(qvariant_cast<ProgramState>(ran.first().at(1))["Text2"]["text"], tableOf(7));
    const auto after = qvariant_cast<ProgramState>(done.first().at(0));
    QCOMPARE(after["Text2"]["text"].count(u'\n'), 12);
    QCOMPARE(after["Text2"]["text"], tableOf(7));
    QVERIFY(program.isRunning());
}

// form1 greets whoever is typed, Thai included, in a message box: the
// action closes the box, and the run records it.
void TestLearnerProgram::messageBoxOfAnActionIsClosed()
{
    LearnerProgram program;
    QSignalSpy ran(&program, &LearnerProgram::ran);
    QSignalSpy done(&program, &LearnerProgram::actionDone);
    program.start(fixtureWindow(QStringLiteral("form1"), {{"Text1", "text"}}));
    // Both actions are given straight after start(), without waiting for the link: they must be
    // kept until the program is there and then done in this order.
    program.perform({Step::Type, QStringLiteral("Text1"), QStringLiteral("สมชาย")});
    program.perform({Step::Click, QStringLiteral("Command1")});
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, StartMs);
    // The first finished action is the typing, so its state already shows the name, before the
    // click opens the box.
    QCOMPARE(qvariant_cast<ProgramState>(done.first().at(0))["Text1"]["text"], u"สมชาย");
    QCOMPARE(ran.count(), 1);
    // The box appears as a call with its text, compared exactly, the two spaces at its end
    // included.
    QCOMPARE(qvariant_cast<HandlerRun>(ran.first().at(0)).calls,
             (QList<PlatformCall>{{"ShowMessageBox", "ยินดีต้อนรับ คุณสมชาย  "}}));
    QVERIFY(program.isRunning());
}

// The timer ticks from the window's start: the wait counts those after it
// began, each reported before the wait ends.
void TestLearnerProgram::waitCountsTheTimersTicks()
{
    LearnerProgram program;
    QSignalSpy linked(&program, &LearnerProgram::linked);
    QSignalSpy ran(&program, &LearnerProgram::ran);
    QSignalSpy done(&program, &LearnerProgram::actionDone);
    QString lastReported;
    qsizetype reportedBeforeDone = 0;
    // Reads the spy at the moment the wait ends. Counting after QTRY_COMPARE has returned could
    // include ticks reported later and would prove nothing about the order.
    connect(&program, &LearnerProgram::actionDone, this, [&] {
        reportedBeforeDone = ran.count();
        lastReported = qvariant_cast<ProgramState>(ran.last().at(1))["Label1"]["text"];
    });
    program.start(fixtureWindow(QStringLiteral("ticking"), {{"Label1", "text"}}));
    QTRY_COMPARE_WITH_TIMEOUT(linked.count(), 1, StartMs);
    // Drops the ticks reported while the program was starting, so that they don't count towards
    // the three.
    ran.clear();
    // The last value is the number of ticks of Timer1 to wait for.
    program.perform({Step::Wait, QStringLiteral("Timer1"), {}, 3});
    QTRY_COMPARE(done.count(), 1);
    // Ticks reported before the wait was read may be among them.
    QVERIFY(reportedBeforeDone >= 3);
    const QString shown = qvariant_cast<ProgramState>(done.first().at(0))["Label1"]["text"];
    // The state sent at the end of the wait must be that of the last reported run, with no
    // unreported tick between them.
    QCOMPARE(lastReported, shown);
    // toInt() gives 0 for text that is no number, so this also fails if the label holds anything
    // else.
    QVERIFY(shown.toInt() >= 3);
}

// The sentence is compared whole, with its limits and reasons, so a change of wording or of a
// limit has to be made here too. The last column is false only where the window is closed in the
// ordinary way; an exit status of 3 already counts as a failure.
void TestLearnerProgram::endingIsToldInThai_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("thai");
    QTest::addColumn<bool>("failed");

    const QString windows = QStringLiteral(LEARNER_WINDOWS);
    QTest::newRow("window closed") << QStringLiteral(LEARNER_FORM10) << "form10"
                                   << "Command3"
                                   << "โปรแกรมจบแล้ว" << false;
    QTest::newRow("exit status") << windows << "exit"
                                 << "Command1"
                                 << "โปรแกรมหยุดทำงาน: จบด้วยสถานะ 3" << true;
    QTest::newRow("null pointer")
        << windows << "crash"
        << "Command1"
        << "โปรแกรมหยุดทำงาน: ได้รับสัญญาณ SIGSEGV (ใช้หน่วยความจำที่ไม่ใช่ของโปรแกรม "
           "เช่น พอยน์เตอร์ที่เป็น nullptr)"
        << true;
    QTest::newRow("abort") << windows << "abort"
                           << "Command1"
                           << "โปรแกรมหยุดทำงาน: ได้รับสัญญาณ SIGABRT (โปรแกรมสั่งให้ตัวเองหยุด "
                              "เช่น ด้วย abort() หรือข้อยกเว้นที่ไม่มีใครจับ)"
                           << true;
    // The 2 seconds in this sentence come from the answer limit of 2000 ms that the test sets.
    QTest::newRow("endless loop")
        << windows << "loop"
        << "Command1"
        << "โปรแกรมหยุดทำงาน: ไม่ตอบบทเรียนนานเกิน 2 วินาที อาจวนซ้ำไม่รู้จบ จึงถูกหยุด" << true;
    QTest::newRow("endless output")
        << windows << "print"
        << "Command1"
        << "โปรแกรมหยุดทำงาน: พิมพ์ข้อความออกมาเกิน 1 MiB อาจพิมพ์ในวงวนไม่รู้จบ จึงถูกหยุด" << true;
    QTest::newRow("endless windows") << windows << "windows"
                                     << "Command1"
                                     << "โปรแกรมหยุดทำงาน: เปิดหน้าต่างเกิน 20 หน้าต่าง จึงถูกหยุด" << true;
}

void TestLearnerProgram::endingIsToldInThai()
{
    QFETCH(QString, program);
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, thai);
    QFETCH(bool, failed);

    LearnerProgram learner;
    // Set before the start, so that it holds for the click that never returns and keeps the row
    // short.
    learner.setAnswerLimit(2000);
    QSignalSpy ended(&learner, &LearnerProgram::ended);
    qputenv("LEARNER_FIXTURE_FORM", form.toUtf8());
    learner.start(startOf(program, form));
    learner.perform({Step::Click, button});
    // The long limit has to cover the start, the click and, for the endless loop, the answer limit
    // on top.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, StartMs);
    QCOMPARE(ended.first().at(0).toString(), thai);
    QCOMPARE(ended.first().at(1).toBool(), failed);
    QVERIFY(!learner.isRunning());
}

void TestLearnerProgram::stopEndsIt()
{
    LearnerProgram program;
    QSignalSpy linked(&program, &LearnerProgram::linked);
    QSignalSpy ended(&program, &LearnerProgram::ended);
    program.start(startOf(QStringLiteral(LEARNER_FORM10), QStringLiteral("form10")));
    // Waits for the link first, so that it is a running and linked program that gets stopped.
    QTRY_COMPARE_WITH_TIMEOUT(linked.count(), 1, StartMs);
    program.stop();
    QTRY_COMPARE(ended.count(), 1);
    // Ending on request has a sentence of its own and is no failure, hence false.
    QCOMPARE(ended.first(), (QVariantList{QStringLiteral("หยุดโปรแกรมแล้ว"), false}));
    QVERIFY(!program.isRunning());
}

// The learner's program and a check of it started at once in the build's
// folder, as the lesson starts them: each links to its own lesson side.
void TestLearnerProgram::twoInOneFolderLinkEach()
{
    LearnerProgram learners;
    LearnerProgram check;
    QSignalSpy learnersLinked(&learners, &LearnerProgram::linked);
    QSignalSpy checkLinked(&check, &LearnerProgram::linked);
    // Both starts have the same program, form and folder, so nothing the test passes in tells the
    // two links apart.
    learners.start(startOf(QStringLiteral(LEARNER_FORM10), QStringLiteral("form10")));
    check.start(startOf(QStringLiteral(LEARNER_FORM10), QStringLiteral("form10")));
    QTRY_COMPARE_WITH_TIMEOUT(learnersLinked.count(), 1, StartMs);
    QTRY_COMPARE_WITH_TIMEOUT(checkLinked.count(), 1, StartMs);
    // Linking the second must not have ended the first.
    QVERIFY(learners.isRunning());
    QVERIFY(check.isRunning());
}

// The lesson's side closes without ending the program, as when the lesson
// itself ends: the program quits by itself.
void TestLearnerProgram::programQuitsWhenTheLessonGoes()
{
    QLocalServer lesson;
    // Listens on a path in the temporary folder, so it can't meet the link of another run. The
    // program learns the name from its environment.
    QVERIFY(lesson.listen(m_folder->filePath(QStringLiteral("link"))));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("THAI_SAMPLES_LESSON_LINK"), lesson.fullServerName());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LEARNER_FORM10));
    QTRY_VERIFY_WITH_TIMEOUT(lesson.hasPendingConnections(), StartMs);
    // The socket belongs to the server, which would delete it at its own end; the test deletes it
    // sooner, on purpose.
    QLocalSocket *link = lesson.nextPendingConnection();
    link->write(LessonProtocol::line(QStringLiteral("watch")));
    QByteArray said;
    // The expression is evaluated anew at each try and readAll() returns only what has arrived
    // since, so the pieces are gathered until the word is whole.
    QTRY_VERIFY_WITH_TIMEOUT((said += link->readAll()).contains("\"linked\""), StartMs);
    QCOMPARE(program.state(), QProcess::Running);

    // Closes this one connection while the server goes on listening, so the lost link is all that
    // tells the program to quit.
    delete link;
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, StartMs);
    // A normal exit with status 0 shows that the program left its event loop by itself and did not
    // crash on the lost link.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// The second row names a path in the temporary folder where nobody listens, so that the attempt to
// connect fails.
void TestLearnerProgram::programRunsUnlinkedWithoutALesson_data()
{
    QTest::addColumn<bool>("linkNamed");
    QTest::newRow("no link named") << false;
    QTest::newRow("no lesson there") << true;
}

void TestLearnerProgram::programRunsUnlinkedWithoutALesson()
{
    QFETCH(bool, linkNamed);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own environment may carry the variable, which would spoil the row that names no
    // link.
    environment.remove(QStringLiteral("THAI_SAMPLES_LESSON_LINK"));
    if (linkNamed)
        environment.insert(QStringLiteral("THAI_SAMPLES_LESSON_LINK"),
                           m_folder->filePath(QStringLiteral("nobody")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LEARNER_FORM10));
    QVERIFY(program.waitForStarted(StartMs));
    // Still there once its window has long been open.
    QVERIFY(!program.waitForFinished(1000));
    program.kill();
    // Waits for the killed program to be gone before its QProcess is destroyed.
    program.waitForFinished(StartMs);
}

QTEST_MAIN(TestLearnerProgram)
#include "tst_learnerprogram.moc"
