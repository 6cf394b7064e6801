// กล่องข้อความคำถาม
//
// ปุ่มเดียวของหน้าต่างนี้เปิดกล่องข้อความที่มีไอคอนคำถาม (QMessageBox)
// ซึ่งรอจนผู้ใช้กดตกลงจึงทำงานต่อ ลองกดปุ่ม
// แล้วลองคลิกหน้าต่างอื่นของโปรแกรมขณะที่กล่องยังเปิดอยู่

#include "form7.h"

#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"form7", "Form7", 4830, 2715, 4680, 3090},
    {
        {"Command1", Kind::CommandButton, "คลิกเลย !!!", 1200, 840, 2295, 975, {14.25}, {}, {}, 0},
    },
};
// clang-format on

} // namespace

form7::form7() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                   &form7::on_Command1_clicked);
}

// The box asks about leaving, but this window only shows what the box
// looks like: whatever the answer, everything stays open.
void form7::on_Command1_clicked()
{
    ShowMessageBox(" คุณต้องการออกจากโปรแกรมใช่หรือไม่", MessageBoxStyle::Question, "ยืนยัน");
}
