// โปรแกรมรายการวันและเดือน
//
// แนวคิด: สัญญาณที่เลือกเชื่อมเป็นตัวกำหนดว่าการกระทำใดของผู้ใช้ทำให้ตัวจัดการเหตุการณ์ทำงาน
// สัญญาณ itemSelectionChanged ของกล่องรายการ List1 มาเมื่อการเลือกเปลี่ยน ส่วนสัญญาณ
// activated ของกล่องคอมโบ Combo1 มาเมื่อผู้ใช้เลือกจากรายการของกล่องเท่านั้น ไม่มาเมื่อพิมพ์
//
// ชื่อวันอยู่ในแถวของ List1 ในตารางผังหน้าต่าง ชื่อเดือนสี่เดือนเพิ่มตอนสร้างหน้าต่าง
// ด้วย addItemKeepingText ฟังก์ชันใน controls.h ที่เรียก addItem ของ Qt
// โดยไม่ลบข้อความ "กรุณาเลือก" ที่แสดงอยู่ในกล่องคอมโบ
//
// ลองทำ
// - เลือกวันพฤหัสบดีในกล่องรายการ ป้าย Label1 แสดง "พฤหัสบดี" เลือกวันอื่นก็แสดงวันนั้นแทน
// - เปิดรายการของกล่องคอมโบแล้วเลือกเดือนเมษายน ป้าย Label2 แสดง "เมษายน"
// - พิมพ์ มีนาคม ลงในกล่องคอมโบแล้วกด Enter ป้าย Label2 ไม่เปลี่ยน เพราะการพิมพ์
//   ไม่ส่งสัญญาณ activated
//
// แบบฝึกหัด
// - เลือกวันศุกร์ในกล่องรายการ (ตรวจ: ทำงานแล้ว Label1 text = "ศุกร์")
// - เลือกเดือนมีนาคมจากรายการของกล่องคอมโบ (ตรวจ: ทำงานแล้ว Label2 text = "มีนาคม")
// - หาตัวจัดการเหตุการณ์ที่ทำงานเมื่อเลือกในกล่องคอมโบ (ตรวจ: เลือก on_Combo1_activated)
// - เพิ่มเดือนพฤษภาคมเป็นรายการที่ห้าของกล่องคอมโบ (แก้โค้ด ตรวจ: Combo1 count = 5)

#include "form5.h"

#include "controls.h"

namespace {

// clang-format off
const Layout layoutTable = {
    {"form5", "Form5", System, System, 6480, 6240},
    {
        {"Combo1", Kind::ComboBox, "กรุณาเลือก", 720,  3360, 2415, 480,  {14.25}, {},
         {.options = Editable, .accessibleName = "เดือน"}, 1},
        {"List1",  Kind::ListBox,  "",          600,  480,  2655, 1860, {14.25}, {},
         {.items = {"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "อาทิตย์"}, .accessibleName = "วันในสัปดาห์"}, 0},
        {"Label2", Kind::Label,    "",          3720, 3240, 2055, 615,  {14.25}, {},
         {.options = SingleBorder | CentredText}, 3},
        {"Label1", Kind::Label,    "",          3720, 480,  2175, 735,  {14.25}, {},
         {.options = SingleBorder | CentredText}, 2},
    },
};
// clang-format on

} // namespace

form5::form5() : Form(layoutTable)
{
    // ชื่อเดือนมาจากตรงนี้ ไม่ได้มาจากตารางผังหน้าต่าง
    // จึงถูกเพิ่มใหม่ทุกครั้งที่สร้างหน้าต่าง
    addItemKeepingText(Combo1, "มกราคม");
    addItemKeepingText(Combo1, "กุมภาพันธ์");
    addItemKeepingText(Combo1, "มีนาคม");
    addItemKeepingText(Combo1, "เมษายน");

    connectHandler(List1, &QListWidget::itemSelectionChanged,
                   &form5::on_List1_itemSelectionChanged);
    connectHandler(Combo1, &QComboBox::activated, &form5::on_Combo1_activated);
}

void form5::on_List1_itemSelectionChanged()
{
    const QList<QListWidgetItem *> chosen = List1->selectedItems();
    if (!chosen.isEmpty())
        Label1->setText(chosen.first()->text());
}

// มาจากการเลือกในรายการเท่านั้น การพิมพ์ลงในกล่องเป็นเพียงการแก้ข้อความ
void form5::on_Combo1_activated()
{
    Label2->setText(Combo1->currentText());
}
