// นาฬิกาด้วยตัวจับเวลา
//
// ตัวจับเวลา (QTimer) ส่งสัญญาณ timeout ทุก 700 มิลลิวินาที
// ทุกครั้งที่ได้สัญญาณ หน้าต่างจะอ่านเวลาปัจจุบันแล้วเขียนลงในป้ายเป็น
// ชั่วโมง:นาที:วินาที ลองเปิดหน้าต่างทิ้งไว้
// แล้วสังเกตว่าเวลาเริ่มแสดงเมื่อผ่านช่วงเวลาแรกไปแล้ว

#include "form6.h"

#include <QTimer>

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
    connectHandler(control<QTimer>("Timer1"), &QTimer::timeout, &form6::on_Timer1_timeout);
}

void form6::on_Timer1_timeout()
{
    Label2->setText(FormatValue(CurrentDateTime(), "hh:mm:ss"));
}
