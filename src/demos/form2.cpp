#include "form2.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form2", "แสดงชื่อ", 4200, 3870, 6720, 6405, {.background = 0x80000014}},
    {
        {"Command2", Kind::CommandButton, "เริ่มใหม่",          3600, 2160, 1815, 1695, {}, {},
         {.options = MaskColour, .picture = ":/pictures/piechart.png"}, 3},
        {"Command1", Kind::CommandButton, "",                1560, 2160, 1815, 1695, {},
         {.background = 0x80000005}, {.picture = ":/pictures/pencil.png", .accessibleName = "แสดงคำทักทาย"}, 2},
        {"Text1",    Kind::TextBox,       "",                2160, 1200, 2655, 615,  {14.25},
         {.text = 0x8000000D}, {}, 1},
        {"Label2",   Kind::Label,         "Label2",          1200, 4680, 4335, 1215, {18},
         {.text = 0x000000FF}, {.options = CentredText}, 4},
        {"Label1",   Kind::Label,         "กรอกชื่อ - นามสกุล", 2040, 240,  2895, 735,  {18},
         {.background = 0x80000018}, {}, 0},
    },
};
// clang-format on

} // namespace

form2::form2() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &form2::Command1_Click);
    onClick(commandButton("Command2"), &form2::Command2_Click);
}

void form2::Command1_Click()
{
    Label2.setCaption("สวัสดีครับ คุณ" + Text1.text());
}

void form2::Command2_Click()
{
    Label2.setCaption("");
    Text1.setText("");
}
