// ตัวหนาและตัวเอียงจากปุ่มตัวเลือก
//
// ปุ่มตัวเลือก (QRadioButton) ในกลุ่มเดียวกันเลือกได้ทีละปุ่ม เมื่อคลิกปุ่มใด
// ป้ายจะเป็นตัวหนาหรือตัวเอียงตามปุ่มที่ถูกเลือก
// ลองคลิกสลับไปมาระหว่างสองปุ่ม แล้วเปรียบเทียบกับกล่องกาเครื่องหมายข้าง ๆ
// ที่กาได้พร้อมกันหลายกล่อง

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
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
    connectHandler(Option2, &QRadioButton::clicked, &form3::on_Option2_clicked);
}

// Both flags are written from both buttons, whichever was clicked, so the
// label always shows the style of the one selected button.
void form3::on_Option1_clicked()
{
    QFont font = Label1->font();
    font.setBold(Option1->isChecked());
    font.setItalic(Option2->isChecked());
    Label1->setFont(font);
}

void form3::on_Option2_clicked()
{
    on_Option1_clicked();
}
