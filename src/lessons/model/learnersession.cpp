#include "learnersession.h"

#include "codecheck.h"
#include "exercisetracker.h"
#include "learnerbuild.h"
#include "learnerprogram.h"
#include "lesson.h"
#include "lessonhost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString Built = QStringLiteral("สร้างสำเร็จ กำลังเรียกใช้");
const QString BuiltWithWarnings = QStringLiteral("สร้างสำเร็จ มีคำเตือน %1 รายการ กำลังเรียกใช้");
const QString NotBuilt = QStringLiteral("สร้างไม่สำเร็จ: ข้อผิดพลาด %1 รายการ");
const QString Cancelled = QStringLiteral("ยกเลิกการสร้างแล้ว");
// Long enough for a screen reader to take in one announcement before the
// next replaces it.
constexpr qint64 SaidGapMs = 1500;

qsizetype errorCount(const QList<CompilerMessage> &messages)
{
    return std::count_if(messages.cbegin(), messages.cend(), [](const CompilerMessage &message) {
        return message.severity == CompilerMessage::Severity::Error;
    });
}

} // namespace

LearnerSession::LearnerSession(Lesson &lesson) : QObject(&lesson), m_lesson(lesson) {}

// The program goes first, without a word: the lesson it would tell is going.
LearnerSession::~LearnerSession()
{
    delete m_check;
    delete m_program;
    delete m_build;
}

bool LearnerSession::isBuilding() const
{
    return m_build && m_build->isBuilding();
}

bool LearnerSession::isRunning() const
{
    return m_program && m_program->isRunning();
}

// Made on the first build: a lesson only read costs nothing of it.
void LearnerSession::build()
{
    if (isBuilding())
        return;
    if (!m_build) {
        m_build = new LearnerBuild(this);
        connect(m_build, &LearnerBuild::progressed, this, &LearnerSession::progressed);
        connect(m_build, &LearnerBuild::built, this, &LearnerSession::startProgram);
        connect(m_build, &LearnerBuild::failed, this,
                [this](const QList<CompilerMessage> &messages, const QString &thai) {
                    buildFailed(messages, thai);
                });
        connect(m_build, &LearnerBuild::cancelled, this, [this] {
            tell(Cancelled, false);
            emit stateChanged();
        });
    }
    // What is being typed counts, as it does for a save.
    m_lesson.takeTyping();
    const LessonSource &source = m_lesson.source();
    m_building = m_lesson.isEditing() ? m_lesson.editedText() : source.cpp;
    setMessages({});
    m_outcome.clear();
    m_build->build(source.form, m_building, source.header);
    emit stateChanged();
}

void LearnerSession::cancel()
{
    if (isBuilding())
        m_build->cancel();
}

void LearnerSession::stopProgram()
{
    if (isRunning())
        m_program->stop();
}

// A new program for each build: the one before ends with its object, and
// says nothing more.
void LearnerSession::startProgram(const QString &program, const QList<CompilerMessage> &warnings)
{
    setMessages(warnings);
    m_programFile = program;
    delete std::exchange(m_check, nullptr);
    delete std::exchange(m_program, nullptr);
    const LessonSource &source = m_lesson.source();
    m_lesson.trace()->setEditedReading(readWindow(m_building, source.header));

    m_program = new LearnerProgram(this);
    connect(m_program, &LearnerProgram::ran, &m_lesson, &Lesson::noteLearnerRun);
    connect(m_program, &LearnerProgram::linked, this, &LearnerSession::stateChanged);
    connect(m_program, &LearnerProgram::ended, this, [this](const QString &thai, bool failed) {
        tell(thai, failed);
        emit stateChanged();
    });
    LearnerProgram::Start start;
    start.program = program;
    start.form = source.form;
    start.folder = m_build->folder();
    start.place = samplePlace();
    // What the exercises read of the running controls, reported with each run.
    for (const Exercise &exercise : source.exercises)
        for (const ExerciseCondition &condition : exercise.conditions)
            if (condition.kind == ConditionKind::Live) {
                const std::pair<QString, QString> watched{condition.control, condition.property};
                if (!start.watched.contains(watched))
                    start.watched << watched;
            }
    m_program->start(start);
    tell(warnings.isEmpty() ? Built : BuiltWithWarnings.arg(warnings.size()), false);
    emit stateChanged();
    checkCode(program);
}

// Each check starts the program afresh, offscreen, beside the learner's.
void LearnerSession::checkCode(const QString &program)
{
    const QList<Exercise> &exercises = m_lesson.source().exercises;
    if (std::none_of(exercises.cbegin(), exercises.cend(),
                     [](const Exercise &exercise) { return exercise.needsCode; }))
        return;
    m_check = new CodeCheck(this);
    connect(m_check, &CodeCheck::finished, this, &LearnerSession::codeCheckFinished);
    m_check->run(program, m_lesson.source().form, m_build->folder(), exercises);
}

// A task ticked is said a moment after the build's outcome at the earliest:
// said at once, it would cut the outcome off before a screen reader spoke it.
void LearnerSession::codeCheckFinished(const QList<TaskResult> &results)
{
    const qint64 wait = m_told.isValid() ? SaidGapMs - m_told.elapsed() : 0;
    QTimer::singleShot(std::max<qint64>(wait, 0), this, [this, results] {
        m_lesson.exercises()->noteCodeChecked(results);
        emit codeChecked();
    });
}

// Without an error among them it failed before compiling (a tool missing,
// the project not made): the build's own sentence says why.
void LearnerSession::buildFailed(const QList<CompilerMessage> &messages, const QString &thai)
{
    setMessages(messages);
    const qsizetype errors = errorCount(messages);
    tell(errors > 0 ? NotBuilt.arg(errors) : thai, true);
    emit stateChanged();
}

void LearnerSession::setMessages(const QList<CompilerMessage> &messages)
{
    if (messages.isEmpty() && m_messages.isEmpty())
        return;
    m_messages = messages;
    emit messagesChanged();
}

void LearnerSession::tell(const QString &text, bool failed)
{
    m_outcome = text;
    m_failed = failed;
    emit outcomeChanged(text, failed);
    m_lesson.say(text);
    m_told.start();
}

// Over the sample's window while it is open, where the learner looks for
// it; at the screen's corner otherwise, where the lesson leaves a sample
// room.
QPoint LearnerSession::samplePlace() const
{
    if (const QWidget *sample = m_lesson.host().sample(m_lesson.source().form).window())
        return sample->window()->pos();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}
