// โปรแกรมคำนวณเกรด
//
// แนวคิด: ตัวกรองการพิมพ์ filterTyping ส่งทุกตัวอักษรที่พิมพ์ลงในกล่องข้อความ Text1
// ให้ keepScoreCharacters ดูก่อนที่ตัวอักษรจะเข้าไปในกล่อง ตัวเลข จุด Backspace และ Enter
// ผ่านได้ ตัวอื่นถูกทิ้ง และป้าย Label3 แสดง "กรุณากรอกตัวเลข"
//
// ตัวกรองดูทีละตัวอักษร จุดจึงพิมพ์ได้หลายตัว และข้อความที่ไม่ได้มาจากการพิมพ์ไม่ผ่านตัวกรอง
// Ctrl+V ถูกกรองเพราะเป็นการกดแป้น แต่คำสั่งวางในเมนูคลิกขวาของกล่องไม่ถูกกรอง ปุ่ม "คิดเกรด"
// แปลงข้อความด้วย TextToInteger16 ซึ่งปัดเศษเป็นจำนวนเต็ม ข้อความที่แปลงไม่ได้ เช่น จุดตัวเดียว
// ทำให้โปรแกรมแจ้งข้อผิดพลาดในกล่องแจ้งข้อความ
//
// ลองทำ
// - พิมพ์ 85 แล้วคลิกปุ่ม "คิดเกรด" ป้าย Label3 แสดง "Grade = A" ส่วน 0 ได้
//   "กรุณากรอกคะแนนใหม่ !! " เพราะทุกช่วงเทียบด้วยมากกว่า
// - พิมพ์ตัว a ตัวอักษรไม่เข้าไปในกล่อง และป้ายแสดง "กรุณากรอกตัวเลข"
// - คัดลอก abc จากที่อื่น แล้ววางด้วยเมนูคลิกขวาของกล่อง ตัวอักษรเข้าไปได้ คลิกปุ่ม "คิดเกรด"
//   แล้วกล่องแจ้งข้อความบอกว่าข้อความที่กรอกไม่ใช่ตัวเลข
//
// แบบฝึกหัด
// - พิมพ์คะแนนที่ได้ Grade = C (ตรวจ: ทำงานแล้ว Label3 text = "Grade = C")
// - พิมพ์ตัวอักษรที่ไม่ใช่ตัวเลข ให้ตัวกรองการพิมพ์ทิ้งตัวอักษรนั้น
//   (ตรวจ: ทำงานแล้ว Label3 text = "กรุณากรอกตัวเลข")
// - หาตัวกรองการพิมพ์ที่ตัดสินทีละตัวอักษร (ตรวจ: เลือก keepScoreCharacters)
// - ให้คะแนน 0 ได้ Grade = E ด้วย (แก้โค้ด ตรวจ: พิมพ์ Text1 "0" แล้ว คลิก Command1 แล้ว
//   ทำงานแล้ว Label3 text = "Grade = E")

#include "form8.h"

#include "values.h"

#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form8", "โปรแกรมคิดเกรด", 1965, 2175, 7500, 6150, {.background = 0x00FFFFC0}},
    {
        {"Command1", Kind::CommandButton, "คิดเกรด",          2280, 2520, 1215, 735, {12, Bold}, {}, {}, 6},
        {"Command3", Kind::CommandButton, "ออก",             5040, 2520, 1095, 735, {12, Bold}, {}, {}, 4},
        {"Command2", Kind::CommandButton, "เริ่มใหม่",          3600, 2520, 1335, 735, {12, Bold}, {}, {}, 2},
        {"Text1",    Kind::TextBox,       "",                3960, 1440, 1575, 615, {14.25}, {}, {.maxLength = 3}, 1},
        {"Label3",   Kind::Label,         "",                2280, 3720, 4215, 735, {18}, {.text = 0x000000FF}, {.options = SingleBorder | CentredText}, 7},
        {"Label4",   Kind::Label,         "โปรแกรคำนวณเกรด",   2040, 360,  4695, 855, {24}, {.text = 0x00FFFFFF}, {.options = TransparentBackground}, 5},
        {"Label2",   Kind::Label,         "คุณได้เกรด :: ",      600,  3960, 1575, 615, {14.25}, {}, {.options = TransparentBackground}, 3},
        {"Label1",   Kind::Label,         "กรอกคะแนน",         2040, 1560, 1695, 495, {14.25}, {}, {.options = TransparentBackground, .buddy = "Text1"}, 0},
        {"Shape1",   Kind::Shape,         "",                1680, 120,  4455, 1095, {}, {.background = 0x8000000D}, {.options = OpaqueFill, .shape = ShapeKind::RoundedRectangle}},
    },
};
// clang-format on

// ทุกช่วงเทียบด้วยมากกว่าจากช่วงบนลงมา คะแนน 0 จึงไม่ได้เกรด
QString gradeFor(Integer16 score)
{
    if (score > 100)
        return "กรุณากรอกคะแนน 0 -100 ";
    if (score > 79)
        return "Grade = A";
    if (score > 69)
        return "Grade = B";
    if (score > 59)
        return "Grade = C";
    if (score > 49)
        return "Grade = D";
    if (score > 0)
        return "Grade = E";
    return "กรุณากรอกคะแนนใหม่ !! ";
}

bool isScoreCharacter(QChar typed)
{
    return (typed >= u'0' && typed <= u'9') || typed == u'\b' || typed == u'\n' || typed == u'\r' ||
           typed == u'.';
}

} // namespace

form8::form8() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form8::on_Command1_clicked);
    connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                   &form8::on_Command2_clicked);
    connectHandler(control<QPushButton>("Command3"), &QPushButton::clicked,
                   &form8::on_Command3_clicked);
    filterTyping(Text1, &form8::keepScoreCharacters);
}

void form8::on_Command1_clicked()
{
    const QString score = Text1->text();
    if (score.isEmpty()) {
        Label3->setText("กรุณากรอกตัวเลข ");
        FocusControl(Text1);
        return;
    }
    Label3->setText(gradeFor(TextToInteger16(score)));
}

void form8::on_Command2_clicked()
{
    Text1->clear();
    Label3->setText(" ");
    FocusControl(Text1);
}

void form8::on_Command3_clicked()
{
    CloseForm("form8");
}

// ตัวกรองตัดสินทีละตัวอักษรที่พิมพ์ จุดตัวเดียวจึงยังพิมพ์ได้
// และการแปลงจะแจ้งข้อผิดพลาดเมื่อคิดเกรด
void form8::keepScoreCharacters(QChar &typed)
{
    if (isScoreCharacter(typed))
        return;
    Label3->setText("กรุณากรอกตัวเลข");
    typed = QChar();
    FocusControl(Text1);
}
