/*
 * Writes a project's files into a folder, reports how it went, and names the packages that
 * building the project would still need. saveProject() makes all its checks on the folder before
 * the first write, then hands the files to writeFile() one by one. A default SaveOutcome means
 * success, so an empty {} is returned when all went well and failed() fills in the rest.
 */
#include "projectsaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

SaveOutcome failed(SaveOutcome::Result result, const QString &thai, const QString &english)
{
    return {result, thai, english};
}

SaveOutcome notWritable(const QString &path)
{
    return failed(
        SaveOutcome::Result::NotWritable,
        QStringLiteral("เขียนลงใน %1 ไม่ได้ เลือกโฟลเดอร์อื่นที่เขียนได้").arg(path),
        QStringLiteral("Cannot write to %1: choose a folder that can be written.").arg(path));
}

SaveOutcome writeFile(const QDir &dir, const ProjectFile &file)
{
    const QString path = dir.filePath(file.name);
    QFile out(path);
    // Without Truncate, the end of a longer old text could stay behind the new one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return notWritable(path);
    const QByteArray bytes = file.text.toUtf8();
    // QFile buffers what it is given, so a full disk may show only when flush() hands the bytes
    // over; the file counts as saved after both succeed.
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    if (written)
        return {};
    if (out.error() == QFileDevice::ResourceError)
        return failed(SaveOutcome::Result::DiskFull,
                      QStringLiteral("ดิสก์เต็ม เขียน %1 ไม่จบ ลบไฟล์ที่ไม่ใช้ "
                                     "หรือเลือกโฟลเดอร์บนดิสก์อื่น")
                          .arg(path),
                      QStringLiteral("The disk is full: %1 could not be written whole. Free "
                                     "some room or choose a folder on another disk.")
                          .arg(path));
    return notWritable(path);
}

} // namespace

SaveOutcome saveProject(const QList<ProjectFile> &files, const QString &folder, bool replace)
{
    // Made absolute so that a message names the whole path even when a relative folder was given.
    const QString path = QFileInfo(folder).absoluteFilePath();
    QDir dir(path);
    if (QFileInfo(path).exists() && !QFileInfo(path).isDir())
        return notWritable(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return notWritable(path);
    // Hidden and system entries count as well, so a folder with only .git in it is refused.
    // NoDotAndDotDot keeps the entries . and .. from making an empty folder look full.
    if (!replace &&
        !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return failed(SaveOutcome::Result::FolderHoldsFiles,
                      QStringLiteral("โฟลเดอร์ %1 มีไฟล์อยู่แล้ว เลือกโฟลเดอร์ว่าง "
                                     "หรือยืนยันว่าจะเขียนทับ")
                          .arg(path),
                      QStringLiteral("The folder %1 already holds files: choose an empty one, "
                                     "or agree to write over them.")
                          .arg(path));
    // Files written before a failure stay in the folder; nothing is rolled back.
    for (const ProjectFile &file : files)
        if (SaveOutcome outcome = writeFile(dir, file);
            outcome.result != SaveOutcome::Result::Saved)
            return outcome;
    return {};
}

QString missingBuildTools()
{
    QStringList packages;
    if (QStandardPaths::findExecutable(QStringLiteral("cmake")).isEmpty())
        packages << QStringLiteral("cmake");
    // Looked up by the general command name, so another compiler installed as c++ is enough.
    if (QStandardPaths::findExecutable(QStringLiteral("c++")).isEmpty())
        packages << QStringLiteral("g++");
    // The development package puts Qt's CMake files beside its libraries.
    const QString qtCmake = QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                            QStringLiteral("/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake");
    if (!QFileInfo::exists(qtCmake))
        packages << QStringLiteral("qt6-base-dev");
    if (packages.isEmpty())
        return {};
    // With cmake and the compiler missing, %1 reads "cmake, g++" for the sentence and %2 reads
    // "cmake g++" for the command.
    return QStringLiteral("จะสร้างโปรแกรมจากโปรเจกต์นี้ได้ ต้องติดตั้ง %1 ก่อน ด้วยคำสั่ง "
                          "sudo apt install %2")
        .arg(packages.join(QStringLiteral(", ")), packages.join(u' '));
}
