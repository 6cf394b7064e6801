#include "form6.h"

#include "values.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form6", "Form6", 5670, 3330, 5205, 3345, {.background = 0x00C0E0FF}, ":/pictures/clipboard.png"},
    {
        {"Timer1", Kind::Timer, "",             120,  120,  0,    0,   {}, {}, {.interval = 700}},
        {"Label2", Kind::Label, "",             1800, 1560, 3015, 855, {24, Bold},
         {.background = 0x80000005, .text = 0x00FF0000}, {.options = SingleBorder | CentredText}, 1},
        {"Label1", Kind::Label, "ขณะนี้เวลา ::", 2160, 720,  2175, 735, {18},
         {.text = 0x000040C0}, {.options = CentredText | TransparentBackground}, 0},
    },
};
// clang-format on

} // namespace

form6::form6() : Form(layoutTable)
{
    onTimer(timer("Timer1"), &form6::Timer1_Timer);
}

void form6::Timer1_Timer()
{
    Label2.setCaption(FormatValue(CurrentDateTime(), "hh:mm:ss"));
}
