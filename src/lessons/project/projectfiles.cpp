#include "projectfiles.h"

#include "runproject.h"

namespace {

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
        const LineRange table{reading.rows.first().lines.first, reading.rows.last().lines.last};
        text += QStringLiteral("- %1 %2: ตารางผังหน้าต่าง แถวละหนึ่งตัวควบคุม "
                               "ลองแก้ข้อความ ตำแหน่ง หรือขนาด (หน่วยเป็นทวิป 15 ทวิปเท่ากับ 1 พิกเซล)\n")
                    .arg(source.cppName, linesText(table));
    }
    QList<SourcePlace> handlers;
    for (const SourcePlace &place : reading.places)
        if (place.kind == PlaceKind::Handler && !place.function.isEmpty())
            handlers.append(place);
    std::sort(handlers.begin(), handlers.end(), [](const SourcePlace &a, const SourcePlace &b) {
        return a.lines.first < b.lines.first;
    });
    for (const SourcePlace &place : handlers)
        text += QStringLiteral("- %1 %2: ตัวจัดการเหตุการณ์ %3 ของ %4\n")
                    .arg(source.cppName, linesText(place.lines), place.function, place.control);
    text += QStringLiteral("\nแก้แล้วสั่ง cmake --build build อีกครั้ง แล้วเรียก ./build/%1\n").arg(form);
    return text;
}

} // namespace

QList<ProjectFile> projectFiles(const LessonSource &source, const QString &cpp)
{
    return {
        {source.cppName, cpp},
        {source.headerName, source.header},
        {QStringLiteral("main.cpp"), projectMainFile(source.form)},
        {QStringLiteral("CMakeLists.txt"), cmakeFile(source.form)},
        {QStringLiteral("README.md"), readmeFile(source)},
    };
}
