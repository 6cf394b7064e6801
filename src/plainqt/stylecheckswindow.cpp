// หน้าต่างตัวหนาตัวเอียงจากกล่องกาเครื่องหมาย form4 เขียนด้วย Qt ล้วน
//
// คุณสมบัติ font ของป้ายเป็นค่าทั้งชุด สล็อตจึงคัดลอกฟอนต์ออกมาด้วย font() เปลี่ยนเพียง
// ตัวหนาหรือตัวเอียง แล้วตั้งกลับด้วย setFont ส่วนอื่นของฟอนต์จึงคงเดิม

#include "stylecheckswindow.h"

namespace {

// Returns a changed copy of the control's current font, so the family and other attributes carry
// over. The control itself is left untouched, and the result takes effect only when the caller
// hands it to setFont.
QFont fontOf(const QWidget *control, int pixelSize, bool bold, bool italic)
{
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

StyleChecksWindow::StyleChecksWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form4");
    setWindowTitle("Form4");
    resize(463, 430);

    Label1 = new QLabel("ตัวอย่างการแสดงผล", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(80, 32, 297, 57);
    // Neither bold nor italic here, to agree with the two boxes, which start unchecked.
    Label1->setFont(fontOf(Label1, 19, false, false));
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // ป้ายสูงพอให้ข้อความสองบรรทัด จึงตัดคำขึ้นบรรทัดใหม่
    Label1->setWordWrap(true);
    // ความต่าง: QLabel โปร่งใส เห็นสีของหน้าต่างด้านหลัง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // ระบายพื้นด้วยสีของปุ่ม จึงตั้งสี QPalette::Button เป็นสีพื้นของป้าย
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::Window, labelPalette.color(QPalette::Button));
    labelPalette.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(labelPalette);
    // A label fills its background only with this switched on; without it the Window colour set
    // above would not show.
    Label1->setAutoFillBackground(true);

    Check1 = new QCheckBox("ตัวหนา", this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(136, 144, 177, 33);
    Check1->setFont(fontOf(Check1, 19, true, false));
    // The clicked signal comes from user action or click(), not from setChecked, so code that
    // changes a box must also update the label.
    connect(Check1, &QCheckBox::clicked, this, &StyleChecksWindow::switchBold);

    Check2 = new QCheckBox("ตัวเอียง", this);
    Check2->setObjectName("Check2");
    Check2->setGeometry(136, 200, 193, 25);
    Check2->setFont(fontOf(Check2, 19, false, true));
    connect(Check2, &QCheckBox::clicked, this, &StyleChecksWindow::switchItalic);

    setTabOrder(Check1, Check2);
    Check1->setFocus();
}

void StyleChecksWindow::switchBold()
{
    QFont font = Label1->font();
    // The box has already toggled when clicked arrives, so isChecked gives the new state.
    font.setBold(Check1->isChecked());
    Label1->setFont(font);
}

void StyleChecksWindow::switchItalic()
{
    // Starting from the label's present font keeps what switchBold did: with Check1 ticked,
    // ticking Check2 gives bold italic.
    QFont font = Label1->font();
    font.setItalic(Check2->isChecked());
    Label1->setFont(font);
}
