// สูตรคูณด้วยการวนซ้ำ
//
// ปุ่มแสดงสูตรคูณใช้คำสั่ง for วนสิบสองรอบ แต่ละรอบคูณตัวเลขที่ป้อนกับเลขรอบ
// แล้วเขียนเพิ่มอีกหนึ่งบรรทัดลงในกล่องข้อความหลายบรรทัด (QPlainTextEdit)
// ลองป้อนแม่สูตรคูณ 7 แล้วลองป้อนเลขทศนิยม เช่น 2.5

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

// Each pass rewrites the whole box, so the lines already written stay on
// view when a later product overflows.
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
