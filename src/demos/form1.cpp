// ทักทายผู้ใช้ด้วยกล่องข้อความ
//
// หน้าต่างนี้อ่านชื่อและนามสกุลจากกล่องข้อความ (QLineEdit) สองกล่อง
// แล้วนำมาต่อกันเป็นคำทักทายที่แสดงในกล่องข้อความแจ้ง (QMessageBox)
// เมื่อกดปุ่ม ลองพิมพ์ชื่อของตนเองแล้วกดปุ่ม "เข้าสู่ระบบ"
// จากนั้นลองเว้นช่องว่างหน้าชื่อ แล้วดูว่าคำทักทายเปลี่ยนไปอย่างไร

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

// The names go into the greeting exactly as typed, blanks and all.
void form1::on_Command1_clicked()
{
    ShowMessageBox("ยินดีต้อนรับ คุณ" + Text1->text() + "  " + Text2->text(), MessageBoxStyle::NoIcon,
                   "เข้าสู่ระบบ");
}
