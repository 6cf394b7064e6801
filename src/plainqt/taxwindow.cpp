// หน้าต่างคำนวณภาษี Form11 เขียนด้วย Qt ล้วน
//
// สล็อต computeTax ตรวจก่อนว่ากล่อง Text1 และ Text2 ว่างหรือไม่ ถ้าว่างจะเปิด
// QMessageBox เตือน ย้ายโฟกัสไปที่กล่องนั้น แล้ว return โดยไม่คำนวณ รูปภาพพื้นหลัง
// วาดที่มุมซ้ายบนของหน้าต่างใน paintEvent ก่อนที่ตัวควบคุมจะวาดทับ

#include "taxwindow.h"

#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Kept as a fraction: the tax is price times this, and the total is the price plus that tax.
constexpr double TaxRate = 0.07;

// เล็กกว่านี้ตัวอักษรอ่านไม่ออก
constexpr int SmallestPixelSize = 9;

// ความต่าง: QLabel ตัดท้ายข้อความที่กว้างเกินป้ายทิ้ง
// ตัวอย่างย่อข้อความลงทีละพิกเซลจนพอดีป้าย (เล็กสุด 9 พิกเซล)
// คลาสนี้จึงวาดข้อความด้วยฟอนต์ที่เล็กลงเองใน paintEvent
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Shrinks a copy of the font until one line of text fits, and leaves the label's own font as
    // set. Text that is still too wide at the smallest size is shortened with an ellipsis.
    void paintEvent(QPaintEvent *event) override
    {
        QFont smaller = font();
        // The size bound ends the loop even when nothing fits, so very small labels cannot drive
        // the size down to zero.
        while (!fits(smaller) && smaller.pixelSize() > SmallestPixelSize)
            smaller.setPixelSize(smaller.pixelSize() - 1);
        // Same size means no shrinking took place, and QLabel paints as usual. Returning here also
        // keeps two painters from being open on the widget.
        if (smaller.pixelSize() == font().pixelSize()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(smaller);
        // The same rectangle is used for measuring and drawing, so the fit found above holds here.
        const QRect room = contentsRect();
        painter.drawText(room, alignment(),
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    // Tests width and height together. The height is that of a single line, so the class suits
    // one-line texts.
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
    // Bold is written in both directions: a call without the third argument also clears boldness
    // the control had.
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
    // Sign, fraction and exponent are optional, and a number may begin with the point. "-.5e2x"
    // gives "-.5e2", which is -50, while "12e" gives "12" because an exponent without digits is
    // not taken. With no match the captured text is empty and converts to 0.
    static const QRegularExpression number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    // Blanks go first, since the pattern is anchored at the start and would otherwise stop at a
    // space: "1 250" becomes 1250.
    text.remove(blanks);
    // ตัวเลขที่เกินขอบเขตของ double ได้ inf
    return number.match(text).captured().toDouble();
}

// ความต่าง: QString::number(x, 'G', 15) เขียน 0.00001 ถึง 0.0000999... แบบ 1E-05
// ตัวอย่างเขียนตัวเลขช่วงนี้แบบมีจุดทศนิยม จึงเขียนใหม่ด้วย 'f'
QString numberText(double value)
{
    // Fifteen significant digits hide binary rounding: 100 * 0.07 is stored as about
    // 7.000000000000001 but is written as 7.
    const QString text = QString::number(value, 'G', 15);
    // Only this one exponent is rewritten; 0.0001 already comes out in decimal form, and 1E-06
    // keeps its exponent.
    if (!text.endsWith("E-05"))
        return text;
    // 19 ตำแหน่งหลังจุดคือ 15 หลักของตัวเลขช่วงนี้
    QString plain = QString::number(value, 'f', 19);
    // 0.000015 arrives here as 0.0000150000000000000 and loses its padding. The nonzero digit in
    // the fifth place or later stops the loop before it reaches the decimal point.
    while (plain.endsWith('0'))
        plain.chop(1);
    return plain;
}

// Shared by the warning and the overflow message. exec blocks until the box is closed, so a
// caller's next statement, such as moving the focus, runs after that.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Only informs; the caller has to set the focus and return.
void warnMissing(QWidget *parent)
{
    showMessage(parent, QMessageBox::Warning, " คำเตือน ", "กรุณากรอกข้อมูลให้ครบ");
}

// ความต่าง: ตัวเลขที่เกินขอบเขตของ double เป็น inf โดยไม่มีอะไรเตือน
// ตัวอย่างแจ้งในกล่องแจ้งข้อความแล้วหยุดตัวจัดการเหตุการณ์ตรงนั้น
// จึงตรวจด้วย qIsFinite แล้วเปิดกล่องนี้
void showOverflow(QWidget *parent)
{
    showMessage(parent, QMessageBox::Critical, "เกิดข้อผิดพลาด", "ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้");
}

} // namespace

// The picture is loaded once from the Qt resource system and kept, so repainting does not read it
// again.
TaxWindow::TaxWindow(QWidget *parent) : QWidget(parent), background(":/images/landscape.png")
{
    setObjectName("Form11");
    setWindowTitle("โปรแกรมคำนวณภาษี");
    resize(401, 400);
    // สีไฮไลต์ของระบบ เห็นเฉพาะแถบขวาสุดที่รูปภาพไม่คลุม
    QPalette highlight = palette();
    highlight.setColor(QPalette::Window, highlight.color(QPalette::Highlight));
    setPalette(highlight);

    Label1 = new QLabel("ชื่อสินค้า - - >", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(120, 56, 121, 41);
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop ให้ทุกป้าย
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(Label1, 19);

    // สร้างหลังป้าย กล่องข้อความจึงวาดทับปลายป้ายที่ยื่นเข้ามา
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(232, 56, 97, 33);
    setFontSize(Text1, 16);
    Label1->setBuddy(Text1);

    // The member is a plain QLabel pointer, but paintEvent is virtual, so the fitting version
    // still does the painting.
    Label2 = new FittingLabel("ราคา   - - - - >", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(120, 112, 121, 25);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(Label2, 19);

    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setGeometry(232, 104, 97, 33);
    setFontSize(Text2, 16);
    Label2->setBuddy(Text2);

    Command1 = new QPushButton("คำนวณภาษี", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(120, 160, 89, 33);
    setFontSize(Command1, 13, true);
    connect(Command1, &QPushButton::clicked, this, &TaxWindow::computeTax);

    Text3 = new QLineEdit(this);
    Text3->setObjectName("Text3");
    Text3->setGeometry(232, 160, 97, 33);
    Text3->setAccessibleName("ภาษี");
    // Blocks typing only; computeTax and clearBoxes can still change the text from code.
    Text3->setReadOnly(true);
    setFontSize(Text3, 16);

    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName("Text4");
    Text4->setGeometry(120, 216, 209, 73);
    Text4->setAccessibleName("สรุปราคารวมภาษี");
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab ย้ายโฟกัสไปยังตัวควบคุมถัดไป ไม่ได้พิมพ์แท็บ
    Text4->setTabChangesFocus(true);
    // อ่านได้อย่างเดียว เลือกและคัดลอกได้ทั้งด้วยเมาส์และแป้นพิมพ์
    Text4->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags itself and would drop keyboard selection.
    Text4->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFontSize(Text4, 16);

    Command2 = new QPushButton("เริ่มใหม่", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(136, 304, 65, 49);
    setFontSize(Command2, 13, true);
    connect(Command2, &QPushButton::clicked, this, &TaxWindow::clearBoxes);

    Command3 = new QPushButton("ออกจากโปรแกรม", this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(216, 304, 89, 49);
    // ความต่าง: QPushButton ตัดข้อความที่กว้างเกินปุ่มทิ้งทั้งสองข้าง
    // ตัวอย่างย่อข้อความจนพอดีปุ่ม ข้อความนี้จึงใช้ 11 พิกเซลแทน 13 (9.75 พอยต์)
    setFontSize(Command3, 11, true);
    connect(Command3, &QPushButton::clicked, this, &TaxWindow::closeWindow);

    // Each call links one pair and starts where the previous one ended; a new control has to be
    // inserted into the chain at its place.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command2);
    setTabOrder(Command2, Command3);
    Text1->setFocus();
}

// The picture is drawn at its own size and is not scaled, so a larger window shows more of the
// palette colour around it.
void TaxWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

// Checks the boxes from top to bottom and stops at the first empty one, so two empty boxes give
// one warning and the focus goes to Text1.
void TaxWindow::computeTax()
{
    if (Text1->text().isEmpty()) {
        warnMissing(this);
        Text1->setFocus();
        return;
    }
    // Tests for emptiness only. Text without a leading number passes and is read as a price of 0.
    if (Text2->text().isEmpty()) {
        warnMissing(this);
        Text2->setFocus();
        return;
    }
    const QString productName = Text1->text();
    const double price = leadingNumber(Text2->text());
    // Testing for infinity is enough here: the pattern admits only digits, so a typed "nan" does
    // not match and becomes 0.
    if (qIsInf(price)) {
        showOverflow(this);
        return;
    }
    // A price of 100 gives a tax of 7 and a total of 107. The rate is below 1, so a finite price
    // cannot overflow in this step.
    const double tax = price * TaxRate;
    Text3->setText(numberText(tax));
    // ภาษีแสดงแล้วก่อนที่ราคารวมจะเกินขอบเขต
    const double total = price + tax;
    // A finite price can still overflow once the tax is added: 1.75e308 would become about
    // 1.87e308, beyond the double limit near 1.8e308.
    if (!qIsFinite(total)) {
        showOverflow(this);
        return;
    }
    // Replaces the whole summary, and as plain text, so characters such as < in the product name
    // appear as typed.
    Text4->setPlainText("  สินค้า  " + productName + "\n ราคารวมภาษี  " + numberText(total) + "  บาท");
}

// Brings the four boxes and the focus back to their state at start-up.
void TaxWindow::clearBoxes()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Text1->setFocus();
}

// ปิดหน้าต่างนี้เท่านั้น
void TaxWindow::closeWindow()
{
    close();
}
