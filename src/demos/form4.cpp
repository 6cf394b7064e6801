// ตัวหนาและตัวเอียงจากกล่องกาเครื่องหมาย
//
// กล่องกาเครื่องหมาย (QCheckBox) แต่ละกล่องกาหรือเอาออกได้อิสระ
// กล่องแรกสลับตัวหนา กล่องที่สองสลับตัวเอียงของป้าย
// ลองกาทั้งสองกล่องให้ได้ตัวหนาเอียง แล้วเอาเครื่องหมายออกทีละกล่อง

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
    connectHandler(Check1, &QCheckBox::clicked, &form4::on_Check1_clicked);
    connectHandler(Check2, &QCheckBox::clicked, &form4::on_Check2_clicked);
}

void form4::on_Check1_clicked()
{
    QFont font = Label1->font();
    font.setBold(Check1->isChecked());
    Label1->setFont(font);
}

void form4::on_Check2_clicked()
{
    QFont font = Label1->font();
    font.setItalic(Check2->isChecked());
    Label1->setFont(font);
}
