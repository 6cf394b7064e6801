/*
 * Builds in memory the files of two kinds of project, one on the samples' platform and one in Qt
 * alone; nothing is written to disk here. projectFiles and plainQtProjectFiles each gather the
 * window's code, a main.cpp, a CMakeLists.txt and a README.md, filling templates with names and
 * line numbers from the source or twin. Names must agree across a set, since its CMake file lists
 * the sources that the returned list holds.
 */
#include "projectfiles.h"

#include "runproject.h"

#include <QFile>

namespace {

// The sources are listed as the form's name with .cpp and .h, while projectFiles saves them as
// cppName and headerName, so those must be the same names.
QString cmakeFile(const QString &form)
{
    return QStringLiteral(R"(cmake_minimum_required(VERSION 3.25)
project(%1 LANGUAGES CXX)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# Qt 6 and the window platform of the Thai samples, which brings the layout
# tables, the form base and the value services that %1.cpp uses.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(ThaiSamples REQUIRED)

add_executable(%1 main.cpp %1.cpp %1.h)
target_link_libraries(%1 PRIVATE ThaiSamples::platform Qt6::Widgets)
)")
        .arg(form);
}

QString linesText(const LineRange &lines)
{
    return lines.first == lines.last
               ? QStringLiteral("บรรทัด %1").arg(lines.first)
               : QStringLiteral("บรรทัด %1–%2").arg(lines.first).arg(lines.last);
}

// The table first, where a caption or a place is changed without knowing
// C++, then each handler, where the window's behaviour is.
QString readmeFile(const LessonSource &source)
{
    const QString &form = source.form;
    const WindowReading &reading = source.reading;
    // All four values go in with one arg call, in a single pass, so a %1 within the title would
    // not be taken for a place to fill.
    QString text = QStringLiteral("# %1: %2\n\n"
                                  "โปรเจกต์ของหน้าต่าง %1 จากบทเรียน \"%2\" "
                                  "ไฟล์ %3 และ %4 เป็นโค้ดของหน้าต่าง และ main.cpp เปิดหน้าต่างนั้น\n\n"
                                  "## สร้างและเรียกใช้\n\n"
                                  "```sh\n"
                                  "cmake -S . -B build && cmake --build build\n"
                                  "./build/%1\n"
                                  "```\n\n"
                                  "ต้องมี cmake, g++, Qt 6 (แพ็กเกจ qt6-base-dev) "
                                  "และแพลตฟอร์มหน้าต่างของ thai-samples ติดตั้งไว้ก่อน\n\n"
                                  "## บรรทัดที่ควรลองแก้ก่อน\n\n")
                       .arg(form, source.title, source.cppName, source.headerName);
    if (!reading.rows.isEmpty()) {
        // Runs from the first line of the first row to the last line of the last: rows at 10, 11
        // to 12 and 13 give 10 to 13. This takes the rows to stand in the order of the file, and
        // first() needs at least one row, hence the test above.
        const LineRange table{reading.rows.first().lines.first, reading.rows.last().lines.last};
        text += QStringLiteral("- %1 %2: ตารางผังหน้าต่าง แถวละหนึ่งตัวควบคุม "
                               "ลองแก้ข้อความ ตำแหน่ง หรือขนาด (หน่วยเป็นทวิป 15 ทวิปเท่ากับ 1 พิกเซล)\n")
                    .arg(source.cppName, linesText(table));
    }
    QList<SourcePlace> handlers;
    for (const SourcePlace &place : reading.places)
        if (place.kind == PlaceKind::Handler && !place.function.isEmpty())
            handlers.append(place);
    // Puts them in the order of the file, whatever order the reading gives; handlers that start on
    // the same line come in no set order.
    std::sort(handlers.begin(), handlers.end(), [](const SourcePlace &a, const SourcePlace &b) {
        return a.lines.first < b.lines.first;
    });
    for (const SourcePlace &place : handlers)
        text += QStringLiteral("- %1 %2: ตัวจัดการเหตุการณ์ %3 ของ %4\n")
                    .arg(source.cppName, linesText(place.lines), place.function, place.control);
    text += QStringLiteral("\nแก้แล้วสั่ง cmake --build build อีกครั้ง แล้วเรียก ./build/%1\n").arg(form);
    return text;
}

// Nothing in it is Linux's alone: Qt Creator opens it on any system that
// has Qt 6, and Qt's own commands make the program there.
QString plainQtCmakeFile(const TwinSource &twin)
{
    QStringList sources = {QStringLiteral("main.cpp"), twin.cppName, twin.headerName};
    QString pictures;
    if (!twin.pictures.isEmpty()) {
        QStringList files;
        // Keeps the last part alone, so images/open.png gives open.png. plainQtProjectFiles cuts
        // the name the same way when it saves the picture, and the two must stay alike.
        for (const QString &picture : twin.pictures)
            files << picture.section(u'/', -1);
        // The block names the program as its target, so the template below puts it after
        // qt_add_executable, which makes that target. Without pictures it stays empty.
        pictures = QStringLiteral("\n# The pictures the window shows, as :/images/NAME.png.\n"
                                  "qt_add_resources(%1 \"images\"\n"
                                  "    PREFIX \"/images\"\n"
                                  "    FILES %2\n"
                                  ")\n")
                       .arg(twin.form, files.join(u' '));
    }
    // The picture block already has its own places filled, and arg puts the three values in at one
    // pass, so nothing within them is filled again. CMake reads the spaces between the sources as
    // separators, so a file name must hold none.
    return QStringLiteral(R"(cmake_minimum_required(VERSION 3.16)
project(%1 LANGUAGES CXX)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# Qt 6 Widgets, and nothing else.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
qt_standard_project_setup()

qt_add_executable(%1 %2)
target_link_libraries(%1 PRIVATE Qt6::Widgets)
%3
# A window of its own on Windows and an application bundle on macOS, as
# Qt Creator's own projects are made.
set_target_properties(%1 PROPERTIES
    WIN32_EXECUTABLE ON
    MACOSX_BUNDLE ON
)
)")
        .arg(twin.form, sources.join(u' '), pictures);
}

// The window is made without arguments, so the class must allow that, and the header named here
// must declare it.
QString plainQtMainFile(const TwinSource &twin)
{
    return QStringLiteral(R"(// เปิดหน้าต่าง %1 และจบโปรแกรมเมื่อปิดหน้าต่างนั้น

#include "%2"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    %3 window;
    window.show();
    return app.exec();
}
)")
        .arg(twin.form, twin.headerName, twin.className);
}

// The program is run by the form's name, the target that plainQtCmakeFile makes, and not by the
// class's name.
QString plainQtReadme(const TwinSource &twin)
{
    QString text =
        QStringLiteral("# %1: หน้าต่าง %2 เขียนด้วย Qt ล้วน\n\n"
                       "โปรเจกต์นี้คือหน้าต่าง %2 ของบทเรียน เขียนด้วย Qt 6 Widgets อย่างเดียว "
                       "ไม่ต้องใช้สิ่งใดของ thai-samples ไฟล์ %3 และ %4 เป็นโค้ดของคลาส %1 "
                       "และ main.cpp เปิดหน้าต่างนั้น\n\n"
                       "## สร้างและเรียกใช้ด้วย cmake\n\n"
                       "```sh\n"
                       "cmake -S . -B build && cmake --build build\n"
                       "./build/%2\n"
                       "```\n\n"
                       "ต้องมี cmake, คอมไพเลอร์ C++ และ Qt 6 (บน Debian และ Ubuntu คือแพ็กเกจ "
                       "qt6-base-dev)\n\n"
                       "## เปิดใน Qt Creator\n\n"
                       "เลือกเมนู File > Open File or Project… แล้วเลือกไฟล์ CMakeLists.txt ของโปรเจกต์นี้ "
                       "เลือกชุดเครื่องมือ (Kit) ของ Qt 6 แล้วกด Ctrl+R เพื่อสร้างและเรียกใช้\n\n"
                       "โปรเจกต์ใช้เพียงคำสั่งของ CMake และ Qt ที่มีทุกระบบ จึงเปิดได้ทั้งบน Windows, "
                       "macOS และ Linux ที่ติดตั้ง Qt 6 ไว้ แต่ทดสอบแล้วเฉพาะบน Debian 12\n")
            .arg(twin.className, twin.form, twin.cppName, twin.headerName);
    if (!twin.differences.isEmpty()) {
        text += QStringLiteral("\n## ที่ต่างจาก Qt ทั่วไป\n\n"
                               "โค้ดทำบางอย่างเพิ่มเอง เพื่อให้หน้าต่างทำงานเหมือนตัวอย่างในบทเรียนทุกอย่าง\n\n");
        // The line numbers hold in the saved file because plainQtProjectFiles writes the twin's
        // .cpp unchanged. The difference's text goes in last, so a %1 within it stays as it is.
        for (const TwinDifference &difference : twin.differences)
            text += QStringLiteral("- %1 บรรทัด %2: %3\n")
                        .arg(twin.cppName)
                        .arg(difference.line)
                        .arg(difference.text);
    }
    return text;
}

// Looks the picture up by its whole path, not by the last part it is saved under; empty when it
// cannot be opened.
QByteArray pictureBytes(const QString &picture)
{
    QFile file(QStringLiteral(":/plainqt/") + picture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QList<ProjectFile> projectFiles(const LessonSource &source, const QString &cpp)
{
    // The given text takes the place of the source's own .cpp. Bytes are left empty, which makes
    // writeProject save the text as UTF-8.
    return {
        {source.cppName, cpp},
        {source.headerName, source.header},
        {QStringLiteral("main.cpp"), projectMainFile(source.form)},
        {QStringLiteral("CMakeLists.txt"), cmakeFile(source.form)},
        {QStringLiteral("README.md"), readmeFile(source)},
    };
}

QList<ProjectFile> plainQtProjectFiles(const TwinSource &twin)
{
    QList<ProjectFile> files = {
        {twin.cppName, twin.cpp, {}},
        {twin.headerName, twin.header, {}},
        {QStringLiteral("main.cpp"), plainQtMainFile(twin), {}},
        {QStringLiteral("CMakeLists.txt"), plainQtCmakeFile(twin), {}},
    };
    for (const QString &picture : twin.pictures)
        files.append({picture.section(u'/', -1), {}, pictureBytes(picture)});
    files.append({QStringLiteral("README.md"), plainQtReadme(twin), {}});
    return files;
}
