/*
 * Generates a small CMake project around one form and writes it to a folder. writeRunProject()
 * copies the include lines of the given source into a header of their own, makes main.cpp and
 * CMakeLists.txt from templates, and passes the texts to writeIfChanged(), which leaves equal
 * files alone. The form's name serves as file, target and class name, so it must be valid as all
 * three.
 */
#include "runproject.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString cmakeFile(const QString &form, const QString &packageDir)
{
    // The two-argument arg() fills both places in one pass, so a %1 within packageDir stays as it
    // is. The template must not hold a closing parenthesis followed directly by a double quote,
    // which would end the raw string.
    return QStringLiteral(R"(cmake_minimum_required(VERSION 3.25)
project(%1 LANGUAGES CXX)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(ThaiSamples_DIR "%2")
find_package(ThaiSamples REQUIRED)

add_executable(%1 main.cpp %1.cpp %1.h)
target_link_libraries(%1 PRIVATE ThaiSamples::platform ThaiSamples::lessonlink)
# Built to be read, quickly: no optimisation, the compiler's messages as
# JSON, and gold, which links five times as fast as the default linker.
target_compile_options(%1 PRIVATE -O0 -fdiagnostics-format=json)
target_link_options(%1 PRIVATE -fuse-ld=gold)
# Only the edited file is given the header of its includes, so that the
# precompiled header appearing compiles nothing else again.
set_source_files_properties(%1.cpp PROPERTIES
    COMPILE_OPTIONS "-include;${CMAKE_CURRENT_SOURCE_DIR}/includes.h")
)")
        .arg(form, packageDir);
}

// The lines of the file's includes, in their order.
QString includesFile(const QString &cpp)
{
    // Matches from the start of a line, so an include commented out with // is left out, while
    // spaces around the # are allowed.
    static const QRegularExpression include(QStringLiteral(R"(^[ \t]*#[ \t]*include[ \t]*[<"].*$)"),
                                            QRegularExpression::MultilineOption);
    QString text = QStringLiteral("#pragma once\n\n");
    for (const QRegularExpressionMatch &match : include.globalMatch(cpp))
        text += match.captured().trimmed() + u'\n';
    return text;
}

bool writeIfChanged(const QString &path, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    // open() fails on a file that is already open, as this one is when its text differed.
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

QString projectMainFile(const QString &form, bool linkedToLesson)
{
    // Written line by line: these includes are the project's, not this file's.
    QStringList lines = {
        QStringLiteral("// เปิดหน้าต่าง %1 หน้าต่างเดียว และจบโปรแกรมเมื่อปิดหน้าต่างนั้น"),
        QString(),
        QStringLiteral("#include \"%1.h\""),
        QString(),
        QStringLiteral("#include \"formregistry.h\""),
    };
    if (linkedToLesson)
        lines << QStringLiteral("#include \"lessonlink.h\"");
    lines << QStringLiteral("#include \"toolkit.h\"") << QString()
          << QStringLiteral("#include <QApplication>") << QString()
          << QStringLiteral("int main(int argc, char *argv[])") << QStringLiteral("{")
          << QStringLiteral("    QApplication app(argc, argv);")
          << QStringLiteral("    setUpToolkit();") << QStringLiteral("    FormRegistry forms;")
          << QStringLiteral("    forms.add(\"%1\", [] { return new %1; });");
    if (linkedToLesson)
        lines << QStringLiteral("    linkToLesson(forms, \"%1\");");
    lines << QStringLiteral("    forms.open(\"%1\");") << QStringLiteral("    return app.exec();")
          << QStringLiteral("}");
    // Filled in after joining, so that one arg() replaces %1 in all the lines; on a line without
    // it, arg() would print a warning.
    return lines.join(u'\n').arg(form) + u'\n';
}

QString includesHeaderPath(const QString &folder)
{
    return folder + QStringLiteral("/includes.h");
}

bool writeRunProject(const QString &folder, const QString &form, const QString &cpp,
                     const QString &header, const QString &packageDir)
{
    const QDir dir(folder);
    const QString includes = includesFile(cpp);
    const QString gch = includesHeaderPath(folder) + QStringLiteral(".gch");
    // The compiler does not check a precompiled header against its source:
    // one made of other includes would be used as it is.
    QFile current(includesHeaderPath(folder));
    // Must come before the header is rewritten below, when the old include lines are lost. An
    // added include of QTimer, say, makes the texts differ, and the precompiled header goes.
    if (current.open(QIODevice::ReadOnly) && current.readAll() != includes.toUtf8())
        QFile::remove(gch);
    // Stops at the first failure and leaves the earlier files written; a later call finds those
    // unchanged and goes on to the rest.
    return QDir().mkpath(folder) &&
           writeIfChanged(dir.filePath(form + QStringLiteral(".cpp")), cpp) &&
           writeIfChanged(dir.filePath(form + QStringLiteral(".h")), header) &&
           writeIfChanged(dir.filePath(QStringLiteral("main.cpp")), projectMainFile(form, true)) &&
           writeIfChanged(includesHeaderPath(folder), includes) &&
           writeIfChanged(dir.filePath(QStringLiteral("CMakeLists.txt")),
                          cmakeFile(form, packageDir));
}
