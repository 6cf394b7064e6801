#include "form4.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form4", "Form4", System, System, 6945, 6450},
    {
        {"Check2", Kind::CheckBox, "ตัวเอียง",           2040, 3000, 2895, 375, {14.25, Italic}, {}, {}, 2},
        {"Check1", Kind::CheckBox, "ตัวหนา",            2040, 2160, 2655, 495, {14.25, Bold},   {}, {}, 1},
        {"Label1", Kind::Label,    "ตัวอย่างการแสดงผล", 1200, 480,  4455, 855, {14.25},
         {.text = 0x000000FF}, {.options = CentredText}, 0},
    },
};
// clang-format on

} // namespace

form4::form4() : Form(layoutTable)
{
    onClick(Check1, &form4::Check1_Click);
    onClick(Check2, &form4::Check2_Click);
}

void form4::Check1_Click()
{
    Label1.setBold(Check1.value() == 1);
}

void form4::Check2_Click()
{
    Label1.setItalic(Check2.value() == 1);
}
