// หน้าต่างเครื่องคิดเลข form9 เขียนด้วย Qt ล้วน
//
// ป้าย Label4 สร้างด้วย new QLabel(Frame1) จึงอยู่ในกรอบ Frame1 และ setGeometry ของป้าย
// นับจากมุมของกรอบ ตัวจับเวลา Timer1 ส่งสัญญาณ timeout ทุก 700 มิลลิวินาที
// ซึ่งเชื่อมกับสล็อต showTime ที่เขียนเวลาลงในป้าย Label3

#include "calculatorwindow.h"

#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTime>

namespace {

// เล็กกว่านี้ตัวอักษรอ่านไม่ออก
constexpr int SmallestPixelSize = 9;

// ความต่าง: QLabel ตัดข้อความที่กว้างเกินป้ายทิ้ง ผลลัพธ์ยาว ๆ ที่จัดกลางจึงหายไปทั้งสองข้าง
// ตัวอย่างย่อข้อความลงทีละพิกเซลจนพอดีป้าย (เล็กสุด 9 พิกเซล)
// คลาสนี้จึงวาดข้อความด้วยฟอนต์ที่เล็กลงเองใน paintEvent
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Text that fits at the label's own size is left to QLabel; otherwise the size goes down one
    // pixel at a time, from 32 to 9 at most for Label4, and the text is drawn here. The font set
    // on the label is not changed, so a shorter text later gets its full size back.
    void paintEvent(QPaintEvent *event) override
    {
        QFont smaller = font();
        // A font set in points has pixelSize() -1, which ends the loop at once and leaves the
        // drawing to QLabel.
        while (!fits(smaller) && smaller.pixelSize() > SmallestPixelSize)
            smaller.setPixelSize(smaller.pixelSize() - 1);
        if (smaller.pixelSize() == font().pixelSize()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.setFont(smaller);
        // QLabel เขียนข้อความในกรอบห่างจากขอบบนครึ่งหนึ่งของความกว้างตัว x
        QRect room = contentsRect();
        if (frameWidth() > 0)
            room.setTop(room.top() + fontMetrics().horizontalAdvance('x') / 2);
        // The metrics are those of the shrunk font. The ellipsis comes in only when the text is
        // too wide even at the smallest size.
        painter.drawText(room, alignment(),
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    bool fits(const QFont &font) const
    {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text()) <= contentsRect().width() &&
               metrics.height() <= contentsRect().height();
    }
};

// ขนาดเป็นพิกเซล พอยต์ * 96 / 72 ปัดเศษ: 19 สำหรับ 14.25 พอยต์
void setFontSize(QWidget *control, int pixels, bool bold = false)
{
    // Starts from the control's present font to keep its family. Bold is set either way, so false
    // also turns off an inherited bold.
    QFont font = control->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    control->setFont(font);
}

// ความต่าง: QString::toDouble ให้ 0 เมื่อมีตัวอักษรอื่นต่อท้ายตัวเลข เช่น "12abc"
// ตัวอย่างอ่านตัวเลขที่ขึ้นต้นข้อความ (ได้ 12) ข้ามช่องว่างทุกที่ และให้ 0 เมื่อไม่มีตัวเลข
// จึงตัดตัวเลขส่วนนั้นออกมาก่อนด้วย QRegularExpression
double leadingNumber(QString text)
{
    static const QRegularExpression blanks("[ \t\r\n]");
    static const QRegularExpression number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    text.remove(blanks);
    // ตัวเลขที่เกินขอบเขตของ double ได้ inf
    return number.match(text).captured().toDouble();
}

// ความต่าง: QString::number(x, 'G', 15) เขียน 0.00001 ถึง 0.0000999... แบบ 1E-05
// ตัวอย่างเขียนตัวเลขช่วงนี้แบบมีจุดทศนิยม จึงเขียนใหม่ด้วย 'f'
QString numberText(double value)
{
    // Fifteen significant digits hide the binary remainder: 0.1 + 0.2 comes out as 0.3. 'G' itself
    // writes 0.0001 without an exponent, and values that come out as E-06 or smaller keep theirs,
    // so E-05 is the one case to rewrite.
    const QString text = QString::number(value, 'G', 15);
    if (!text.endsWith("E-05"))
        return text;
    // 19 ตำแหน่งหลังจุดคือ 15 หลักของตัวเลขช่วงนี้
    QString plain = QString::number(value, 'f', 19);
    // 0.00001234 arrives as 0.0000123400000000000 and leaves as 0.00001234. A nonzero digit stands
    // among the decimals in this range, so the loop stops before the point.
    while (plain.endsWith('0'))
        plain.chop(1);
    return plain;
}

// ความต่าง: QString::number(x, 'f', 2) ปัดค่าฐานสองที่ double เก็บไว้ 1.005 จึงได้ 1.00
// ตัวอย่างปัดเลข 15 หลักที่เห็น และปัดครึ่งหนึ่งออกจากศูนย์ จึงได้ 1.01
// โค้ดนี้จึงเขียนค่าคูณ 100 เป็นจำนวนเต็มจากเลข 15 หลักนั้น แล้วใส่จุดหน้าสองหลักสุดท้าย
QString twoDecimals(double value)
{
    // เลข 15 หลักของค่า เช่น 1.5e17 เป็น "1.50000000000000e+17"
    const QString written = QString::number(qAbs(value), 'e', 14);
    const int exponent = written.section('e', 1).toInt();
    QString hundredths;
    // From 1e13 on, the 15 digits end before the hundredths. 1.5e17 gives "1", then
    // "50000000000000", then 17 - 12 = 5 zeros: 20 digits, which become 150000000000000000.00.
    if (exponent >= 13) {
        // ทั้ง 15 หลักอยู่หน้าหลักที่สองหลังจุด จึงต่อศูนย์จนถึงหลักนั้น
        hundredths = written.left(1) + written.mid(2, 14) + QString(exponent - 12, '0');
    } else {
        // 'f' ที่ 0 ตำแหน่งปัดครึ่งหนึ่งออกจากศูนย์: 100.5 เป็น 101
        const double rounded = QString::number(qAbs(value) * 100, 'g', 15).toDouble();
        // 1.005 * 100 falls slightly under 100.5, but its 15 digits read 100.5, which rounds to
        // 101. Padding to three digits leaves one before the point: 0.05 gives "5", then "005",
        // then "0.05".
        hundredths = QString::number(rounded, 'f', 0).rightJustified(3, '0');
    }
    hundredths.insert(hundredths.size() - 2, '.');
    // ตัวอย่างไม่เขียน -0.00
    return (value < 0 && hundredths != "0.00" ? "-" : "") + hundredths;
}

// กล่องแจ้งข้อความที่ตัวอย่างเปิดเมื่อคำนวณไม่ได้
void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, "เกิดข้อผิดพลาด", text, QMessageBox::Ok, parent);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    box.setTextFormat(Qt::PlainText);
    // exec() returns when the box is closed. Its own event loop runs meanwhile, so Timer1 goes on
    // updating the clock.
    box.exec();
}

// ความต่าง: ตัวเลขที่เกินขอบเขตของ double เป็น inf โดยไม่มีอะไรเตือน
// ตัวอย่างแจ้งในกล่องแจ้งข้อความแล้วหยุดตัวจัดการเหตุการณ์ตรงนั้น
// จึงตรวจด้วย qIsFinite แล้วเปิดกล่องนี้
void showOverflow(QWidget *parent)
{
    showError(parent, "ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้");
}

} // namespace

// Builds the window with fixed positions and no layout, so resizing it moves nothing. Each control
// has the window or Frame1 as its parent, which deletes it. The operator buttons lead through
// readNumbers() to Label4, by way of showResult() for +, - and x, and from divideNumbers() itself
// for /.
CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form9");
    setWindowTitle("โปรแกรม + - * /");
    setGeometry(257, 122, 471, 416);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(green);

    Label5 = new QLabel("โปรแกรมคำนวณ", this);
    Label5->setObjectName("Label5");
    Label5->setGeometry(96, 24, 265, 41);
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop ให้ทุกป้าย
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFontSize(Label5, 32, true);
    QPalette darkGreen = Label5->palette();
    darkGreen.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x00));
    Label5->setPalette(darkGreen);

    Label1 = new QLabel("ตัวตั้ง", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(96, 88, 81, 41);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(Label1, 19);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(200, 88, 105, 41);
    Text1->setAlignment(Qt::AlignCenter);
    setFontSize(Text1, 19);
    Label1->setBuddy(Text1);

    Label2 = new QLabel("ตัวคำนวณ", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(96, 144, 89, 33);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(Label2, 19);

    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setGeometry(200, 144, 105, 41);
    Text2->setAlignment(Qt::AlignCenter);
    setFontSize(Text2, 19);
    Label2->setBuddy(Text2);

    Command1 = new QPushButton("+", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(176, 208, 41, 41);
    setFontSize(Command1, 13, true);
    connect(Command1, &QPushButton::clicked, this, &CalculatorWindow::addNumbers);

    Command2 = new QPushButton("-", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(216, 208, 41, 41);
    setFontSize(Command2, 13, true);
    connect(Command2, &QPushButton::clicked, this, &CalculatorWindow::subtractNumbers);

    Command3 = new QPushButton("x", this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(256, 208, 41, 41);
    setFontSize(Command3, 13, true);
    connect(Command3, &QPushButton::clicked, this, &CalculatorWindow::multiplyNumbers);

    Command4 = new QPushButton("/", this);
    Command4->setObjectName("Command4");
    Command4->setGeometry(296, 208, 41, 41);
    setFontSize(Command4, 13, true);
    connect(Command4, &QPushButton::clicked, this, &CalculatorWindow::divideNumbers);

    // กรอบมีสีเดียวกับหน้าต่างซึ่งส่งต่อให้ผ่าน palette
    Frame1 = new QGroupBox("ผลลัพธ์", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(136, 264, 217, 129);
    setFontSize(Frame1, 24, true);

    Label4 = new FittingLabel(Frame1);
    Label4->setObjectName("Label4");
    Label4->setGeometry(56, 48, 129, 41);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // ความต่าง: ใน Qt ป้ายในกรอบได้ฟอนต์ของกรอบซึ่งเป็นตัวหนา
    // ตัวอย่างให้ตัวควบคุมในกรอบใช้ฟอนต์ของหน้าต่าง จึงตั้งให้ป้ายไม่เป็นตัวหนาเอง
    setFontSize(Label4, 32, false);
    // ความต่าง: QLabel โปร่งใส เห็นสีของหน้าต่างด้านหลัง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // ระบายพื้นด้วยสีของปุ่ม จึงตั้งสี QPalette::Button เป็นสีพื้นของป้าย
    QPalette buttonFace = Label4->palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    Label4->setPalette(buttonFace);
    // Qt fills the background before paintEvent() runs, so text that FittingLabel draws itself
    // stands on the same colour as text drawn by QLabel.
    Label4->setAutoFillBackground(true);

    Command5 = new QPushButton("ลบ", this);
    Command5->setObjectName("Command5");
    Command5->setGeometry(376, 280, 49, 41);
    connect(Command5, &QPushButton::clicked, this, &CalculatorWindow::clearBoxes);

    Command6 = new QPushButton("ออก", this);
    Command6->setObjectName("Command6");
    Command6->setGeometry(376, 336, 49, 41);
    connect(Command6, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);

    // ป้ายนาฬิกามีสีพื้นเดียวกับหน้าต่าง และว่างจนตัวจับเวลาส่งสัญญาณครั้งแรก
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(344, 8, 121, 33);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    setFontSize(Label3, 13);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Shorter than a second, so the clock does not skip one while ticks come on time.
    Timer1->setInterval(700);
    // ตรงเวลากว่าตัวจับเวลาแบบปกติซึ่งเลื่อนได้ถึง 5 เปอร์เซ็นต์
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &CalculatorWindow::showTime);
    Timer1->start();

    // Each call puts its second control right after its first, so the chain is built from the
    // front.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    Text1->setFocus();
}

// Text1 เป็นตัวตั้งทางซ้ายเสมอ
void CalculatorWindow::addNumbers()
{
    // Left unset here: readNumbers() writes both before it returns, even when it returns false.
    double first, second;
    if (readNumbers(first, second))
        showResult(first + second);
}

void CalculatorWindow::subtractNumbers()
{
    // An empty box counts as 0, so a blank first box and 5 in the second show -5.
    double first, second;
    if (readNumbers(first, second))
        showResult(first - second);
}

void CalculatorWindow::multiplyNumbers()
{
    // Two finite numbers can still overflow: 1e200 times 1e200 is inf, which showResult() reports
    // instead of showing.
    double first, second;
    if (readNumbers(first, second))
        showResult(first * second);
}

void CalculatorWindow::divideNumbers()
{
    // The quotient is shown with two decimals, 7 / 2 as 3.50, where the other operations show up
    // to 15 significant digits.
    double first, second;
    if (!readNumbers(first, second))
        return;
    // ความต่าง: double หารด้วยศูนย์ได้ inf หรือ nan โดยไม่มีอะไรเตือน
    // ตัวอย่างแจ้งว่าหารด้วยศูนย์ไม่ได้ในกล่องแจ้งข้อความ จึงตรวจตัวหารก่อนหาร
    if (second == 0) {
        // An empty or non-numeric divisor also reads as 0 and ends here. Label4 keeps the earlier
        // result.
        showError(this, "หารด้วยศูนย์ไม่ได้");
        return;
    }
    const double quotient = first / second;
    // With infinite inputs and a zero divisor already ruled out, what is left is a quotient too
    // large, as 1e300 / 1e-300.
    if (!qIsFinite(quotient)) {
        showOverflow(this);
        return;
    }
    Label4->setText(twoDecimals(quotient));
}

// ปุ่ม "ลบ" ล้างกล่องทั้งสองและผลลัพธ์ ไม่ใช่การลบเลข
void CalculatorWindow::clearBoxes()
{
    Text1->clear();
    Text2->clear();
    Label4->clear();
    Text1->setFocus();
}

void CalculatorWindow::showTime()
{
    Label3->setText(QTime::currentTime().toString("hh:mm:ss"));
}

// ตัวเลขในกล่องทั้งสอง ได้ false เมื่อตัวใดเกินขอบเขตของ double
bool CalculatorWindow::readNumbers(double &first, double &second)
{
    first = leadingNumber(Text1->text());
    second = leadingNumber(Text2->text());
    // One message covers both boxes, whichever overflowed. qIsInf() holds for either sign, so
    // -1e999 is caught as well.
    if (qIsInf(first) || qIsInf(second)) {
        showOverflow(this);
        return false;
    }
    return true;
}

void CalculatorWindow::showResult(double result)
{
    // The early return leaves the earlier result in Label4.
    if (!qIsFinite(result)) {
        showOverflow(this);
        return;
    }
    Label4->setText(numberText(result));
}

// ปิดหน้าต่างนี้เท่านั้น
void CalculatorWindow::closeWindow()
{
    // close() sends a close event first, and the window stays open if that event is ignored.
    close();
}
