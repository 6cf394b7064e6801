#include "besidexlib.h"

#include "form.h"

// After every Qt header: Xlib defines macros, such as None and KeyPress,
// that Qt's own names would meet.
#include <X11/Xlib.h>

#include <type_traits>

static_assert(std::is_same_v<Font, XID>, "Font is Xlib's font");

namespace {

// clang-format off
const Layout layoutTable = {
    {"besideXlib", "Xlib", System, System, 3000, 1500},
    {
        {"Label1", Kind::Label, "ป้าย", 150, 150, 2400, 450, {12, Bold | Italic}, {}, {.options = CentredText}},
        {"Text1",  Kind::TextBox, "",  150, 750, 2400, 450, {}, {}, {.options = ReadOnly}, 0},
    },
};
// clang-format on

class BesideXlib : public Form
{
public:
    BesideXlib() : Form(layoutTable) {}
};

} // namespace

Form *windowBesideXlib()
{
    return new BesideXlib;
}
