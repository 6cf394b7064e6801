#include "form9.h"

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
        {"Label2",   Kind::Label,         "ตัวคำนวณ",       1440, 2160, 1335, 495,  {14.25}, {}, {.options = TransparentBackground}, 1},
        {"Label1",   Kind::Label,         "ตัวตั้ง",          1440, 1320, 1215, 615,  {14.25}, {}, {.options = TransparentBackground}, 0},
    },
};
// clang-format on

} // namespace

form9::form9() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &form9::Command1_Click);
    onClick(commandButton("Command2"), &form9::Command2_Click);
    onClick(commandButton("Command3"), &form9::Command3_Click);
    onClick(commandButton("Command4"), &form9::Command4_Click);
    onClick(commandButton("Command5"), &form9::Command5_Click);
    onClick(commandButton("Command6"), &form9::Command6_Click);
    onTimer(timer("Timer1"), &form9::Timer1_Timer);
}

void form9::readOperands()
{
    firstOperand = TextToNumber(Text1.text());
    secondOperand = TextToNumber(Text2.text());
}

void form9::Command1_Click()
{
    readOperands();
    result = Add(firstOperand, secondOperand);
    Label4.setCaption(NumberToText(result));
}

void form9::Command2_Click()
{
    readOperands();
    result = Subtract(firstOperand, secondOperand);
    Label4.setCaption(NumberToText(result));
}

void form9::Command3_Click()
{
    readOperands();
    result = Multiply(firstOperand, secondOperand);
    Label4.setCaption(NumberToText(result));
}

void form9::Command4_Click()
{
    readOperands();
    result = Divide(firstOperand, secondOperand);
    Label4.setCaption(FormatValue(result, "0.00"));
}

void form9::Command5_Click()
{
    Text1.setText("");
    Text2.setText("");
    Label4.setCaption("");
    FocusControl(Text1);
}

void form9::Command6_Click()
{
    CloseForm("form9");
}

void form9::Timer1_Timer()
{
    Label3.setCaption(FormatValue(CurrentDateTime(), "hh:mm:ss"));
}
