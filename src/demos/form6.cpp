// โปรแกรมแสดงเวลา
//
// แนวคิด: ตัวจับเวลา Timer1 (QTimer) ส่งสัญญาณ timeout ทุก 700 มิลลิวินาที ตามแถวของมัน
// ในตารางผังหน้าต่าง และเริ่มนับตั้งแต่สร้างหน้าต่าง ทุกสัญญาณ ตัวจัดการเหตุการณ์
// on_Timer1_timeout อ่านเวลาปัจจุบันด้วย CurrentDateTime จัดรูปแบบด้วย FormatValue
// เป็น "hh:mm:ss" แล้วเขียนลงในป้าย Label2
//
// ลองทำ
// - เปิดหน้าต่างแล้วดูป้าย Label2 ช่วงแรกป้ายว่าง จนสัญญาณแรกมาถึงเมื่อผ่านไป 700 มิลลิวินาที
//   จากนั้นป้ายแสดงเวลา เช่น 09:05:30 ชั่วโมงที่น้อยกว่า 10 มีเลข 0 นำหน้า
// - ดูวินาทีที่เปลี่ยน สัญญาณมาถี่กว่าวินาทีละครั้ง บางวินาทีจึงถูกเขียนซ้ำสองครั้ง
// - ปิดหน้าต่างแล้วเปิดใหม่ ตัวจับเวลาและป้ายถูกสร้างใหม่ ป้ายจึงว่างอีกครั้งจนสัญญาณแรก
//
// แบบฝึกหัด
// - ทำให้นาฬิกาเดินทุก 1 วินาที (ตรวจ: Timer1 interval = 1000)
// - รอให้สัญญาณแรกมาถึงและป้าย Label2 แสดงเวลา (ตรวจ: ทำงานแล้ว Label2 text มี ":")
// - หาตัวจัดการเหตุการณ์ที่เขียนเวลาลงในป้าย (ตรวจ: เลือก on_Timer1_timeout)
// - ตั้ง Timer1 ในตารางผังหน้าต่างให้นาฬิกาเดินทุก 1 วินาที
//   (แก้โค้ด ตรวจ: รอ Timer1 1 แล้ว Timer1 interval = 1000 และ ทำงานแล้ว Label2 text มี ":")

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
