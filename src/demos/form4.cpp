// โปรแกรมตัวหนาตัวเอียงจากกล่องกาเครื่องหมาย
//
// แนวคิด: คุณสมบัติ font ของป้ายเป็นค่าทั้งชุด ตัวจัดการเหตุการณ์จึงคัดลอกฟอนต์ออกมาด้วย
// Label1->font() เปลี่ยนเพียงอย่างเดียวด้วย setBold หรือ setItalic แล้วตั้งกลับด้วย
// setFont ส่วนอื่นของฟอนต์ ทั้งขนาดและอีกแบบหนึ่ง จึงคงเดิม
//
// กล่องกาเครื่องหมาย Check1 และ Check2 มีตัวจัดการเหตุการณ์ของตัวเองกล่องละตัว
// แต่ละตัวอ่าน isChecked ของกล่องตัวเอง และเขียนเฉพาะแบบเดียว สองกล่องจึงใช้ร่วมกันได้
//
// ลองทำ
// - กากล่องกาเครื่องหมาย "ตัวหนา" ป้ายเป็นตัวหนา แล้วกากล่องกาเครื่องหมาย "ตัวเอียง"
//   ด้วย ป้ายเป็นตัวหนาเอียง
// - เอาเครื่องหมายออกจากกล่องกาเครื่องหมาย "ตัวหนา" ป้ายเหลือตัวเอียงอย่างเดียว
//   เอาออกจากกล่องกาเครื่องหมาย "ตัวเอียง" ด้วย ป้ายกลับเป็นตัวธรรมดา
//
// แบบฝึกหัด
// - ทำให้ป้ายเป็นตัวหนาและตัวเอียงพร้อมกัน
//   (ตรวจ: Check1 checked = true และ Check2 checked = true)
// - ทำให้ป้ายเป็นตัวหนา แล้วกลับเป็นตัวไม่หนาอีกครั้ง (ตรวจ: ทำงานแล้ว Label1 font.bold = false)
// - หาตัวจัดการเหตุการณ์ของกล่องกาเครื่องหมาย "ตัวเอียง" (ตรวจ: เลือก on_Check2_clicked)
// - ให้กล่องกาเครื่องหมาย "ตัวหนา" ทำให้ป้ายเป็นทั้งตัวหนาและตัวเอียงในคลิกเดียว
//   (แก้โค้ด ตรวจ: คลิก Check1 แล้ว ทำงานแล้ว Label1 font.bold = true และ
//   ทำงานแล้ว Label1 font.italic = true)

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
