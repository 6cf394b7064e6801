// หน้าต่างแสดงเวลา form6 เขียนด้วย Qt ล้วน
//
// ตัวจับเวลา Timer1 (QTimer) ส่งสัญญาณ timeout ทุก 700 มิลลิวินาที สัญญาณเชื่อมกับสล็อต
// showTime ซึ่งเขียนเวลาปัจจุบันลงในป้าย Label2 ส่วนรูปภาพพื้นหลังวาดด้วย QPainter
// ในฟังก์ชัน paintEvent ของหน้าต่าง

#include "clockwindow.h"

#include <QPainter>
#include <QTime>

namespace {

// ฟอนต์ของโปรแกรมที่ขนาดนี้เป็นพิกเซล: พอยต์คูณ 96 หารด้วย 72 เช่น 18 พอยต์เป็น 24 พิกเซล
QFont pixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// สีตัวอักษรของป้าย และสีพื้นถ้าให้มา สีที่ไม่ได้ตั้งเป็นสีของหน้าต่าง
QPalette labelColours(const QColor &text, const QColor &background = QColor())
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid())
        palette.setColor(QPalette::Window, background);
    return palette;
}

} // namespace

ClockWindow::ClockWindow(QWidget *parent) : QWidget(parent), background(":/images/clipboard.png")
{
    setObjectName("form6");
    setWindowTitle("Form6");
    setGeometry(378, 222, 347, 223);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    setPalette(windowPalette);

    Label1 = new QLabel("ขณะนี้เวลา ::", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(144, 48, 145, 49);
    // ความต่าง: QLabel วางข้อความไว้กลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้ง Qt::AlignTop เองทุกป้าย
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(pixelFont(24));
    Label1->setPalette(labelColours(QColor(0xC0, 0x40, 0x00)));

    // ป้ายว่างจนกว่าสัญญาณแรกของตัวจับเวลาจะมาถึง
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(120, 104, 201, 57);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setFont(pixelFont(32, true));
    // ตัวอักษรสีน้ำเงินบนสีพื้นของกล่องข้อความ (QPalette::Base)
    Label2->setPalette(labelColours(Qt::blue, palette().color(QPalette::Base)));
    Label2->setAutoFillBackground(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // ความต่าง: QTimer ปกติเป็น Qt::CoarseTimer ซึ่งส่งสัญญาณคลาดได้ถึง 5 % ของช่วงเวลา
    // ตัวจับเวลาของตัวอย่างส่งสัญญาณตรงเวลา จึงตั้งเป็น Qt::PreciseTimer
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, &ClockWindow::showTime);
    // ตัวจับเวลาเริ่มนับตั้งแต่สร้างหน้าต่าง
    Timer1->start();
}

// รูปภาพวาดที่มุมบนซ้ายของหน้าต่างตามขนาดของรูปเอง ทับสีพื้นหลังของหน้าต่าง
void ClockWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

// สัญญาณมาถี่กว่าวินาทีละครั้ง บางวินาทีจึงถูกเขียนซ้ำสองครั้ง
void ClockWindow::showTime()
{
    Label2->setText(QTime::currentTime().toString("hh:mm:ss"));
}
