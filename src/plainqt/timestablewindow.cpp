// หน้าต่างสูตรคูณ form10 เขียนด้วย Qt ล้วน
//
// สล็อต showTable วนสิบสองรอบด้วย for และแต่ละรอบเขียนข้อความเดิมของกล่อง Text2
// ต่อด้วยบรรทัดใหม่ลงไปด้วย setPlainText รูปทรง Shape1 เป็นคลาสเล็ก ๆ
// ที่วาดเส้นขอบของตัวเองใน paintEvent ด้วย QPainter

#include "timestablewindow.h"

#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>

namespace {

// สี่เหลี่ยมที่มีเส้นขอบแบบขีด จุด จุด หนา 5 พิกเซล ไม่ระบายพื้น
class DashDotDotRectangle : public QWidget
{
public:
    explicit DashDotDotRectangle(QWidget *parent) : QWidget(parent)
    {
        // คลิกผ่านรูปทรงไปถึงตัวควบคุมที่อยู่ข้างใต้
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Draws an outline with no brush set, so whatever lies under the shape stays visible inside
    // it.
    void paintEvent(QPaintEvent *) override
    {
        const int width = 5;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour comes from the palette, so it follows the window's text colour. Qt measures
        // dash patterns in pen widths, so changing the width also stretches the dashes and gaps.
        QPen pen(palette().color(QPalette::WindowText), width, Qt::DashDotDotLine);
        // Gives square corners; the default join would cut them off at this thickness.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // เส้นขอบอยู่ข้างในสี่เหลี่ยมของรูปทรง
        const qreal inset = width / 2.0;
        // A stroke is centred on its path, so half the width lies outside it. Moving each side in
        // by 2.5 turns a 193 by 49 widget into a 188 by 44 path whose outer edge meets the
        // widget's border without being clipped.
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
};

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
    // Finds the drawing size at every repaint from the label's own font, which stays as it was
    // set, so a change of text or size needs no further step.
    void paintEvent(QPaintEvent *event) override
    {
        QFont smaller = font();
        // Stops at the first size that fits or at the lower bound, whichever comes first.
        while (!fits(smaller) && smaller.pixelSize() > SmallestPixelSize)
            smaller.setPixelSize(smaller.pixelSize() - 1);
        // Nothing was shrunk, so QLabel does the painting, before a second painter is opened on
        // this widget.
        if (smaller.pixelSize() == font().pixelSize()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(smaller);
        const QRect room = contentsRect();
        // The ellipsis appears only if the text is still too wide at the smallest size; otherwise
        // elidedText returns it unchanged.
        painter.drawText(room, alignment(),
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    // Both dimensions must fit inside the frame and margins. The height is that of one line of
    // text.
    bool fits(const QFont &font) const
    {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text()) <= contentsRect().width() &&
               metrics.height() <= contentsRect().height();
    }
};

// ขนาดเป็นพิกเซล พอยต์ * 96 / 72 ปัดเศษ: 19 สำหรับ 14.25 พอยต์
void setFontSize(QWidget *control, int pixels)
{
    // Only the size changes; weight and slant stay as the control had them.
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

// ความต่าง: QString::toDouble ให้ 0 เมื่อมีตัวอักษรอื่นต่อท้ายตัวเลข เช่น "12abc"
// ตัวอย่างอ่านตัวเลขที่ขึ้นต้นข้อความ (ได้ 12) ข้ามช่องว่างทุกที่ และให้ 0 เมื่อไม่มีตัวเลข
// จึงตัดตัวเลขส่วนนั้นออกมาก่อนด้วย QRegularExpression
double leadingNumber(QString text)
{
    static const QRegularExpression blanks("[ \t\r\n]");
    // Takes the longest number at the start of the text: "7.5x" gives 7.5 and "3e2" gives 300.
    // Without a match the result is 0.
    static const QRegularExpression number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    // Works on the function's own copy, since text is passed by value; the box keeps what was
    // typed.
    text.remove(blanks);
    // ตัวเลขที่เกินขอบเขตของ double ได้ inf
    return number.match(text).captured().toDouble();
}

// ความต่าง: QString::number(x, 'G', 15) เขียน 0.00001 ถึง 0.0000999... แบบ 1E-05
// ตัวอย่างเขียนตัวเลขช่วงนี้แบบมีจุดทศนิยม จึงเขียนใหม่ด้วย 'f'
QString numberText(double value)
{
    // Fifteen digits are few enough to hide binary rounding, so 0.1 * 3 is written as 0.3.
    const QString text = QString::number(value, 'G', 15);
    // With 0.00001 as the number, the first row needs the rewrite below, while the tenth row,
    // 0.0001, is returned as it stands.
    if (!text.endsWith("E-05"))
        return text;
    // 19 ตำแหน่งหลังจุดคือ 15 หลักของตัวเลขช่วงนี้
    QString plain = QString::number(value, 'f', 19);
    // Removes the padding left by the fixed 19 places; a nonzero digit after the point is sure to
    // end the loop.
    while (plain.endsWith('0'))
        plain.chop(1);
    return plain;
}

// ความต่าง: ตัวเลขที่เกินขอบเขตของ double เป็น inf โดยไม่มีอะไรเตือน
// ตัวอย่างแจ้งในกล่องแจ้งข้อความแล้วหยุดตัวจัดการเหตุการณ์ตรงนั้น
// จึงตรวจด้วย qIsFinite แล้วเปิดกล่องนี้
void showOverflow(QWidget *parent)
{
    // The box blocks in exec below, so showTable returns only after the user has closed it.
    QMessageBox box(QMessageBox::Critical, "เกิดข้อผิดพลาด", "ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้",
                    QMessageBox::Ok, parent);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

TimesTableWindow::TimesTableWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form10");
    setWindowTitle("สูตรคูณ");
    // Unlike resize, this also fixes the position: the first two numbers place the window, the
    // last two give its size.
    setGeometry(315, 122, 402, 487);
    QPalette pink = palette();
    pink.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
    // The labels do not fill their own background, so this colour shows behind their text.
    setPalette(pink);

    Label1 = new QLabel("โปรแกรมสูตรคูณ", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(104, 24, 217, 41);
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop ให้ทุกป้าย
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFontSize(Label1, 24);

    // สร้างหลังป้าย Label1 จึงวาดทับป้าย
    Shape1 = new DashDotDotRectangle(this);
    Shape1->setObjectName("Shape1");
    // The frame overlaps Label1 on purpose; having no fill, it leaves the title readable.
    Shape1->setGeometry(112, 16, 193, 49);

    Label2 = new FittingLabel("ป้อนแม่สูตรคูณ", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(88, 88, 105, 33);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(Label2, 19);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(224, 88, 73, 33);
    setFontSize(Text1, 16);
    Label2->setBuddy(Text1);

    Command2 = new QPushButton("คำนวณผลลัพธ์", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(104, 136, 97, 49);
    // Command2 computes and Command1 clears, so the numbers in the names do not follow the order
    // on screen.
    connect(Command2, &QPushButton::clicked, this, &TimesTableWindow::showTable);

    Command1 = new QPushButton("ยกเลิก", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(208, 136, 89, 49);
    connect(Command1, &QPushButton::clicked, this, &TimesTableWindow::clearBoxes);

    Command3 = new QPushButton("ปิด", this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(304, 136, 57, 49);
    connect(Command3, &QPushButton::clicked, this, &TimesTableWindow::closeWindow);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setGeometry(152, 200, 161, 225);
    Text2->setAccessibleName("ตารางสูตรคูณ");
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab ย้ายโฟกัสไปยังตัวควบคุมถัดไป ไม่ได้พิมพ์แท็บ
    Text2->setTabChangesFocus(true);
    // อ่านได้อย่างเดียว เลือกและคัดลอกได้ทั้งด้วยเมาส์และแป้นพิมพ์
    Text2->setReadOnly(true);
    // Has to come after setReadOnly, which sets these flags anew and leaves out selection by
    // keyboard.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFontSize(Text2, 13);
    QPalette red = Text2->palette();
    red.setColor(QPalette::Text, QColor(0xFF, 0x00, 0x00));
    // ความต่าง: QPalette::Text เปลี่ยนสีตัวอักษรในกล่องเท่านั้น
    // ตัวอย่างตั้งสีตัวอักษรให้ WindowText ด้วย ลูกศรของแถบเลื่อนในกล่องจึงเป็นสีแดงด้วย
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    Text2->setPalette(red);

    // The chain visits Command1 before Command2, although Command2 stands further left.
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text2);
    setTabOrder(Text2, Command3);
    Text1->setFocus();
}

void TimesTableWindow::clearBoxes()
{
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
}

// แต่ละรอบเขียนข้อความทั้งกล่องใหม่ บรรทัดที่เขียนแล้วจึงยังแสดงอยู่
// เมื่อผลคูณของรอบหลังเกินขอบเขต
void TimesTableWindow::showTable()
{
    // Rows are appended below, so the box must start empty or a second click would add to the
    // earlier table.
    Text2->clear();
    // ตัวเลขที่เกินขอบเขตใน Text1 เป็น inf ผลคูณรอบแรกจึงเกินขอบเขตด้วย
    const double n = leadingNumber(Text1->text());
    for (int i = 1; i <= 12; ++i) {
        // Multiplied afresh from n each time and not summed up, so rounding errors do not build up
        // from row to row.
        const double product = n * i;
        // For 1e308 the first product is finite and its row is written; the second would be 2e308,
        // so the message opens and the loop ends with one row in place.
        if (!qIsFinite(product)) {
            showOverflow(this);
            return;
        }
        // setPlainText replaces everything, hence the old text in front. For 2.5 the third round
        // adds "2.5 x 3 => 7.5" and a line break, ready for the next row.
        Text2->setPlainText(Text2->toPlainText() + numberText(n) + " x " + QString::number(i) +
                            " => " + numberText(product) + "\n");
    }
}

// ปิดหน้าต่างนี้เท่านั้น
void TimesTableWindow::closeWindow()
{
    close();
}
