// The learner's code built and run from its lesson, with the machine's
// compiler: an answer typed into the editor and built with F5, the
// program it makes checked against the lesson's code exercises, a broken
// one's messages on their lines, a crash told in the build bar, the
// program ended with its lesson; and a sample's own runs, which tick no
// code exercise.

#include "buildbar.h"
#include "codeview.h"
#include "compilermessagelist.h"
#include "compilermessagemodel.h"
#include "exercisetracker.h"
#include "learnerprogram.h"
#include "learnersession.h"
#include "lesson.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>

namespace {

// A build and a run on a loaded machine: compiling a window file alone
// takes seconds there.
constexpr int BuildWait = 60'000;

QString answerText(const QString &form, const QString &answer)
{
    QFile file(QStringLiteral(ANSWERS_DIR "/%1-%2.cpp").arg(form, answer));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The line of the broken answer that the right one does not have, which
// each broken answer adds or changes (lines may also be taken away).
int brokenLine(const QString &form)
{
    const QStringList broken = answerText(form, u"broken"_s).split(u'\n');
    const QStringList right = answerText(form, u"right"_s).split(u'\n');
    for (qsizetype i = 0; i < broken.size(); ++i)
        if (!right.contains(broken[i]))
            return int(i) + 1;
    return 0;
}

int exerciseIndex(const Lesson &lesson, const QString &task)
{
    const QList<Exercise> &exercises = lesson.source().exercises;
    for (qsizetype i = 0; i < exercises.size(); ++i)
        if (exercises[i].task.startsWith(task))
            return int(i);
    return -1;
}

// The learner's text pasted over the whole of the editor's (Ctrl+A, Ctrl+V)
// after แก้โค้ด (Ctrl+E), in the active lesson, where its keys are.
bool typeIntoEditor(LessonWindow *lesson, const QString &text)
{
    lesson->activateWindow();
    if (!QTest::qWaitForWindowActive(lesson))
        return false;
    CodeView *editor = lesson->cppView();
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
    // The button's key clicks it a moment later, as a button pressed shows.
    if (!QTest::qWaitFor([&] { return !editor->isReadOnly(); }))
        return false;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    return true;
}

// Whether a process runs the program at that path.
bool programRuns(const QString &program)
{
    const QStringList pids = QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile cmdline(u"/proc/"_s + pid + u"/cmdline"_s);
        if (cmdline.open(QIODevice::ReadOnly) &&
            cmdline.readAll().split('\0').value(0) == program.toLocal8Bit())
            return true;
    }
    return false;
}

} // namespace

class TestLearnerSession : public LessonSuite
{
    Q_OBJECT

private slots:
    void initTestCase() { letChildrenEndUnsanitized(); }
    void answerBuiltAndChecked_data();
    void answerBuiltAndChecked();
    void crashToldAndLessonKept();
    void programEndsWithItsLesson();
    void sampleRunsTickNoCodeExercise();
};

void TestLearnerSession::answerBuiltAndChecked_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("task"); // how the code exercise's task begins
    QTest::addColumn<QString>("answer");
    const QList<std::pair<QString, QString>> exercises = {
        {u"form10"_s, u"ให้ตารางไปถึง x 24"_s},
        {u"form1"_s, u"ทักทายด้วย สวัสดี คุณ"_s},
        {u"Form11"_s, u"ปัดภาษีเป็นสตางค์"_s},
        {u"form3"_s, u"เชื่อม Check1 เอง"_s},
    };
    for (const auto &[form, task] : exercises)
        for (const QString &answer : {u"right"_s, u"near"_s, u"broken"_s})
            QTest::addRow("%s %s", qPrintable(form), qPrintable(answer)) << form << task << answer;
}

// F5 builds what the editor holds: the right answer ticks its exercise,
// the near miss does not, and the broken one lists its error on its line,
// explained in Thai, the line marked and the caret put there when chosen.
void TestLearnerSession::answerBuiltAndChecked()
{
    QFETCH(QString, form);
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QVERIFY(fixture.openSample(form));
    LessonWindow *lesson = fixture.openLesson(form);
    QVERIFY(lesson);
    Lesson *model = lesson->lesson();
    LearnerSession *session = model->session();
    const int exercise = exerciseIndex(*model, task);
    QVERIFY2(exercise >= 0, qPrintable(task));
    const QString text = answerText(form, answer);
    QVERIFY(!text.isEmpty());

    QVERIFY(typeIntoEditor(lesson, text));
    QTRY_COMPARE(model->editedText(), text);
    QSignalSpy checked(session, &LearnerSession::codeChecked);
    QTest::keyClick(lesson->cppView(), Qt::Key_F5);
    QVERIFY(session->isBuilding());
    QVERIFY(lesson->buildBar()->cancelButton()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!session->isBuilding(), BuildWait);

    if (answer != u"broken") {
        QVERIFY2(!session->hasFailed(), qPrintable(session->outcome()));
        QVERIFY(lesson->buildBar()->outcomeLabel()->text().startsWith(u"สร้างสำเร็จ"));
        QVERIFY(checked.wait(BuildWait));
        QCOMPARE(model->exercises()->isDone(exercise), answer == u"right");
        return;
    }
    QCOMPARE(model->exercises()->isDone(exercise), false);
    QVERIFY(lesson->buildBar()->outcomeLabel()->text().startsWith(u"สร้างไม่สำเร็จ: ข้อผิดพลาด"));
    CompilerMessageList *list = lesson->messageList();
    QVERIFY(list->isVisible());
    const QList<CompilerMessage> &messages = list->messages()->messages();
    QVERIFY(!messages.isEmpty());
    const CompilerMessage &first = messages.first();
    const int line = brokenLine(form);
    QCOMPARE(first.line, line);
    QVERIFY2(!first.explanation.isEmpty(), qPrintable(first.text));
    const QModelIndex row = list->messages()->index(0, CompilerMessageModel::ExplanationColumn);
    QVERIFY(row.data().toString().contains(first.explanation));
    const QList<CodeView::MessageMark> marks = lesson->cppView()->messageMarks();
    QVERIFY(std::any_of(marks.cbegin(), marks.cend(),
                        [&](const CodeView::MessageMark &mark) { return mark.line == line; }));
    list->setFocus(Qt::OtherFocusReason);
    list->setCurrentIndex(row);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(lesson->cppView()->currentLine(), line);
    QCOMPARE(QApplication::focusWidget(), lesson->cppView());

    // The next build clears them.
    typeIntoEditor(lesson, answerText(form, u"right"_s));
    QTest::keyClick(lesson->cppView(), Qt::Key_F5);
    QVERIFY(list->isHidden());
    QVERIFY(lesson->cppView()->messageMarks().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!session->isBuilding(), BuildWait);
}

// A handler of the learner's that dereferences nothing ends the program; the
// bar says so in Thai and the lesson goes on.
void TestLearnerSession::crashToldAndLessonKept()
{
    LessonWindow *lesson = fixture.openLesson(u"form10"_s);
    QVERIFY(lesson);
    LearnerSession *session = lesson->lesson()->session();
    QString text = lesson->source().cpp;
    const QString handler = u"void form10::on_Command1_clicked()\n{\n"_s;
    QVERIFY(text.contains(handler));
    // Not through a null pointer, which a sanitized build of the collection
    // (and so of this program) would stop at before the store.
    text.replace(handler,
                 handler + u"    *reinterpret_cast<volatile int *>(std::uintptr_t{16}) = 0;\n"_s);
    QVERIFY(typeIntoEditor(lesson, text));
    QTest::keyClick(lesson->cppView(), Qt::Key_F5);
    QTRY_VERIFY2_WITH_TIMEOUT(session->isRunning(), qPrintable(session->outcome()), BuildWait);
    QVERIFY(lesson->buildBar()->stopButton()->isVisible());
    // Done once its window is open, however soon it is asked for.
    session->program()->perform({ExerciseAction::Kind::Click, u"Command1"_s, {}, 0});
    QTRY_VERIFY_WITH_TIMEOUT(!session->isRunning(), BuildWait);
    const QString said = lesson->buildBar()->outcomeLabel()->text();
    QVERIFY2(said.startsWith(u"โปรแกรมหยุดทำงาน") && said.contains(u"SIGSEGV"), qPrintable(said));
    QVERIFY(session->hasFailed());
    QVERIFY(lesson->buildBar()->stopButton()->isHidden());
    QVERIFY(lesson->isVisible());
}

// Closing the lesson ends the learner's program with it.
void TestLearnerSession::programEndsWithItsLesson()
{
    LessonWindow *lesson = fixture.openLesson(u"form10"_s);
    QVERIFY(lesson);
    LearnerSession *session = lesson->lesson()->session();
    lesson->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    QTest::keyClick(lesson, Qt::Key_B, Qt::ControlModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(session->isRunning(), qPrintable(session->outcome()), BuildWait);
    const QString path = session->programFile();
    QVERIFY(programRuns(path));
    fixture.close();
    QTRY_VERIFY_WITH_TIMEOUT(!programRuns(path), 10'000);
}

// The sample's runs leave what the code exercise asks for (Label1 bold by a
// handler) and tick the ordinary exercise, never the code one.
void TestLearnerSession::sampleRunsTickNoCodeExercise()
{
    Form *sample = fixture.openSample(u"form3"_s);
    QVERIFY(sample);
    LessonWindow *lesson = fixture.openLesson(u"form3"_s);
    QVERIFY(lesson);
    const Lesson *model = lesson->lesson();
    const int code = exerciseIndex(*model, u"เชื่อม Check1 เอง"_s);
    QVERIFY(code >= 0);
    QVERIFY(model->source().exercises[code].needsCode);
    for (const char *name : {"Option1", "Check1"})
        clickCheckable(sample->findChild<QAbstractButton *>(QString::fromLatin1(name)));
    QTRY_VERIFY(model->exercises()->isDone(0));
    QVERIFY(!model->exercises()->isDone(code));
}

QTEST_MAIN(TestLearnerSession)
#include "tst_learnersession.moc"
