// โปรแกรมคำนวณภาษีมูลค่าเพิ่ม
//
// เมื่อกดปุ่มคำนวณภาษี หน้าต่างจะตรวจก่อนว่ากรอกชื่อสินค้าและราคาครบหรือไม่
// ถ้าไม่ครบจะเตือนด้วยกล่องข้อความ ถ้าครบจะคิดภาษีร้อยละ 7
// และสรุปราคารวมภาษีลงในกล่องหลายบรรทัด ลองกรอกสินค้าราคา 100 บาท
// แล้วลองเว้นชื่อสินค้าว่างไว้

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
