// โปรแกรมแสดงชื่อในป้าย
//
// แนวคิด: คุณสมบัติ text ของป้ายคือข้อความที่ป้ายแสดง ตัวจัดการเหตุการณ์เปลี่ยนด้วย
// setText และล้างด้วย clear แล้วป้ายก็แสดงข้อความใหม่ทันที
//
// ปุ่มรูปดินสอ Command1 ไม่มีข้อความบนปุ่ม เมื่อคลิก ชื่อใน Text1 จะต่อท้าย
// "สวัสดีครับ คุณ" แล้วเขียนลงในป้าย Label2 แทนข้อความเดิม ปุ่ม "เริ่มใหม่" รูปแผนภูมิ
// ล้างทั้ง Label2 และ Text1 สองปุ่มนี้เป็น QToolButton เพราะแถวของมันมีรูปภาพ
//
// ลองทำ
// - ดูป้าย Label2 ตอนเปิดหน้าต่าง ป้ายแสดง "Label2" ตามแถวของมันในตารางผังหน้าต่าง
// - พิมพ์ชื่อแล้วคลิกปุ่มรูปดินสอสองครั้ง ป้ายแสดงคำทักทายครั้งเดียว เพราะ setText
//   เขียนทับ ไม่ได้ต่อท้าย
// - คลิกปุ่ม "เริ่มใหม่" ป้ายและกล่องข้อความว่างทั้งคู่ และป้ายไม่กลับไปเป็น "Label2" อีก
//
// แบบฝึกหัด
// - พิมพ์ สมชาย แล้วคลิกปุ่มรูปดินสอ ให้ป้ายแสดงคำทักทาย
//   (ตรวจ: ทำงานแล้ว Label2 text = "สวัสดีครับ คุณสมชาย")
// - ล้างป้ายด้วยปุ่ม "เริ่มใหม่" (ตรวจ: ทำงานแล้ว Label2 text = "")
// - หาตัวจัดการเหตุการณ์ที่ล้างป้ายและกล่องข้อความ (ตรวจ: เลือก on_Command2_clicked)
// - ให้ป้ายทักด้วย สวัสดีค่ะ แทน สวัสดีครับ (แก้โค้ด ตรวจ: พิมพ์ Text1 "สมศรี" แล้ว
//   คลิก Command1 แล้ว ทำงานแล้ว Label2 text = "สวัสดีค่ะ คุณสมศรี")

#include "form2.h"

#include <QToolButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form2", "แสดงชื่อ", 4200, 3870, 6720, 6405, {.background = 0x80000014}},
    {
        {"Command2", Kind::CommandButton, "เริ่มใหม่",          3600, 2160, 1815, 1695, {}, {},
         {.options = MaskColour, .picture = ":/pictures/piechart.png"}, 3},
        {"Command1", Kind::CommandButton, "",                1560, 2160, 1815, 1695, {},
         {.background = 0x80000005}, {.picture = ":/pictures/pencil.png", .accessibleName = "แสดงคำทักทาย"}, 2},
        {"Text1",    Kind::TextBox,       "",                2160, 1200, 2655, 615,  {14.25},
         {.text = 0x8000000D}, {}, 1},
        {"Label2",   Kind::Label,         "Label2",          1200, 4680, 4335, 1215, {18},
         {.text = 0x000000FF}, {.options = CentredText}, 4},
        {"Label1",   Kind::Label,         "กรอกชื่อ - นามสกุล", 2040, 240,  2895, 735,  {18},
         {.background = 0x80000018}, {.buddy = "Text1"}, 0},
    },
};
// clang-format on

} // namespace

form2::form2() : Form(layoutTable)
{
    connectHandler(control<QToolButton>("Command1"), &QToolButton::clicked,
                   &form2::on_Command1_clicked);
    connectHandler(control<QToolButton>("Command2"), &QToolButton::clicked,
                   &form2::on_Command2_clicked);
}

void form2::on_Command1_clicked()
{
    Label2->setText("สวัสดีครับ คุณ" + Text1->text());
}

void form2::on_Command2_clicked()
{
    Label2->clear();
    Text1->clear();
}
