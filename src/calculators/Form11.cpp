// โปรแกรมคำนวณภาษี
//
// แนวคิด: ตรวจข้อมูลก่อนคำนวณ ปุ่ม "คำนวณภาษี" ดูก่อนว่า Text1 ซึ่งรับชื่อสินค้า
// และ Text2 ซึ่งรับราคา ว่างหรือไม่ ถ้ากล่องใดว่าง จะเปิดกล่องแจ้งข้อความ
// "กรุณากรอกข้อมูลให้ครบ" ย้ายโฟกัสไปที่กล่องนั้น แล้ว return ออกไปโดยไม่คำนวณอะไร
//
// เมื่อกรอกครบ ราคาแปลงด้วย TextToNumber ภาษีคือราคาคูณ TaxRate ซึ่งเป็น 0.07
// เขียนลงในกล่องภาษี Text3 และสรุปชื่อสินค้ากับราคารวมภาษีเป็นสองบรรทัดลงใน Text4
// กล่องทั้งสองอ่านได้อย่างเดียว โค้ดตรวจเพียงว่าว่างหรือไม่ ราคาที่ไม่ขึ้นต้นด้วยตัวเลขได้ 0
//
// ลองทำ
// - พิมพ์ชื่อสินค้าและราคา 100 แล้วคลิกปุ่ม "คำนวณภาษี" Text3 แสดงภาษี 7
//   และบรรทัดที่สองของ Text4 แสดงราคารวมภาษี 107 บาท
// - ลบชื่อสินค้าออกแล้วคลิกอีกครั้ง กล่องแจ้งข้อความ "กรุณากรอกข้อมูลให้ครบ" ขึ้น
//   และเมื่อปิดกล่อง โฟกัสอยู่ที่ Text1
// - คลิกปุ่ม "เริ่มใหม่" กล่องทั้งสี่ว่าง และโฟกัสกลับไปที่ Text1
//
// แบบฝึกหัด
// - คำนวณภาษีของสินค้าราคา 200 (ตรวจ: ทำงานแล้ว Text3 text = "14")
// - กรอกชื่อสินค้าแต่ไม่กรอกราคา แล้วคลิกปุ่ม "คำนวณภาษี" ให้โปรแกรมเตือน
//   (ตรวจ: เรียกแล้ว FocusControl "Text2")
// - หาตัวจัดการเหตุการณ์ที่ปิดหน้าต่าง (ตรวจ: เลือก on_Command3_clicked)
// - ปัดภาษีเป็นสตางค์ ให้ภาษีแสดงทศนิยมสองตำแหน่งเสมอ (แก้โค้ด ตรวจ: พิมพ์ Text1 "ปากกา"
//   แล้ว พิมพ์ Text2 "19.99" แล้ว คลิก Command1 แล้ว ทำงานแล้ว Text3 text = "1.40")

#include "Form11.h"

#include "values.h"

#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"Form11", "โปรแกรมคำนวณภาษี", System, System, 6015, 6000, {.background = 0x8000000D}, ":/pictures/landscape.png"},
    {
        {"Command3", Kind::CommandButton, "ออกจากโปรแกรม",  3240, 4560, 1335, 735,  {9.75, Bold}, {}, {}, 8},
        {"Command2", Kind::CommandButton, "เริ่มใหม่",         2040, 4560, 975,  735,  {9.75, Bold}, {}, {}, 7},
        {"Text4",    Kind::TextBox,       "",               1800, 3240, 3135, 1095, {12}, {}, {.options = MultiLine | ReadOnly, .accessibleName = "สรุปราคารวมภาษี"}, 6},
        {"Text3",    Kind::TextBox,       "",               3480, 2400, 1455, 495,  {12}, {}, {.options = ReadOnly, .accessibleName = "ภาษี"}, 5},
        {"Command1", Kind::CommandButton, "คำนวณภาษี",      1800, 2400, 1335, 495,  {9.75, Bold}, {}, {}, 4},
        {"Text2",    Kind::TextBox,       "",               3480, 1560, 1455, 495,  {12}, {}, {}, 3},
        {"Text1",    Kind::TextBox,       "",               3480, 840,  1455, 495,  {12}, {}, {}, 2},
        {"Label2",   Kind::Label,         "ราคา   - - - - >", 1800, 1680, 1815, 375,  {14.25}, {}, {.options = TransparentBackground, .buddy = "Text2"}, 1},
        {"Label1",   Kind::Label,         "ชื่อสินค้า - - >",   1800, 840,  1815, 615,  {14.25}, {}, {.options = TransparentBackground, .buddy = "Text1"}, 0},
    },
};
// clang-format on

constexpr Number TaxRate = 0.07;

} // namespace

Form11::Form11() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &Form11::on_Command1_clicked);
    connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                   &Form11::on_Command2_clicked);
    connectHandler(control<QPushButton>("Command3"), &QPushButton::clicked,
                   &Form11::on_Command3_clicked);
}

void Form11::on_Command1_clicked()
{
    if (Text1->text().isEmpty()) {
        ShowMessageBox("กรุณากรอกข้อมูลให้ครบ", MessageBoxStyle::Warning, " คำเตือน ");
        FocusControl(Text1);
        return;
    }
    if (Text2->text().isEmpty()) {
        ShowMessageBox("กรุณากรอกข้อมูลให้ครบ", MessageBoxStyle::Warning, " คำเตือน ");
        FocusControl(Text2);
        return;
    }
    const QString productName = Text1->text();
    const Number price = TextToNumber(Text2->text());
    const Number tax = Multiply(price, TaxRate);
    Text3->setText(NumberToText(tax));
    const Number total = Add(price, tax);
    Text4->setPlainText("  สินค้า  " + productName + "\n ราคารวมภาษี  " + NumberToText(total) +
                        "  บาท");
}

void Form11::on_Command2_clicked()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    FocusControl(Text1);
}

void Form11::on_Command3_clicked()
{
    CloseForm("Form11");
}
