/*
 * Looks up the compiler, cmake, ninja, Qt's CMake files and the ThaiSamples package, and words
 * what is absent as one Thai sentence with the apt command for it. findBuildTools() settles the
 * package folder first, since both the linker options and the check for the package start from it.
 * Each thing not found adds its Debian package to one list, and that list alone decides complete()
 * and what thaiMissing() says. Nothing is kept between calls, so a tool installed meanwhile is
 * found by the next one.
 */
#include "buildtools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

bool holdsPackage(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/ThaiSamplesConfig.cmake"));
}

QString packageDir()
{
    const QString chosen = qEnvironmentVariable("THAI_SAMPLES_PACKAGE_DIR");
    // Taken as it stands, without a look inside: a wrong folder comes out later, as
    // thai-samples-dev missing.
    if (!chosen.isEmpty())
        return chosen;
    // --save-project asks before any application object is made.
    const QString programDir =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    // A program of the build tree is built against the tree's own platform,
    // which an installed package may not match.
    const QString buildTree = QStringLiteral(THAI_SAMPLES_BUILD_DIR);
    // The slash keeps a sibling folder out: for a tree /a/build, /a/build/bin matches and
    // /a/build2/bin does not. cleanPath() drops a trailing slash, so a program right at the tree's
    // root needs the second test.
    if (QDir::cleanPath(programDir + u'/').startsWith(buildTree + u'/') ||
        QDir::cleanPath(programDir) == buildTree)
        return buildTree + QStringLiteral("/ThaiSamples");
    const QStringList installed = {
        QDir::cleanPath(programDir +
                        QStringLiteral("/../" THAI_SAMPLES_INSTALL_LIBDIR "/cmake/ThaiSamples")),
        QStringLiteral(THAI_SAMPLES_SYSTEM_LIBDIR "/cmake/ThaiSamples"),
    };
    for (const QString &folder : installed)
        if (holdsPackage(folder))
            return folder;
    // With the package in neither folder the path is still not empty, and findBuildTools() finds
    // no package there and reports it.
    return installed.first();
}

// The flags a build tree was configured with, read from its cache beside
// its package; nothing for a package that is not in a build tree.
QStringList buildTreeOptions(const QString &packageDir)
{
    QFile cache(packageDir + QStringLiteral("/../CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList options;
    while (!cache.atEnd()) {
        const QString line = QString::fromUtf8(cache.readLine()).trimmed();
        for (const QLatin1String name :
             {QLatin1String("CMAKE_CXX_FLAGS:"), QLatin1String("CMAKE_EXE_LINKER_FLAGS:")}) {
            // From the first equals sign on, later ones kept: CMAKE_CXX_FLAGS:STRING=-O1
            // -std=c++20 becomes the option -DCMAKE_CXX_FLAGS=-O1 -std=c++20. The colon in the
            // name keeps entries such as CMAKE_CXX_FLAGS_DEBUG out.
            const QString value = line.section(u'=', 1);
            if (line.startsWith(name) && !value.isEmpty())
                options << QStringLiteral("-D%1=%2").arg(name.chopped(1), value);
        }
    }
    return options;
}

} // namespace

BuildTools findBuildTools()
{
    BuildTools tools;
    tools.compiler = QStandardPaths::findExecutable(QStringLiteral("c++"));
    if (tools.compiler.isEmpty())
        tools.compiler = QStandardPaths::findExecutable(QStringLiteral("g++"));
    tools.cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    tools.ninja = QStandardPaths::findExecutable(QStringLiteral("ninja"));
    tools.packageDir = packageDir();
    tools.packageOptions = buildTreeOptions(tools.packageDir);
    if (tools.cmake.isEmpty())
        tools.missingPackages << QStringLiteral("cmake");
    if (tools.compiler.isEmpty())
        tools.missingPackages << QStringLiteral("g++");
    if (tools.ninja.isEmpty())
        tools.missingPackages << QStringLiteral("ninja-build");
    // The development package puts Qt's CMake files beside its libraries.
    const QString qtCmake = QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                            QStringLiteral("/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake");
    if (!QFileInfo::exists(qtCmake))
        tools.missingPackages << QStringLiteral("qt6-base-dev");
    if (!holdsPackage(tools.packageDir))
        tools.missingPackages << QStringLiteral("thai-samples-dev");
    return tools;
}

QString BuildTools::thaiMissing() const
{
    if (complete())
        return {};
    return QStringLiteral("สร้างโปรแกรมไม่ได้ เพราะเครื่องนี้ยังไม่มี %1 "
                          "ติดตั้งด้วยคำสั่ง sudo apt install %2")
        .arg(missingPackages.join(QStringLiteral(", ")), missingPackages.join(u' '));
}
