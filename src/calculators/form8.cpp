#include "form8.h"

#include "values.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form8", "โปรแกรมคิดเกรด", 1965, 2175, 7500, 6150, {.background = 0x00FFFFC0}},
    {
        {"Command1", Kind::CommandButton, "คิดเกรด",          2280, 2520, 1215, 735, {12, Bold}, {}, {}, 6},
        {"Command3", Kind::CommandButton, "ออก",             5040, 2520, 1095, 735, {12, Bold}, {}, {}, 4},
        {"Command2", Kind::CommandButton, "เริ่มใหม่",          3600, 2520, 1335, 735, {12, Bold}, {}, {}, 2},
        {"Text1",    Kind::TextBox,       "",                3960, 1440, 1575, 615, {14.25}, {}, {.maxLength = 3}, 1},
        {"Label3",   Kind::Label,         "",                2280, 3720, 4215, 735, {18}, {.text = 0x000000FF}, {.options = SingleBorder | CentredText}, 7},
        {"Label4",   Kind::Label,         "โปรแกรคำนวณเกรด",   2040, 360,  4695, 855, {24}, {.text = 0x00FFFFFF}, {.options = TransparentBackground}, 5},
        {"Label2",   Kind::Label,         "คุณได้เกรด :: ",      600,  3960, 1575, 615, {14.25}, {}, {.options = TransparentBackground}, 3},
        {"Label1",   Kind::Label,         "กรอกคะแนน",         2040, 1560, 1695, 495, {14.25}, {}, {.options = TransparentBackground}, 0},
        {"Shape1",   Kind::Shape,         "",                1680, 120,  4455, 1095, {}, {.background = 0x8000000D}, {.options = OpaqueFill, .shape = ShapeKind::RoundedRectangle}},
    },
};
// clang-format on

// The bands are strict greater-than tests from the top, so 0 is not graded.
QString gradeFor(Integer16 score)
{
    if (score > 100)
        return "กรุณากรอกคะแนน 0 -100 ";
    if (score > 79)
        return "Grade = A";
    if (score > 69)
        return "Grade = B";
    if (score > 59)
        return "Grade = C";
    if (score > 49)
        return "Grade = D";
    if (score > 0)
        return "Grade = E";
    return "กรุณากรอกคะแนนใหม่ !! ";
}

bool isScoreKey(int keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    return digit || keyAscii == '\b' || keyAscii == '\n' || keyAscii == '\r' || keyAscii == '.';
}

} // namespace

form8::form8() : Form(layoutTable)
{
    onClick(commandButton("Command1"), &form8::Command1_Click);
    onClick(commandButton("Command2"), &form8::Command2_Click);
    onClick(commandButton("Command3"), &form8::Command3_Click);
    onKeyPress(Text1, &form8::Text1_KeyPress);
}

void form8::Command1_Click()
{
    const QString score = Text1.text();
    if (score.isEmpty()) {
        Label3.setCaption("กรุณากรอกตัวเลข ");
        FocusControl(Text1);
        return;
    }
    Label3.setCaption(gradeFor(TextToInteger16(score)));
}

void form8::Command2_Click()
{
    Text1.setText("");
    Label3.setCaption(" ");
    FocusControl(Text1);
}

void form8::Command3_Click()
{
    CloseForm("form8");
}

// The filter judges each typed character on its own; a lone point can still
// be typed, and the conversion reports it when the grade is computed.
void form8::Text1_KeyPress(int &keyAscii)
{
    if (isScoreKey(keyAscii))
        return;
    Label3.setCaption("กรุณากรอกตัวเลข");
    keyAscii = 0;
    FocusControl(Text1);
}
