/*
 * Leads from the choice of a folder to a project saved in it, through modal boxes over the
 * lesson's window. The first save is tried without leave to replace; if it is refused because the
 * folder holds files, the refusal becomes a question, and agreement runs the same save again with
 * leave. The last outcome decides what is shown: success with an offer to open the folder, or a
 * warning in the outcome's own Thai sentence.
 */
#include "projectdialog.h"

#include "projectsaving.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

const QString Title = QStringLiteral("บันทึกเป็นโปรเจกต์");

// Each file the save would replace, one a line, so that the learner knows
// what they agree to lose; a link is replaced itself, never where it points.
QString replacedFiles(const QList<SaveOutcome::Held> &replaced)
{
    if (replaced.isEmpty())
        return QStringLiteral("ไม่มีไฟล์ใดถูกเขียนทับ ไฟล์ที่มีอยู่ในโฟลเดอร์จะอยู่ตามเดิม");
    QStringList lines{QStringLiteral("จะเขียนทับไฟล์เหล่านี้ด้วยไฟล์ของโปรเจกต์")};
    // The two-argument arg() fills %1 and both %2 in one pass, so a percent sign in a file name or
    // link target is not taken for a placeholder.
    for (const SaveOutcome::Held &file : replaced)
        lines << (file.linkTarget.isEmpty()
                      ? QStringLiteral("• %1").arg(file.name)
                      : QStringLiteral("• %1 (ลิงก์ไปยัง %2: จะแทนที่ตัวลิงก์ ไม่เขียนลงใน %2)")
                            .arg(file.name, file.linkTarget));
    lines << QStringLiteral("ไฟล์อื่นในโฟลเดอร์จะอยู่ตามเดิม");
    return lines.join(u'\n');
}

bool agreesToReplace(QWidget *lesson, const SaveOutcome &refused)
{
    QMessageBox box(QMessageBox::Question, Title, refused.thai, QMessageBox::NoButton, lesson);
    box.setInformativeText(replacedFiles(refused.replaced));
    QPushButton *replace = box.addButton(refused.replaced.isEmpty() ? QStringLiteral("บันทึก")
                                                                    : QStringLiteral("เขียนทับ"),
                                         QMessageBox::DestructiveRole);
    // Cancel is the default, so that pressing Enter by habit replaces nothing.
    box.setDefaultButton(box.addButton(QStringLiteral("ยกเลิก"), QMessageBox::RejectRole));
    box.exec();
    // Compared by button, since exec() returns no standard button for custom ones; dismissing the
    // box counts as not agreeing.
    return box.clickedButton() == replace;
}

void tellSaved(QWidget *lesson, const QString &folder)
{
    QMessageBox box(QMessageBox::Information, Title,
                    QStringLiteral("บันทึกโปรเจกต์ลงใน %1 แล้ว").arg(folder), QMessageBox::NoButton,
                    lesson);
    const QString missing = missingBuildTools();
    box.setInformativeText(missing.isEmpty()
                               ? QStringLiteral("สร้างและเรียกใช้ได้ด้วยคำสั่งใน README.md ของโปรเจกต์")
                               : missing);
    QPushButton *open = box.addButton(QStringLiteral("เปิดโฟลเดอร์"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QStringLiteral("ปิด"), QMessageBox::AcceptRole));
    box.exec();
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

void saveProjectFromLesson(QWidget *lesson, const LessonSource &source, const QString &cpp)
{
    const QString folder = QFileDialog::getExistingDirectory(
        lesson, QStringLiteral("เลือกโฟลเดอร์สำหรับโปรเจกต์ของ %1").arg(source.form), QDir::homePath());
    // The path is empty when the learner cancels the folder dialog.
    if (folder.isEmpty())
        return;
    const QList<ProjectFile> files = projectFiles(source, cpp);
    SaveOutcome outcome = saveProject(files, folder, false);
    if (outcome.result == SaveOutcome::Result::FolderHoldsFiles) {
        if (!agreesToReplace(lesson, outcome))
            return;
        // This save can fail too, so its outcome takes the refusal's place and goes through the
        // same check below.
        outcome = saveProject(files, folder, true);
    }
    if (outcome.result == SaveOutcome::Result::Saved)
        tellSaved(lesson, folder);
    else
        QMessageBox::warning(lesson, Title, outcome.thai);
}
