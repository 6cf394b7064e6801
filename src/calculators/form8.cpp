// โปรแกรมคำนวณเกรด
//
// กล่องคะแนนรับได้เฉพาะตัวเลข
// เพราะตัวกรองการพิมพ์ตรวจทุกตัวอักษรก่อนเข้าไปในกล่อง เมื่อกดปุ่มคิดเกรด
// คะแนนจะถูกแปลงเป็นจำนวนเต็ม แล้วเทียบกับช่วงคะแนนจากสูงลงต่ำด้วย if
// ลองพิมพ์ 85 แล้วกดคิดเกรด จากนั้นลองพิมพ์ตัวอักษร หรือคะแนนที่เกิน 100

#include "form8.h"

#include "values.h"

#include <QPushButton>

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
        {"Label1",   Kind::Label,         "กรอกคะแนน",         2040, 1560, 1695, 495, {14.25}, {}, {.options = TransparentBackground, .buddy = "Text1"}, 0},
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

bool isScoreCharacter(QChar typed)
{
    return (typed >= u'0' && typed <= u'9') || typed == u'\b' || typed == u'\n' || typed == u'\r' ||
           typed == u'.';
}

} // namespace

form8::form8() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form8::on_Command1_clicked);
    connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                   &form8::on_Command2_clicked);
    connectHandler(control<QPushButton>("Command3"), &QPushButton::clicked,
                   &form8::on_Command3_clicked);
    filterTyping(Text1, &form8::keepScoreCharacters);
}

void form8::on_Command1_clicked()
{
    const QString score = Text1->text();
    if (score.isEmpty()) {
        Label3->setText("กรุณากรอกตัวเลข ");
        FocusControl(Text1);
        return;
    }
    Label3->setText(gradeFor(TextToInteger16(score)));
}

void form8::on_Command2_clicked()
{
    Text1->clear();
    Label3->setText(" ");
    FocusControl(Text1);
}

void form8::on_Command3_clicked()
{
    CloseForm("form8");
}

// The filter judges each typed character on its own; a lone point can still
// be typed, and the conversion reports it when the grade is computed.
void form8::keepScoreCharacters(QChar &typed)
{
    if (isScoreCharacter(typed))
        return;
    Label3->setText("กรุณากรอกตัวเลข");
    typed = QChar();
    FocusControl(Text1);
}
