// โปรแกรมคิดเลข บวก ลบ คูณ หาร
//
// แนวคิด: กล่องข้อความเก็บข้อความ ปุ่ม "+" ปุ่ม "-" ปุ่ม "x" และปุ่ม "/" จึงแปลงข้อความ
// ของ Text1 และ Text2 ด้วย TextToNumber ซึ่งอ่านเฉพาะตัวเลขที่ขึ้นต้นข้อความ และให้ 0 เมื่อไม่มี
//
// ลองทำ
// - พิมพ์ 12 ใน Text1 และ 5 ใน Text2 แล้วคลิกปุ่ม "+" ป้าย Label4 แสดง 17 ปุ่ม "/" ได้ 2.40
// - เปลี่ยน 12 เป็น 12abc ปุ่ม "+" ยังได้ 17 เมื่อล้าง Text2 ให้ว่าง ปุ่ม "+" ได้ 12
// - ปุ่ม "ลบ" ล้างกล่องทั้งสองและผลลัพธ์ ไม่ใช่การลบเลข คลิกปุ่ม "/" ต่อ โปรแกรมแจ้งว่าหารด้วยศูนย์ไม่ได้
//
// แบบฝึกหัด
// - หาตัวจัดการเหตุการณ์ของปุ่ม ลบ (ตรวจ: เลือก on_Command5_clicked)
// - หาร 12 ด้วย 5 (ตรวจ: ทำงานแล้ว Label4 text = "2.40")
// - ลบ 5 ออกจาก 12 ด้วยปุ่ม "-"
//   (ตรวจ: ทำงานแล้ว Label4 text = "7" และ Text1 text = "12" และ Text2 text = "5")
// - ให้ปุ่ม "-" ลบตัวตั้งออกจากตัวคำนวณ (แก้โค้ด ตรวจ: พิมพ์ Text1 "5" แล้ว พิมพ์ Text2 "12"
//   แล้ว คลิก Command2 แล้ว ทำงานแล้ว Label4 text = "7")

#include "form9.h"

#include "values.h"

#include <QPushButton>
#include <QTimer>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form9", "โปรแกรม + - * /", 3855, 1830, 7065, 6240, {.background = 0x00C0FFC0}},
    {
        {"Timer1",   Kind::Timer,         "",             0,    360,  0,    0,    {}, {}, {.interval = 700}},
        {"Command6", Kind::CommandButton, "ออก",          5640, 5040, 735,  615,  {}, {}, {}, 12},
        {"Command5", Kind::CommandButton, "ลบ",           5640, 4200, 735,  615,  {}, {}, {}, 11},
        {"Command4", Kind::CommandButton, "/",            4440, 3120, 615,  615,  {9.75, Bold}, {}, {}, 7},
        {"Command3", Kind::CommandButton, "x",            3840, 3120, 615,  615,  {9.75, Bold}, {}, {}, 6},
        {"Command2", Kind::CommandButton, "-",            3240, 3120, 615,  615,  {9.75, Bold}, {}, {}, 5},
        {"Command1", Kind::CommandButton, "+",            2640, 3120, 615,  615,  {9.75, Bold}, {}, {}, 4},
        {"Text2",    Kind::TextBox,       "",             3000, 2160, 1575, 615,  {14.25}, {}, {.options = CentredText}, 3},
        {"Text1",    Kind::TextBox,       "",             3000, 1320, 1575, 615,  {14.25}, {}, {.options = CentredText}, 2},
        {"Frame1",   Kind::Frame,         "ผลลัพธ์",        2040, 3960, 3255, 1935, {18, Bold}, {.background = 0x00C0FFC0}, {}, 8},
        {"Label4",   Kind::Label,         "",             840,  720,  1935, 615,  {24}, {}, {.options = SingleBorder | CentredText, .parent = "Frame1"}, 9},
        {"Label3",   Kind::Label,         "",             5160, 120,  1815, 495,  {9.75}, {.background = 0x00C0FFC0}, {.options = CentredText}, 13},
        {"Label5",   Kind::Label,         "โปรแกรมคำนวณ",  1440, 360,  3975, 615,  {24, Bold}, {.text = 0x00004000}, {.options = CentredText | TransparentBackground}, 10},
        {"Label2",   Kind::Label,         "ตัวคำนวณ",       1440, 2160, 1335, 495,  {14.25}, {}, {.options = TransparentBackground, .buddy = "Text2"}, 1},
        {"Label1",   Kind::Label,         "ตัวตั้ง",          1440, 1320, 1215, 615,  {14.25}, {}, {.options = TransparentBackground, .buddy = "Text1"}, 0},
    },
};
// clang-format on

} // namespace

// Construction order matters: the base Form receives layoutTable first, then the member
// initialisers in the class fetch Text1, Text2, Label3 and Label4 by name, and only then does this
// body connect the handlers. A name passed to control has to match a row of the table, and the
// template type has to fit the widget made for that row, here QPushButton for the buttons without
// a picture.
form9::form9() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form9::on_Command1_clicked);
    connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                   &form9::on_Command2_clicked);
    connectHandler(control<QPushButton>("Command3"), &QPushButton::clicked,
                   &form9::on_Command3_clicked);
    connectHandler(control<QPushButton>("Command4"), &QPushButton::clicked,
                   &form9::on_Command4_clicked);
    connectHandler(control<QPushButton>("Command5"), &QPushButton::clicked,
                   &form9::on_Command5_clicked);
    connectHandler(control<QPushButton>("Command6"), &QPushButton::clicked,
                   &form9::on_Command6_clicked);
    // Timer1 comes from the layout table as the buttons do, and its interval of 700 is set there,
    // not here.
    connectHandler(control<QTimer>("Timer1"), &QTimer::timeout, &form9::on_Timer1_timeout);
}

// Text1 เป็นตัวตั้งทางซ้ายเสมอ
void form9::on_Command1_clicked()
{
    // Both boxes are read again at each click, so no earlier result enters the sum: 3kg and an
    // empty box count as 3 and 0 and give 3.
    const Number sum = Add(TextToNumber(Text1->text()), TextToNumber(Text2->text()));
    Label4->setText(NumberToText(sum));
}

void form9::on_Command2_clicked()
{
    // The argument order decides the sign: 5 in Text1 and 12 in Text2 make the difference -7.
    const Number difference = Subtract(TextToNumber(Text1->text()), TextToNumber(Text2->text()));
    Label4->setText(NumberToText(difference));
}

void form9::on_Command3_clicked()
{
    // An empty box counts as 0, so the product is then 0 and no message is needed, unlike an empty
    // divisor.
    const Number product = Multiply(TextToNumber(Text1->text()), TextToNumber(Text2->text()));
    Label4->setText(NumberToText(product));
}

void form9::on_Command4_clicked()
{
    const Number quotient = Divide(TextToNumber(Text1->text()), TextToNumber(Text2->text()));
    // The quotient has a fixed two-decimal format, so 7 divided by 2 shows 3.50 and 1 divided by 3
    // shows 0.33, while the other three operations use NumberToText and show whole results without
    // a decimal point.
    Label4->setText(FormatValue(quotient, "0.00"));
}

void form9::on_Command5_clicked()
{
    Text1->clear();
    Text2->clear();
    // The result goes together with its operands, so Label4 never shows an answer beside boxes
    // this handler has emptied. Label3 is left alone because the timer writes it.
    Label4->clear();
    FocusControl(Text1);
}

void form9::on_Command6_clicked()
{
    // The window is named by a string that equals the name in the first row of layoutTable, so the
    // two have to change together.
    CloseForm("form9");
}

void form9::on_Timer1_timeout()
{
    // The time is read afresh at each timeout instead of being counted up, so a late or missed
    // signal delays the display but adds no lasting error.
    Label3->setText(FormatValue(CurrentDateTime(), "hh:mm:ss"));
}
