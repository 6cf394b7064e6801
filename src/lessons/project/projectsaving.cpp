/*
 * Saves a project's files into a folder and takes its work back when a step fails. saveProject
 * first checks the folder and each name without changing anything, then makes the folder and hands
 * over to writeProject. That works in three passes: the files are written under temporary names,
 * then renamed into place with whatever held their names set aside, and last the asides are
 * deleted. A list of Placing records carries how far each file has come, and undo reads it to turn
 * the work back.
 */
#include "projectsaving.h"

#include "buildtools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

SaveOutcome failed(SaveOutcome::Result result, const QString &thai, const QString &english)
{
    return {result, thai, english};
}

SaveOutcome notWritable(const QString &folder)
{
    return failed(
        SaveOutcome::Result::NotWritable,
        QStringLiteral("เขียนลงใน %1 ไม่ได้ เลือกโฟลเดอร์อื่นที่เขียนได้").arg(folder),
        QStringLiteral("Cannot write to %1: choose a folder that can be written.").arg(folder));
}

// The message says that the folder's files are as they were, so this is returned only before
// anything is changed or after undo.
SaveOutcome fileNotReplaceable(const QString &path)
{
    return failed(SaveOutcome::Result::NotWritable,
                  QStringLiteral("เขียนทับไฟล์ %1 ไม่ได้ ไฟล์ในโฟลเดอร์ยังอยู่ตามเดิม "
                                 "ทำให้ไฟล์นั้นเขียนได้ หรือเลือกโฟลเดอร์อื่น")
                      .arg(path),
                  QStringLiteral("The file %1 cannot be written over, and the folder's files "
                                 "are as they were: make it writable or choose another folder.")
                      .arg(path));
}

SaveOutcome folderInTheWay(const QString &path)
{
    return failed(SaveOutcome::Result::NotWritable,
                  QStringLiteral("%1 เป็นโฟลเดอร์ จึงบันทึกไฟล์ของโปรเจกต์ที่ชื่อนี้ไม่ได้ "
                                 "ย้ายโฟลเดอร์นั้นออก หรือเลือกโฟลเดอร์อื่น")
                      .arg(path),
                  QStringLiteral("%1 is a folder, so the project's file of that name cannot be "
                                 "saved: move that folder away or choose another folder.")
                      .arg(path));
}

SaveOutcome folderIsLink(const QString &path, const QString &target)
{
    return failed(SaveOutcome::Result::NotWritable,
                  QStringLiteral("%1 เป็นลิงก์ไปยัง %2 จึงไม่บันทึกผ่านลิงก์นี้ "
                                 "หากต้องการบันทึกที่นั่น ให้เลือก %2 เอง")
                      .arg(path, target),
                  QStringLiteral("%1 is a link to %2, and a project is not saved through a link: "
                                 "to save it there, choose %2 itself.")
                      .arg(path, target));
}

SaveOutcome diskFull(const QString &folder)
{
    return failed(SaveOutcome::Result::DiskFull,
                  QStringLiteral("ดิสก์เต็ม บันทึกโปรเจกต์ลงใน %1 ไม่ได้ ไฟล์ในโฟลเดอร์ยังอยู่ตามเดิม "
                                 "ลบไฟล์ที่ไม่ใช้แล้วลองอีกครั้ง หรือเลือกโฟลเดอร์บนดิสก์อื่น")
                      .arg(folder),
                  QStringLiteral("The disk is full: the project could not be saved in %1, and the "
                                 "folder's files are as they were. Free some room and try again, "
                                 "or choose a folder on another disk.")
                      .arg(folder));
}

// Whether anything is there by that name, a link that leads nowhere too.
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Both names must lie on one file system, as they do when both are in the project's folder.
bool renamed(const QString &from, const QString &to)
{
    // Over whatever `to` names, a link itself and never where it points.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// One of the project's files on its way into the folder: written whole under
// a name of its own, then put in place of whatever held its name, which is
// kept aside until every file is in place.
struct Placing
{
    QString target;
    // Empty until writeTemporary names it, and again if the file could not be made.
    QString temporary;
    QString aside;
    // Once true, the temporary name is gone and undo must remove the target instead.
    bool placed = false;
};

// The number is written as eight hex digits, so main.cpp with 0xa3f1 gives .main.cpp.0000a3f1, and
// another is drawn while the name is taken. The name is in the project's folder, so a rename can
// move the file into place.
QString unusedName(const QDir &dir, const QString &name)
{
    QString path;
    do {
        path = dir.filePath(QStringLiteral(".%1.%2").arg(name).arg(
            QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (present(path));
    return path;
}

enum class Written
{
    Whole,
    DiskFull,
    Failed,
};

Written failedWith(int error)
{
    // EDQUOT, a used-up quota, counts as a full disk, since freeing room helps with both.
    return error == ENOSPC || error == EDQUOT ? Written::DiskFull : Written::Failed;
}

// A full disk shows as a short write, or only when the file is synced or
// closed; a new name of its own is never a link, and is never opened as one.
Written writeTemporary(const QDir &dir, Placing &placing, const QByteArray &bytes)
{
    placing.temporary = unusedName(dir, QFileInfo(placing.target).fileName());
    QFile out(placing.temporary);
    // NewOnly makes the open fail if something has taken the name since unusedName looked.
    // Unbuffered hands each write straight to the system, so a short one shows in the loop below.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const Written failure = failedWith(errno);
        placing.temporary.clear(); // what holds the name, if anything, is not ours
        return failure;
    }
    // A write may take only part: if 4096 of 10000 bytes are taken, the next starts at 4096. With
    // no bytes the loop is skipped and the file is still made, empty. A result of 0 counts as a
    // failure, or the loop might never end.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return out.error() == QFileDevice::ResourceError ? Written::DiskFull
                                                             : failedWith(errno);
        done += written;
    }
    // Comes before close, which gives up the handle. An early return leaves the temporary file for
    // undo to remove.
    if (::fsync(out.handle()) != 0)
        return failedWith(errno);
    out.close();
    return out.error() == QFileDevice::NoError ? Written::Whole : failedWith(errno);
}

bool place(const QDir &dir, Placing &placing)
{
    // What holds the name is moved, not deleted, so that undo can bring it back. The aside is
    // noted only once the move has worked, so undo does not move back what never left.
    if (present(placing.target)) {
        const QString aside = unusedName(dir, QFileInfo(placing.target).fileName());
        if (!renamed(placing.target, aside))
            return false;
        placing.aside = aside;
    }
    // If this fails with the old file already aside, placed stays false: undo then removes the
    // temporary and renames the aside back.
    placing.placed = renamed(placing.temporary, placing.target);
    return placing.placed;
}

// Takes away what the save wrote and puts back what it set aside.
void undo(const QList<Placing> &placings)
{
    for (const Placing &placing : placings) {
        if (placing.placed)
            QFile::remove(placing.target);
        else if (!placing.temporary.isEmpty())
            QFile::remove(placing.temporary);
        // Must follow the removal above, which would otherwise delete the old file just put back.
        if (!placing.aside.isEmpty())
            renamed(placing.aside, placing.target);
    }
}

// Every file written before any is put in place, so that a full disk or an
// unwritable folder leaves the folder as it was.
SaveOutcome writeProject(const QDir &dir, const QList<ProjectFile> &files)
{
    QList<Placing> placings;
    for (const ProjectFile &file : files) {
        // Added before the writing, so that undo also reaches a file cut short.
        placings.append({dir.filePath(file.name)});
        const Written written = writeTemporary(
            dir, placings.last(), file.bytes.isEmpty() ? file.text.toUtf8() : file.bytes);
        if (written != Written::Whole) {
            undo(placings);
            return written == Written::DiskFull ? diskFull(dir.path()) : notWritable(dir.path());
        }
    }
    for (Placing &placing : placings)
        if (!place(dir, placing)) {
            // If the third of five fails, the first two are taken out again, the third gets back
            // any file set aside, and the last two lose their temporaries.
            undo(placings);
            return fileNotReplaceable(placing.target);
        }
    // Waits until every file is in place, because until then the asides are what undo restores
    // from.
    for (const Placing &placing : std::as_const(placings))
        if (!placing.aside.isEmpty())
            QFile::remove(placing.aside);
    return {};
}

// The folders that making the path makes, the deepest first.
QStringList missingFolders(const QString &path)
{
    QStringList missing;
    // With /home/a there, /home/a/x/y gives /home/a/x/y and then /home/a/x. The path is absolute,
    // so the walk ends at the root at the latest.
    for (QString folder = path; !present(folder); folder = QFileInfo(folder).path())
        missing << folder;
    return missing;
}

} // namespace

// Without replace, a folder that holds anything is refused; with it, the checks on links, folders
// and read-only files still run.
SaveOutcome saveProject(const QList<ProjectFile> &files, const QString &folder, bool replace)
{
    if (folder.isEmpty())
        return failed(
            SaveOutcome::Result::NoFolder,
            QStringLiteral("ยังไม่ได้ระบุโฟลเดอร์ ระบุโฟลเดอร์ที่จะบันทึกโปรเจกต์"),
            QStringLiteral("No folder was given: name the folder to save the project in."));
    // Leaves no trailing slash, with which missingFolders would list the last folder twice.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo chosen(path);
    // Asked first, because exists and isDir answer for what a link leads to. A folder that is not
    // there yet passes this test and the next, and is made further down.
    if (chosen.isSymLink())
        return folderIsLink(path, chosen.symLinkTarget());
    if (chosen.exists() && (!chosen.isDir() || !chosen.isWritable()))
        return notWritable(path);
    const QDir dir(path);
    QList<SaveOutcome::Held> held;
    for (const ProjectFile &file : files) {
        const QFileInfo info(dir.filePath(file.name));
        // A link is looked for first, since isDir and isWritable follow it. A read-only file needs
        // its own test because a rename asks for write access to the folder, not to the file.
        if (info.isSymLink())
            held.append({file.name, info.symLinkTarget()});
        else if (info.isDir())
            return folderInTheWay(info.filePath());
        else if (info.exists() && !info.isWritable())
            return fileNotReplaceable(info.filePath());
        else if (info.exists())
            held.append({file.name, {}});
    }
    // Anything in the folder counts, hidden files too, not just the project's names: one with only
    // notes.txt is refused with an empty replaced list.
    if (!replace && chosen.exists() &&
        !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        SaveOutcome refused = failed(SaveOutcome::Result::FolderHoldsFiles,
                                     QStringLiteral("โฟลเดอร์ %1 มีไฟล์อยู่แล้ว เลือกโฟลเดอร์ว่าง "
                                                    "หรือยืนยันว่าจะเขียนทับ")
                                         .arg(path),
                                     QStringLiteral("The folder %1 already holds files: choose an "
                                                    "empty one, or agree to write over them.")
                                         .arg(path));
        refused.replaced = held;
        return refused;
    }
    // Taken before mkpath, after which nothing is missing.
    const QStringList made = missingFolders(path);
    SaveOutcome outcome = QDir().mkpath(path) ? writeProject(dir, files) : notWritable(path);
    // Goes from the deepest up, as rmdir takes only an empty folder: x/y must go before x.
    if (outcome.result != SaveOutcome::Result::Saved)
        for (const QString &folder : made)
            QDir().rmdir(folder);
    return outcome;
}

QString missingBuildTools(ProjectKind kind)
{
    // A saved project is built with cmake's own generator, without ninja;
    // one in Qt alone needs nothing of the collection.
    QStringList packages = findBuildTools().missingPackages;
    packages.removeAll(QStringLiteral("ninja-build"));
    if (kind == ProjectKind::PlainQt)
        packages.removeAll(QStringLiteral("thai-samples-dev"));
    if (packages.isEmpty())
        return {};
    // For cmake and g++ the sentence names them with a comma between, while the command needs them
    // parted by a space alone.
    return QStringLiteral("จะสร้างโปรแกรมจากโปรเจกต์นี้ได้ ต้องติดตั้ง %1 ก่อน ด้วยคำสั่ง "
                          "sudo apt install %2")
        .arg(packages.join(QStringLiteral(", ")), packages.join(u' '));
}
