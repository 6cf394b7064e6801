#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// A window's designed content as plain data. The window's own row comes
// first, then one row per control in stored order, front to back: where two
// controls overlap, the earlier row is drawn over the later one. Places and
// sizes are in twips, 15 to a pixel.
//
// The names are the layout table's own, in a namespace of their own: a
// window's header brings those its table uses into its scope (form.h).
namespace LayoutTable {

enum class Kind
{
    CommandButton,
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    Shape,
    Timer,
};

enum Style : unsigned
{
    Plain = 0,
    Bold = 1,
    Italic = 2
};

// Size and style over the window's default font; a size of 0 keeps its size.
struct Font
{
    double points = 0;
    unsigned style = Plain;

    friend bool operator==(const Font &, const Font &) = default;
};

// 0x00BBGGRR is a direct colour; 0x800000nn names the system colour nn.
using Colour = std::uint32_t;

struct Colours
{
    std::optional<Colour> background;
    std::optional<Colour> text;

    friend bool operator==(const Colours &, const Colours &) = default;
};

enum Option : unsigned
{
    CentredText = 1 << 0,
    SingleBorder = 1 << 1,
    TransparentBackground = 1 << 2,
    MultiLine = 1 << 3, // with a vertical scroll bar
    ReadOnly = 1 << 4,
    MaskColour = 1 << 5, // the picture's mask colour is drawn transparent
    OpaqueFill = 1 << 6,
    Editable = 1 << 7,
};

enum class ShapeKind
{
    Rectangle,
    RoundedRectangle
};

// Shape border styles, numbered as layout tables store them.
enum BorderStyle : int
{
    SolidLine = 1,
    DashDotDotLine = 5,
};

struct Other
{
    unsigned options = 0;
    int maxLength = 0;             // text box: 0 for no limit
    int interval = 0;              // timer, in milliseconds
    const char *picture = nullptr; // resource path of a button's picture
    const char *parent = nullptr;  // the enclosing frame, if any
    QStringList items;             // list and combo box entries
    ShapeKind shape = ShapeKind::Rectangle;
    int borderStyle = SolidLine;
    int borderWidth = 1; // in pixels
    // What a screen reader calls the control when its caption does not say
    // it, above all a button that shows only a picture.
    const char *accessibleName = nullptr;
    // A label's: the box it prompts for, which its caption names for screen
    // readers (QLabel::setBuddy).
    const char *buddy = nullptr;
};

constexpr int NoTab = -1;
constexpr int System = INT32_MIN; // the window takes the system-default place

struct WindowRow
{
    const char *name;
    const char *caption;
    int left;
    int top;
    int width; // of the client area
    int height;
    Colours colours = {};
    const char *picture = nullptr; // background, drawn at natural size top-left
};

struct ControlRow
{
    const char *name;
    Kind kind;
    const char *caption; // "" for the empty text
    int left;
    int top;
    int width;
    int height;
    Font font = {};
    Colours colours = {};
    Other other = {};
    int tab = NoTab;
};

struct Layout
{
    WindowRow window;
    std::vector<ControlRow> controls;
};

constexpr int TwipsPerPixel = 15;

// To the nearest pixel, halves away from 0 on either side of it, so that a
// place left of or above the window rounds as one right of or below it.
constexpr int pixels(int twips)
{
    const long long half = twips < 0 ? -TwipsPerPixel / 2 : TwipsPerPixel / 2;
    return int((twips + half) / TwipsPerPixel);
}

} // namespace LayoutTable
