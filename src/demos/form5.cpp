// รายการวันและกล่องคอมโบเดือน
//
// กล่องรายการ (QListWidget) แสดงชื่อวันที่อยู่ในตารางของหน้าต่าง
// ส่วนกล่องคอมโบ (QComboBox) ได้ชื่อเดือนจาก addItem ตอนสร้างหน้าต่าง
// เมื่อเลือกรายการใด ข้อความของรายการนั้นจะไปแสดงในป้ายข้าง ๆ
// ลองเลือกวันและเดือน แล้วลองพิมพ์ลงในกล่องคอมโบ ดูว่าป้ายเปลี่ยนตามหรือไม่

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
    // The months come from here rather than from the layout, so they are
    // added afresh each time the window is built.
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

// Only a pick from the list: typing into the box only edits its text.
void form5::on_Combo1_activated()
{
    Label2->setText(Combo1->currentText());
}
