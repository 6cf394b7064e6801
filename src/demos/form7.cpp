#include "form7.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form7", "Form7", 4830, 2715, 4680, 3090},
    {
        {"Command1", Kind::CommandButton, "คลิกเลย !!!", 1200, 840, 2295, 975, {14.25}, {}, {}, 0},
    },
};
// clang-format on

} // namespace

form7::form7() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &form7::Command1_Click);
}

// The box asks about leaving, but this window only shows what the box
// looks like: whatever the answer, everything stays open.
void form7::Command1_Click()
{
    ShowMessageBox(" คุณต้องการออกจากโปรแกรมใช่หรือไม่", Question, "ยืนยัน");
}
