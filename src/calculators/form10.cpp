// โปรแกรมสูตรคูณ
//
// แนวคิด: การวนซ้ำด้วย for ปุ่ม "คำนวณผลลัพธ์" แปลงข้อความของ Text1 เป็นตัวเลข n
// ด้วย TextToNumber ครั้งเดียว แล้ววนสิบสองรอบ i จาก 1 ถึง 12 แต่ละรอบคูณ n กับ i
// และเขียนข้อความเดิมของกล่องข้อความ Text2 ต่อด้วยบรรทัดใหม่ลงไปด้วย setPlainText
//
// ก่อนวน ตัวจัดการเหตุการณ์ล้าง Text2 ด้วย clear คลิกสองครั้งจึงได้ตารางเดียว Text2 เป็น
// QPlainTextEdit แบบอ่านอย่างเดียว เลือกและคัดลอกได้แต่แก้ไม่ได้ ปุ่ม "ยกเลิก"
// ล้างกล่องทั้งสอง และปุ่ม "ปิด" ปิดหน้าต่างนี้เท่านั้น
//
// ลองทำ
// - พิมพ์ 7 แล้วคลิกปุ่ม "คำนวณผลลัพธ์" Text2 แสดงสิบสองบรรทัด ตั้งแต่ 7 x 1 => 7
//   ถึง 7 x 12 => 84
// - พิมพ์ 2.5 บรรทัดที่สองเป็น 2.5 x 2 => 5 ผลที่เป็นจำนวนเต็มไม่มีจุดทศนิยม
// - ล้าง Text1 ให้ว่าง หรือพิมพ์ abc แล้วคลิกอีกครั้ง ได้ตารางของ 0
//
// แบบฝึกหัด
// - คำนวณสูตรคูณแม่ 7 จนถึงบรรทัด 7 x 12 => 84
//   (ตรวจ: ทำงานแล้ว Text2 text มี "7 x 12 => 84")
// - คำนวณตารางแล้วล้างกล่องทั้งสองด้วยปุ่ม "ยกเลิก"
//   (ตรวจ: ทำงานแล้ว Text1 text = "" และ ทำงานแล้ว Text2 text = "")
// - หาตัวจัดการเหตุการณ์ที่วนสิบสองรอบ (ตรวจ: เลือก on_Command2_clicked)
// - ให้ตารางไปถึง x 24 (แก้โค้ด ตรวจ: พิมพ์ Text1 "7" แล้ว คลิก Command2 แล้ว
//   ทำงานแล้ว Text2 จำนวนบรรทัด = 24 และ ทำงานแล้ว Text2 บรรทัดสุดท้าย = "7 x 24 => 168")

#include "form10.h"

#include "values.h"

#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form10", "สูตรคูณ", 4725, 1830, 6030, 7305, {.background = 0x00C0C0FF}},
    {
        {"Command3", Kind::CommandButton, "ปิด",            4560, 2040, 855,  735,  {}, {}, {}, 6},
        {"Text2",    Kind::TextBox,       "",              2280, 3000, 2415, 3375, {9.75}, {.text = 0x000000FF}, {.options = MultiLine | ReadOnly, .accessibleName = "ตารางสูตรคูณ"}, 5},
        {"Command2", Kind::CommandButton, "คำนวณผลลัพธ์",    1560, 2040, 1455, 735,  {}, {}, {}, 4},
        {"Command1", Kind::CommandButton, "ยกเลิก",          3120, 2040, 1335, 735,  {}, {}, {}, 3},
        {"Text1",    Kind::TextBox,       "",              3360, 1320, 1095, 495,  {12}, {}, {}, 2},
        {"Shape1",   Kind::Shape,         "",              1680, 240,  2895, 735,  {}, {}, {.borderStyle = DashDotDotLine, .borderWidth = 5}},
        {"Label2",   Kind::Label,         "ป้อนแม่สูตรคูณ",    1320, 1320, 1575, 495,  {14.25}, {}, {.options = TransparentBackground, .buddy = "Text1"}, 1},
        {"Label1",   Kind::Label,         "โปรแกรมสูตรคูณ",   1560, 360,  3255, 615,  {18}, {}, {.options = CentredText | TransparentBackground}, 0},
    },
};
// clang-format on

} // namespace

form10::form10() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form10::on_Command1_clicked);
    connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                   &form10::on_Command2_clicked);
    connectHandler(control<QPushButton>("Command3"), &QPushButton::clicked,
                   &form10::on_Command3_clicked);
}

void form10::on_Command1_clicked()
{
    Text1->clear();
    Text2->clear();
    FocusControl(Text1);
}

// แต่ละรอบเขียนข้อความทั้งกล่องใหม่ บรรทัดที่เขียนแล้วจึงยังแสดงอยู่
// เมื่อผลคูณของรอบหลังเกินขอบเขต
void form10::on_Command2_clicked()
{
    Text2->clear();
    const Number n = TextToNumber(Text1->text());
    for (Integer16 i = 1; i <= 12; ++i) {
        const Number product = Multiply(n, i);
        Text2->setPlainText(Text2->toPlainText() + NumberToText(n) + " x " + QString::number(i) +
                            " => " + NumberToText(product) + "\n");
    }
}

void form10::on_Command3_clicked()
{
    CloseForm("form10");
}
