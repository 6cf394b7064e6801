#include "form5.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form5", "Form5", System, System, 6480, 6240},
    {
        {"Combo1", Kind::ComboBox, "กรุณาเลือก", 720,  3360, 2415, 480,  {14.25}, {},
         {.options = Editable}, 1},
        {"List1",  Kind::ListBox,  "",          600,  480,  2655, 1860, {14.25}, {},
         {.items = {"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "อาทิตย์"}}, 0},
        {"Label2", Kind::Label,    "",          3720, 3240, 2055, 615,  {14.25}, {},
         {.options = SingleBorder | CentredText}, 3},
        {"Label1", Kind::Label,    "",          3720, 480,  2175, 735,  {14.25}, {},
         {.options = SingleBorder | CentredText}, 2},
    },
};
// clang-format on

} // namespace

form5::form5() : Form(layoutTable)
{
    onLoad(&form5::Form_Load);
    onClick(List1, &form5::List1_Click);
    onClick(Combo1, &form5::Combo1_Click);
}

// The months come from here rather than from the layout, so they are added
// afresh each time the window is built.
void form5::Form_Load()
{
    Combo1.addItem("มกราคม");
    Combo1.addItem("กุมภาพันธ์");
    Combo1.addItem("มีนาคม");
    Combo1.addItem("เมษายน");
}

void form5::List1_Click()
{
    Label1.setCaption(List1.text());
}

void form5::Combo1_Click()
{
    Label2.setCaption(Combo1.text());
}
