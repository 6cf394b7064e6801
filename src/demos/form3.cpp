// โปรแกรมตัวหนาตัวเอียงจากปุ่มตัวเลือก
//
// แนวคิด: ตัวจัดการเหตุการณ์ตัวเดียวรับใช้สองปุ่ม on_Option2_clicked ไม่ทำอะไรเอง
// นอกจากเรียก on_Option1_clicked ซึ่งอ่าน isChecked ของทั้ง Option1 และ Option2
// แล้วเขียนทั้งตัวหนาและตัวเอียงของป้าย Label1 ทุกครั้ง
//
// ปุ่มตัวเลือกที่อยู่บนหน้าต่างเดียวกันเป็นกลุ่มเดียวกัน เลือกได้ทีละปุ่ม การคลิกปุ่มหนึ่งจึงยกเลิก
// อีกปุ่มหนึ่ง isChecked ของ Option1 และ Option2 ไม่เป็นจริงพร้อมกัน ป้ายจึงเป็นทั้งตัวหนาและ
// ตัวเอียงพร้อมกันด้วยปุ่มตัวเลือกไม่ได้ ส่วนกล่องกาเครื่องหมาย Check1 และ Check2
// ไม่มีตัวจัดการเหตุการณ์ ไม่ได้เชื่อมสัญญาณกับอะไรเลย จึงกาได้แต่ไม่เปลี่ยนป้าย
//
// ลองทำ
// - คลิกปุ่มตัวเลือก "ตัวหนา" ป้ายเป็นตัวหนา แล้วคลิกปุ่มตัวเลือก "ตัวเอียง"
//   ป้ายเป็นตัวเอียงและไม่หนาแล้ว ป้ายไม่เป็นทั้งสองแบบพร้อมกัน
// - กากล่องกาเครื่องหมาย "ตัวหนา" และกล่องกาเครื่องหมาย "ตัวเอียง" เครื่องหมายขึ้น
//   แต่ป้ายไม่เปลี่ยน
//
// แบบฝึกหัด
// - ทำให้ป้ายเป็นตัวหนาด้วยปุ่มตัวเลือก (ตรวจ: ทำงานแล้ว Label1 font.bold = true)
// - ทำให้ป้ายเป็นตัวเอียงด้วยปุ่มตัวเลือก (ตรวจ: ทำงานแล้ว Label1 font.italic = true)
// - หาตัวจัดการเหตุการณ์ที่เขียนทั้งตัวหนาและตัวเอียงของป้าย (ตรวจ: เลือก on_Option1_clicked)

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

// เขียนทั้งตัวหนาและตัวเอียงจากสถานะของทั้งสองปุ่ม ไม่ว่าคลิกปุ่มใด
// ป้ายจึงแสดงแบบของปุ่มที่ถูกเลือกอยู่ปุ่มเดียวเสมอ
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
