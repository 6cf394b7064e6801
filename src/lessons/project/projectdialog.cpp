#include "projectdialog.h"

#include "projectsaving.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

const QString Title = QStringLiteral("บันทึกเป็นโปรเจกต์");

// QFileSystemModel writes a file's size and date in the system's locale,
// which names the month in English on a desktop set to English or to C;
// this model writes them in Thai, and everything else as the files do.
class ThaiFileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole ||
            (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn)
            return m_thai.toString(files->lastModified(file), QLocale::ShortFormat);
        // A folder has no size of its own, as QFileSystemModel shows it.
        return files->isDir(file) ? QString() : m_thai.formattedDataSize(files->size(file));
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
    const QLocale m_thai{QLocale::Thai, QLocale::Thailand};
};

// Each file the save would replace, one a line, so that the learner knows
// what they agree to lose; a link is replaced itself, never where it points.
QString replacedFiles(const QList<SaveOutcome::Held> &replaced)
{
    if (replaced.isEmpty())
        return QStringLiteral("ไม่มีไฟล์ใดถูกเขียนทับ ไฟล์ที่มีอยู่ในโฟลเดอร์จะอยู่ตามเดิม");
    QStringList lines{QStringLiteral("จะเขียนทับไฟล์เหล่านี้ด้วยไฟล์ของโปรเจกต์")};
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
    box.setDefaultButton(box.addButton(QStringLiteral("ยกเลิก"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

void tellSaved(QWidget *lesson, const QString &folder, ProjectKind kind)
{
    QMessageBox box(QMessageBox::Information, Title,
                    QStringLiteral("บันทึกโปรเจกต์ลงใน %1 แล้ว").arg(folder), QMessageBox::NoButton,
                    lesson);
    const QString missing = missingBuildTools(kind);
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

QString chooseProjectFolder(QWidget *lesson, const QString &form)
{
    QFileDialog dialog(lesson, QStringLiteral("เลือกโฟลเดอร์สำหรับโปรเจกต์ของ %1").arg(form),
                       QDir::homePath());
    // Qt's own dialog, which the program's translation puts into Thai, where
    // a desktop's would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setProxyModel(new ThaiFileDetails(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

namespace {

void saveFiles(QWidget *lesson, const QString &form, const QList<ProjectFile> &files,
               ProjectKind kind)
{
    const QString folder = chooseProjectFolder(lesson, form);
    if (folder.isEmpty())
        return;
    SaveOutcome outcome = saveProject(files, folder, false);
    if (outcome.result == SaveOutcome::Result::FolderHoldsFiles) {
        if (!agreesToReplace(lesson, outcome))
            return;
        outcome = saveProject(files, folder, true);
    }
    if (outcome.result == SaveOutcome::Result::Saved)
        tellSaved(lesson, folder, kind);
    else
        QMessageBox::warning(lesson, Title, outcome.thai);
}

} // namespace

void saveProjectFromLesson(QWidget *lesson, const LessonSource &source, const QString &cpp)
{
    saveFiles(lesson, source.form, projectFiles(source, cpp), ProjectKind::Platform);
}

void saveTwinProjectFromLesson(QWidget *lesson, const TwinSource &twin)
{
    saveFiles(lesson, twin.form, plainQtProjectFiles(twin), ProjectKind::PlainQt);
}
