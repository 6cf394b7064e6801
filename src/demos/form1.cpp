// โปรแกรมเข้าสู่ระบบ
//
// แนวคิด: ตัวจัดการเหตุการณ์ on_Command1_clicked ทำงานทุกครั้งที่คลิกปุ่ม "เข้าสู่ระบบ"
// เพราะ form1::form1 ซึ่งสร้างหน้าต่าง เชื่อมสัญญาณ clicked ของ Command1
// กับ on_Command1_clicked ด้วย connectHandler
//
// ตัวจัดการเหตุการณ์อ่านกล่องข้อความ Text1 และ Text2 ด้วย text แล้วนำไปต่อท้าย
// "ยินดีต้อนรับ คุณ" โดยมีช่องว่างสองช่องคั่นระหว่างชื่อกับนามสกุล เป็นข้อความของกล่องแจ้งข้อความ
// ที่ ShowMessageBox เปิดขึ้น โค้ดไม่ตรวจและไม่ตัดอะไรออก ข้อความจึงเป็นไปตามที่พิมพ์ทุกตัวอักษร
//
// ลองทำ
// - พิมพ์ สมชาย ใน Text1 และ ใจดี ใน Text2 แล้วคลิกปุ่ม "เข้าสู่ระบบ" กล่องแจ้งข้อความ
//   แสดง ยินดีต้อนรับ คุณสมชาย ตามด้วยช่องว่างสองช่อง แล้วจึง ใจดี
// - ล้างกล่องทั้งสองแล้วคลิกอีกครั้ง กล่องแจ้งข้อความยังขึ้น แสดงเพียง "ยินดีต้อนรับ คุณ"
//   กับช่องว่างสองช่อง
// - พิมพ์ช่องว่างหน้าชื่อ ช่องว่างนั้นอยู่ในคำทักทายด้วย

#include "form1.h"

#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form1", "เข้าสู่ระบบ", System, System, 4680, 3090},
    {
        {"Command1", Kind::CommandButton, "เข้าสู่ระบบ",   1680, 2040, 1575, 615, {}, {}, {}, 4},
        {"Text2",    Kind::TextBox,       "",            2040, 1200, 2055, 495, {}, {}, {}, 3},
        {"Text1",    Kind::TextBox,       "",            2040, 480,  2055, 375, {}, {}, {}, 2},
        {"Label2",   Kind::Label,         "กรอกนามสกุล",  480,  1200, 1695, 495, {}, {}, {.buddy = "Text2"}, 1},
        {"Label1",   Kind::Label,         "กรุณากรอกชื่อ",  480,  480,  1575, 495, {}, {}, {.buddy = "Text1"}, 0},
    },
};
// clang-format on

} // namespace

form1::form1() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form1::on_Command1_clicked);
}

// ชื่อและนามสกุลเข้าไปในคำทักทายตามที่พิมพ์ทุกตัวอักษร ช่องว่างด้วย
void form1::on_Command1_clicked()
{
    ShowMessageBox("ยินดีต้อนรับ คุณ" + Text1->text() + "  " + Text2->text(), MessageBoxStyle::NoIcon,
                   "เข้าสู่ระบบ");
}
