#include "form1.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form1", "เข้าสู่ระบบ", System, System, 4680, 3090},
    {
        {"Command1", Kind::CommandButton, "เข้าสู่ระบบ",   1680, 2040, 1575, 615, {}, {}, {}, 4},
        {"Text2",    Kind::TextBox,       "",            2040, 1200, 2055, 495, {}, {}, {}, 3},
        {"Text1",    Kind::TextBox,       "",            2040, 480,  2055, 375, {}, {}, {}, 2},
        {"Label2",   Kind::Label,         "กรอกนามสกุล",  480,  1200, 1695, 495, {}, {}, {}, 1},
        {"Label1",   Kind::Label,         "กรุณากรอกชื่อ",  480,  480,  1575, 495, {}, {}, {}, 0},
    },
};
// clang-format on

} // namespace

form1::form1() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &form1::Command1_Click);
}

// The names go into the greeting exactly as typed, blanks and all.
void form1::Command1_Click()
{
    ShowMessageBox("ยินดีต้อนรับ คุณ" + Text1.text() + "  " + Text2.text(), NoIcon, "เข้าสู่ระบบ");
}
