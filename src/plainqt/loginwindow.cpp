// หน้าต่างเข้าสู่ระบบ form1 เขียนด้วย Qt ล้วน
//
// ตัวควบคุมแต่ละตัวเป็นตัวแปรสมาชิก สร้างด้วย new ในคอนสตรักเตอร์ และวางด้วย
// setGeometry เป็นพิกเซล ตัวเลขแต่ละตัวคือทวิปในตารางผังหน้าต่างของ form1 หารด้วย 15
// ปุ่ม Command1 เชื่อมสัญญาณ clicked กับสล็อต showGreeting ด้วย connect

#include "loginwindow.h"

#include <QMessageBox>

LoginWindow::LoginWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form1");
    setWindowTitle("เข้าสู่ระบบ");
    resize(312, 206);

    Label1 = new QLabel("กรุณากรอกชื่อ", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(32, 32, 105, 33);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    Label2 = new QLabel("กรอกนามสกุล", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(32, 80, 113, 33);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(136, 32, 137, 25);
    Label1->setBuddy(Text1);

    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setGeometry(136, 80, 137, 33);
    Label2->setBuddy(Text2);

    Command1 = new QPushButton("เข้าสู่ระบบ", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(112, 136, 105, 41);
    // ไม่มีปุ่มใดเป็นปุ่มที่ Enter กด
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &LoginWindow::showGreeting);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    Text1->setFocus();
}

// ชื่อและนามสกุลเข้าไปในคำทักทายตามที่พิมพ์ทุกตัวอักษร ช่องว่างด้วย
void LoginWindow::showGreeting()
{
    QMessageBox box(QMessageBox::NoIcon, "เข้าสู่ระบบ",
                    "ยินดีต้อนรับ คุณ" + Text1->text() + "  " + Text2->text(), QMessageBox::Ok, this);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    // ข้อความที่พิมพ์แสดงตามตัวอักษร ไม่ถูกอ่านเป็น HTML
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
