#include "Form11.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"Form11", "โปรแกรมคำนวณภาษี", System, System, 6015, 6000, {.background = 0x8000000D}, ":/pictures/landscape.png"},
    {
        {"Command3", Kind::CommandButton, "ออกจากโปรแกรม",  3240, 4560, 1335, 735,  {9.75, Bold}, {}, {}, 8},
        {"Command2", Kind::CommandButton, "เริ่มใหม่",         2040, 4560, 975,  735,  {9.75, Bold}, {}, {}, 7},
        {"Text4",    Kind::TextBox,       "",               1800, 3240, 3135, 1095, {12}, {}, {.options = MultiLine | ReadOnly}, 6},
        {"Text3",    Kind::TextBox,       "",               3480, 2400, 1455, 495,  {12}, {}, {.options = ReadOnly}, 5},
        {"Command1", Kind::CommandButton, "คำนวณภาษี",      1800, 2400, 1335, 495,  {9.75, Bold}, {}, {}, 4},
        {"Text2",    Kind::TextBox,       "",               3480, 1560, 1455, 495,  {12}, {}, {}, 3},
        {"Text1",    Kind::TextBox,       "",               3480, 840,  1455, 495,  {12}, {}, {}, 2},
        {"Label2",   Kind::Label,         "ราคา   - - - - >", 1800, 1680, 1815, 375,  {14.25}, {}, {.options = TransparentBackground}, 1},
        {"Label1",   Kind::Label,         "ชื่อสินค้า - - >",   1800, 840,  1815, 615,  {14.25}, {}, {.options = TransparentBackground}, 0},
    },
};
// clang-format on

constexpr Number TaxRate = 0.07;

} // namespace

Form11::Form11() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &Form11::Command1_Click);
    onClick(commandButton("Command2"), &Form11::Command2_Click);
    onClick(commandButton("Command3"), &Form11::Command3_Click);
}

void Form11::Command1_Click()
{
    if (Text1.text().isEmpty()) {
        ShowMessageBox("กรุณากรอกข้อมูลให้ครบ", Warning, " คำเตือน ");
        FocusControl(Text1);
        return;
    }
    if (Text2.text().isEmpty()) {
        ShowMessageBox("กรุณากรอกข้อมูลให้ครบ", Warning, " คำเตือน ");
        FocusControl(Text2);
        return;
    }
    productName = Text1.text();
    price = TextToNumber(Text2.text());
    tax = Multiply(price, TaxRate);
    Text3.setText(NumberToText(tax));
    total = Add(price, tax);
    Text4.setText("  สินค้า  " + productName + "\r\n ราคารวมภาษี  " + NumberToText(total) + "  บาท");
}

void Form11::Command2_Click()
{
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    Text4.setText("");
    FocusControl(Text1);
}

void Form11::Command3_Click()
{
    CloseForm("Form11");
}
