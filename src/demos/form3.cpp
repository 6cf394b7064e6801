#include "form3.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form3", "Form3", System, System, 6150, 5835},
    {
        {"Option2", Kind::OptionButton, "ตัวเอียง",        3360, 2640, 2055, 495, {14.25, Italic}, {}, {}, 4},
        {"Option1", Kind::OptionButton, "ตัวหนา",         3360, 1680, 1935, 495, {14.25, Bold},   {}, {}, 3},
        {"Check2",  Kind::CheckBox,     "ตัวเอียง",        960,  2520, 1695, 495, {14.25, Italic}, {}, {}, 2},
        {"Check1",  Kind::CheckBox,     "ตัวหนา",         960,  1680, 1695, 495, {14.25, Bold},   {}, {}, 1},
        {"Label1",  Kind::Label,        "ทดสอบการแสดงผล", 960,  480,  3975, 735, {24}, {}, {.options = CentredText}, 0},
    },
};
// clang-format on

} // namespace

form3::form3() : Form(layoutTable)
{
    onClick(Option1, &form3::Option1_Click);
    onClick(Option2, &form3::Option2_Click);
}

// Both flags are written from both buttons, whichever was clicked, so the
// label always shows the style of the one selected button.
void form3::Option1_Click()
{
    Label1.setBold(Option1.isSelected());
    Label1.setItalic(Option2.isSelected());
}

void form3::Option2_Click()
{
    Option1_Click();
}
