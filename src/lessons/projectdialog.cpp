/*
 * Carries a save from the choice of folder to a closing message, with saveProject() doing the
 * writing and a SaveOutcome steering each step. The first attempt does not ask for replacement;
 * only a FolderHoldsFiles result leads to the question, and a yes to a second attempt. Whichever
 * attempt came last decides between the success box and the warning.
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

bool agreesToReplace(QWidget *lesson, const SaveOutcome &refused)
{
    QMessageBox box(QMessageBox::Question, Title, refused.thai, QMessageBox::NoButton, lesson);
    box.setInformativeText(QStringLiteral("ไฟล์อื่นในโฟลเดอร์จะอยู่ตามเดิม "
                                          "เขียนทับเฉพาะไฟล์ของโปรเจกต์"));
    QPushButton *replace = box.addButton(QStringLiteral("เขียนทับ"), QMessageBox::DestructiveRole);
    // Cancel is the default, so pressing Enter by reflex replaces nothing.
    box.setDefaultButton(box.addButton(QStringLiteral("ยกเลิก"), QMessageBox::RejectRole));
    box.exec();
    // Compares the button itself, since exec()'s return value is opaque for custom buttons; Escape
    // counts as cancel.
    return box.clickedButton() == replace;
}

void tellSaved(QWidget *lesson, const QString &folder)
{
    QMessageBox box(QMessageBox::Information, Title,
                    QStringLiteral("บันทึกโปรเจกต์ลงใน %1 แล้ว").arg(folder), QMessageBox::NoButton,
                    lesson);
    const QString missing = missingBuildTools();
    // A non-empty text about build tools takes the place of the README hint.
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
    // The path is empty when the folder dialog is cancelled.
    if (folder.isEmpty())
        return;
    // Built once, so both attempts write the same files.
    const QList<ProjectFile> files = projectFiles(source, cpp);
    SaveOutcome outcome = saveProject(files, folder, false);
    if (outcome.result == SaveOutcome::Result::FolderHoldsFiles) {
        if (!agreesToReplace(lesson, outcome))
            return;
        outcome = saveProject(files, folder, true);
    }
    if (outcome.result == SaveOutcome::Result::Saved)
        tellSaved(lesson, folder);
    else
        QMessageBox::warning(lesson, Title, outcome.thai);
}
