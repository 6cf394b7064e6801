/*
 * Checks one file from start to end in a single blocking call: the lesson is loaded, the file
 * read, the tools looked up, then the build and the exercises run inside a local event loop. A
 * successful build hands its program to CodeCheck; a failed build or a finished check fills the
 * result and quits the loop. The status is 0 when every exercise passed, 1 when one did not, 2
 * when the lesson or the file cannot be had, 3 when the build failed and 4 when tools are missing.
 */
#include "filecheck.h"

#include "buildtools.h"
#include "codecheck.h"
#include "learnerbuild.h"
#include "lessonsource.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

// Each error at its line of the learner's file, with its Thai explanation
// and the compiler's own text.
QString notBuilt(const QString &file, const QList<CompilerMessage> &messages, const QString &thai,
                 const QString &compilerText)
{
    QString text = thai + u'\n';
    bool placed = false;
    for (const CompilerMessage &message : messages) {
        if (message.severity != CompilerMessage::Severity::Error)
            continue;
        placed = true;
        text += QStringLiteral("%1:%2:%3: ข้อผิดพลาด: %4\n")
                    .arg(QFileInfo(file).fileName())
                    .arg(message.line)
                    .arg(message.column)
                    .arg(message.explanation.isEmpty() ? message.text : message.explanation);
        // Added only where the Thai explanation has taken the place of the compiler's text above.
        if (!message.explanation.isEmpty())
            text += QStringLiteral("    ข้อความของคอมไพเลอร์: %1\n").arg(message.text);
    }
    // With no error at a line, as when the linker refuses, the whole text is the only clue left.
    if (!placed)
        text += compilerText;
    return text;
}

CodeChecking report(const QList<TaskResult> &results)
{
    CodeChecking checking;
    int passed = 0;
    for (const TaskResult &result : results) {
        if (result.passed) {
            ++passed;
            checking.text += QStringLiteral("ผ่าน: %1\n").arg(result.task);
        } else {
            checking.text += QStringLiteral("ไม่ผ่าน: %1: %2\n").arg(result.task, result.why);
        }
    }
    checking.text += QStringLiteral("ผ่าน %1 จาก %2 ข้อ\n").arg(passed).arg(results.size());
    // No results at all also give 0, since none failed.
    checking.status = passed == results.size() ? 0 : 1;
    return checking;
}

} // namespace

CodeChecking checkLearnerFile(const QString &form, const QString &file)
{
    const LessonSource source = loadLessonSource(form);
    if (source.form.isEmpty())
        return {2, QStringLiteral("%1 ไม่มีบทเรียน\n").arg(form)};
    QFile learners(file);
    if (!learners.open(QIODevice::ReadOnly))
        return {2, QStringLiteral("เปิดไฟล์ %1 ไม่ได้\n").arg(file)};
    const QString cpp = QString::fromUtf8(learners.readAll());
    const BuildTools tools = findBuildTools();
    if (!tools.complete())
        return {4, tools.thaiMissing() + u'\n'};

    LearnerBuild build;
    CodeCheck check;
    QEventLoop loop;
    CodeChecking checking;
    QObject::connect(&build, &LearnerBuild::failed,
                     [&](const QList<CompilerMessage> &messages, const QString &thai,
                         const QString &compilerText) {
                         checking = {3, notBuilt(file, messages, thai, compilerText)};
                         loop.quit();
                     });
    QObject::connect(&build, &LearnerBuild::built, [&](const QString &program) {
        check.run(program, form, build.folder(), source.exercises);
    });
    QObject::connect(&check, &CodeCheck::finished, [&](const QList<TaskResult> &results) {
        checking = report(results);
        loop.quit();
    });
    // A build that fails at once still reports through the event queue, so loop.quit() cannot come
    // before loop.exec().
    build.build(form, cpp, source.header);
    loop.exec();
    return checking;
}
