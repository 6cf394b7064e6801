#include "form_menu.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"Form_menu", "Menu", System, System, 6285, 5865},
    {
        {"Command12", Kind::CommandButton, "< ออกจากโปรแกรม >",      3360, 4680, 2415, 495, {}, {}, {}, 11},
        {"Command11", Kind::CommandButton, "11. โปรแกรมคำนวณภาษี",    3360, 4080, 2415, 495, {}, {}, {}, 10},
        {"Command10", Kind::CommandButton, "10.  โปรแกรมสูตรคูณ",      3360, 3480, 2415, 495, {}, {}, {}, 9},
        {"Command9",  Kind::CommandButton, "9.  โปรแกรมคิดเลข",       3360, 2880, 2415, 495, {}, {}, {}, 8},
        {"Command8",  Kind::CommandButton, "8.  โปรแกรมคำนวณเกรด",    3360, 2280, 2415, 495, {}, {}, {}, 7},
        {"Command7",  Kind::CommandButton, "7. โปรแกรมแสดง Msgbox",   3360, 1680, 2415, 495, {}, {}, {}, 6},
        {"Command6",  Kind::CommandButton, "6. โปรแกรมแสดงเวลา",      840,  4680, 2415, 495, {}, {}, {}, 5},
        {"Command5",  Kind::CommandButton, "5.  โปรแกรมคอมโบ+ลิสต์",   840,  4080, 2415, 495, {}, {}, {}, 4},
        {"Command4",  Kind::CommandButton, "4.  โปรแกรมเช็คบ็อกซ์",     840,  3480, 2415, 495, {}, {}, {}, 3},
        {"Command3",  Kind::CommandButton, "3. โปรแกรมออฟชั่น",        840,  2880, 2415, 495, {}, {}, {}, 2},
        {"Command2",  Kind::CommandButton, "2. โปรแกรมแสดงชื่อในป้าย",  840,  2280, 2415, 495, {}, {}, {}, 1},
        {"Command1",  Kind::CommandButton, "1.  โปรแกรมเข้าสู่ระบบ",     840,  1680, 2415, 495, {}, {}, {}, 0},
        {"Label1",    Kind::Label,         "ตัวอย่างโปรแกรม",          840,  600,  4935, 855, {24}, {}, {.options = CentredText}, 12},
    },
};
// clang-format on

} // namespace

Form_menu::Form_menu() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &Form_menu::Command1_Click);
    onClick(commandButton("Command2"), &Form_menu::Command2_Click);
    onClick(commandButton("Command3"), &Form_menu::Command3_Click);
    onClick(commandButton("Command4"), &Form_menu::Command4_Click);
    onClick(commandButton("Command5"), &Form_menu::Command5_Click);
    onClick(commandButton("Command6"), &Form_menu::Command6_Click);
    onClick(commandButton("Command7"), &Form_menu::Command7_Click);
    onClick(commandButton("Command8"), &Form_menu::Command8_Click);
    onClick(commandButton("Command9"), &Form_menu::Command9_Click);
    onClick(commandButton("Command10"), &Form_menu::Command10_Click);
    onClick(commandButton("Command11"), &Form_menu::Command11_Click);
    onClick(commandButton("Command12"), &Form_menu::Command12_Click);
}

void Form_menu::Command1_Click()
{
    OpenForm("form1");
}

void Form_menu::Command2_Click()
{
    OpenForm("form2");
}

void Form_menu::Command3_Click()
{
    OpenForm("form3");
}

void Form_menu::Command4_Click()
{
    OpenForm("form4");
}

void Form_menu::Command5_Click()
{
    OpenForm("form5");
}

void Form_menu::Command6_Click()
{
    OpenForm("form6");
}

void Form_menu::Command7_Click()
{
    OpenForm("form7");
}

void Form_menu::Command8_Click()
{
    OpenForm("form8");
}

void Form_menu::Command9_Click()
{
    OpenForm("form9");
}

void Form_menu::Command10_Click()
{
    OpenForm("form10");
}

void Form_menu::Command11_Click()
{
    OpenForm("Form11");
}

void Form_menu::Command12_Click()
{
    CloseForm("Form_menu");
}
