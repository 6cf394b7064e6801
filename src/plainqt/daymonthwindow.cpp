// หน้าต่างรายการวันและเดือน form5 เขียนด้วย Qt ล้วน
//
// สัญญาณที่เลือกเชื่อมเป็นตัวกำหนดว่าการกระทำใดทำให้สล็อตทำงาน: itemSelectionChanged ของ
// QListWidget มาเมื่อการเลือกเปลี่ยน ส่วน activated ของ QComboBox มาเมื่อเลือกจากรายการของกล่อง

#include "daymonthwindow.h"

#include <QLineEdit>

namespace {

// ป้ายแสดงวันและเดือนที่เลือก: มีกรอบบุ๋ม ข้อความอยู่กลางป้าย
void setUpResultLabel(QLabel *label)
{
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // ความต่าง: QLabel โปร่งใส เห็นสีของหน้าต่างด้านหลัง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // ระบายพื้นด้วยสีของปุ่ม จึงตั้งสี QPalette::Button เป็นสีพื้นของป้าย
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

} // namespace

DayMonthWindow::DayMonthWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form5");
    setWindowTitle("Form5");
    resize(432, 416);
    QFont listFont = font();
    listFont.setPixelSize(19);

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(40, 32, 177, 124);
    List1->setFont(listFont);
    List1->setAccessibleName("วันในสัปดาห์");
    List1->addItems({"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "อาทิตย์"});
    connect(List1, &QListWidget::itemSelectionChanged, this, &DayMonthWindow::showChosenDay);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(48, 224, 161, 32);
    Combo1->setFont(listFont);
    Combo1->setAccessibleName("เดือน");
    Combo1->setEditable(true);
    // กด Enter แล้วข้อความที่พิมพ์ไม่ถูกเพิ่มเป็นรายการใหม่
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // ความต่าง: กล่องคอมโบที่แก้ไขได้ของ Qt เติมชื่อรายการที่ตรงกับที่พิมพ์ให้เอง
    // กล่องคอมโบของตัวอย่างไม่เติม จึงเอาตัวเติมคำ (completer) ออก
    Combo1->setCompleter(nullptr);
    // ความต่าง: เมื่อพิมพ์เสร็จ Qt ทำให้รายการที่ตรงกับข้อความที่พิมพ์เป็นรายการปัจจุบันและส่ง
    // activated เหมือนเลือกจากรายการ ในตัวอย่าง การพิมพ์เป็นเพียงการแก้ข้อความ จึงตัดสัญญาณ
    // editingFinished ของกล่องข้อความในกล่องคอมโบ (lineEdit) ออกจากกล่องคอมโบ
    disconnect(Combo1->lineEdit(), &QLineEdit::editingFinished, Combo1, nullptr);
    connect(Combo1, &QComboBox::activated, this, &DayMonthWindow::showChosenMonth);

    // ชื่อเดือนเพิ่มในคอนสตรักเตอร์ทุกครั้งที่สร้างหน้าต่าง
    Combo1->addItems({"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน"});
    // ความต่าง: addItems ของ Qt ทำให้รายการแรกเป็นรายการปัจจุบันและแสดงแทนข้อความในกล่อง
    // ตัวอย่างเพิ่มด้วย addItemKeepingText ที่คงข้อความ "กรุณาเลือก" ไว้
    // จึงยกเลิกรายการปัจจุบันแล้วตั้งข้อความกลับ
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText("กรุณาเลือก");

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(248, 32, 145, 49);
    // ป้ายสูงพอให้ข้อความสองบรรทัด จึงตัดคำขึ้นบรรทัดใหม่
    Label1->setWordWrap(true);
    setUpResultLabel(Label1);

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(248, 216, 137, 41);
    setUpResultLabel(Label2);

    setTabOrder(List1, Combo1);
    List1->setFocus();
}

void DayMonthWindow::showChosenDay()
{
    const QList<QListWidgetItem *> chosen = List1->selectedItems();
    if (!chosen.isEmpty())
        Label1->setText(chosen.first()->text());
}

// มาจากการเลือกในรายการเท่านั้น การพิมพ์ลงในกล่องเป็นเพียงการแก้ข้อความ
void DayMonthWindow::showChosenMonth()
{
    Label2->setText(Combo1->currentText());
}
