// แสดงชื่อในป้ายข้อความ
//
// ปุ่มรูปดินสอนำชื่อที่พิมพ์ไปต่อท้ายคำทักทาย แล้วเขียนลงในป้าย (QLabel) ด้วย
// setText ส่วนปุ่มรูปแผนภูมิล้างทั้งป้ายและชื่อเพื่อเริ่มใหม่
// ลองพิมพ์ชื่อแล้วกดปุ่มดินสอ จากนั้นลองพิมพ์ชื่อที่ยาวมาก ๆ
// แล้วสังเกตว่าป้ายขึ้นบรรทัดใหม่และย่อตัวอักษรให้เห็นครบทุกตัว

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
