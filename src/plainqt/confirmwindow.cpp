// หน้าต่างแสดงกล่องแจ้งข้อความ form7 เขียนด้วย Qt ล้วน
//
// กล่องแจ้งข้อความ QMessageBox เป็นหน้าต่างแบบโมดอล exec เปิดกล่องแล้วรอจนผู้ใช้ปิดกล่อง
// สล็อต showQuestion จึงทำงานต่อ ระหว่างนั้นหน้าต่างอื่นของโปรแกรมรับการคลิกไม่ได้

#include "confirmwindow.h"

#include <QMessageBox>

namespace {

// ฟอนต์ของโปรแกรมที่ขนาดนี้เป็นพิกเซล: พอยต์คูณ 96 หารด้วย 72 เช่น 14.25 พอยต์เป็น 19 พิกเซล
QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

ConfirmWindow::ConfirmWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form7");
    setWindowTitle("Form7");
    setGeometry(322, 181, 312, 206);

    Command1 = new QPushButton("คลิกเลย !!!", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(80, 56, 153, 65);
    Command1->setFont(pixelFont(19));
    // ไม่มีปุ่มใดเป็นปุ่มที่ Enter กด
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &ConfirmWindow::showQuestion);

    Command1->setFocus();
}

// กล่องถามเรื่องการออกจากโปรแกรม แต่มีปุ่มตกลงปุ่มเดียว และไม่ได้ใช้คำตอบ
// ไม่ว่าจะปิดกล่องอย่างไร หน้าต่างนี้ก็ยังเปิดอยู่
void ConfirmWindow::showQuestion()
{
    QMessageBox box(QMessageBox::Question, "ยืนยัน", " คุณต้องการออกจากโปรแกรมใช่หรือไม่", QMessageBox::Ok,
                    this);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    box.exec();
}
