// หน้าต่างแสดงชื่อ form2 เขียนด้วย Qt ล้วน
//
// ปุ่มที่มีรูปภาพเป็น QToolButton รูปภาพมาจาก QPixmap และ QIcon ส่วนสีของหน้าต่าง ป้าย
// และปุ่มมาจาก QPalette: สีของระบบแต่ละสีคือสีของบทบาทหนึ่งใน palette ของโปรแกรม
// เช่น QPalette::Light และ QPalette::ToolTipBase

#include "greetingwindow.h"

#include <QBitmap>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// ความต่าง: QToolButton วางข้อความในที่ที่รูปภาพเหลือไว้และตัดข้อความที่เกินออก สระและวรรณยุกต์
// ของภาษาไทยจึงขาดเมื่อรูปภาพเกือบเต็มปุ่ม ปุ่มรูปภาพของตัวอย่างวาดรูปภาพกลางที่เหนือข้อความ
// และวาดข้อความชิดขอบล่างของปุ่ม คลาสนี้จึงวาดปุ่มที่มีข้อความเองแบบเดียวกัน
class PictureButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // Painting goes in three layers: the style's empty button, the picture centred in the space
    // above the caption, and the caption along the bottom edge. Shifting the face rectangle moves
    // the picture and caption together while the button is pressed.
    void paintEvent(QPaintEvent *) override
    {
        // พื้นและกรอบของปุ่มตามสไตล์ โดยยังไม่มีรูปภาพและข้อความ
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The caption is saved before the option is emptied, because it is still needed to reserve
        // its line and to draw it last.
        const QString caption = option.text;
        option.text.clear();
        option.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        // หน้าปุ่มอยู่ในกรอบ และเลื่อนลงเล็กน้อยขณะที่ปุ่มถูกกด
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        QRect face = rect().adjusted(frame, frame, -frame, -frame);
        if (option.state & (QStyle::State_Sunken | QStyle::State_On))
            face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        // One text line is taken off the bottom only when there is a caption. With a 2 pixel frame
        // the 121 by 113 button has a face 109 high, and a 15 pixel line would leave 94 for the
        // picture.
        QRect pictureRoom = face;
        if (!caption.isEmpty())
            pictureRoom.setBottom(face.bottom() - fontMetrics().height());

        const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio(),
                                             isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawItemPixmap(pictureRoom, Qt::AlignCenter, pixmap);
        // TextDontClip lets Thai marks reach outside the face rectangle without being cut. The
        // caption is drawn after the picture, so it stays on top where the two meet.
        painter.drawItemText(face, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, palette(),
                             isEnabled(), caption, QPalette::ButtonText);
    }
};

// เล็กกว่านี้ตัวอักษรอ่านไม่ออก
constexpr int SmallestPixelSize = 9;

// ความต่าง: QLabel ตัดข้อความที่ยาวเกินป้ายออก ป้ายของตัวอย่างวาดข้อความด้วยขนาดที่ใหญ่ที่สุด
// ที่ข้อความทั้งหมดอยู่ในป้าย คลาสนี้จึงย่อตัวอักษรลงทีละพิกเซลจนพอดีแล้ววาดข้อความเอง
// ส่วนฟอนต์ของป้ายยังเป็นขนาดที่ตั้งไว้
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The same flags serve measuring and drawing, so the text wraps in the drawing just as it
        // did when it was measured.
        const int flags = alignment() | (wordWrap() ? Qt::TextWordWrap : 0);
        QFont drawn = font();
        // From the 24 pixels set on both labels the size drops one at a time until the text fits
        // or reaches the smallest size, where it is drawn even if it is still too large.
        while (drawn.pixelSize() > SmallestPixelSize && !fits(drawn, flags))
            drawn.setPixelSize(drawn.pixelSize() - 1);
        // An unchanged font means the text needed no shrinking, so QLabel paints it. A font set in
        // points also lands here, since its pixelSize is -1 and the loop never runs.
        if (drawn == font()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // The base paintEvent does not run on this path, so the frame must be drawn here. The
        // background is already filled by Qt before paintEvent.
        drawFrame(&painter);
        painter.setFont(drawn);
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
    }

private:
    // ป้ายที่ตัดคำมีที่ให้หลายบรรทัด ข้อความจึงต้องพอดีทั้งกว้างและสูง
    bool fits(const QFont &font, int flags) const
    {
        const QRect room = contentsRect();
        // With wrapping, the text is broken at the width of the room, so extra length shows up as
        // height; the width still matters for a word too long to break. In the 289 by 81 Label2,
        // three lines of 30 pixels need 90, so the font shrinks.
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text());
        return needed.width() <= room.width() && (!wordWrap() || needed.height() <= room.height());
    }
};

} // namespace

GreetingWindow::GreetingWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form2");
    setWindowTitle("แสดงชื่อ");
    setGeometry(280, 258, 448, 427);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Light));
    setPalette(windowPalette);

    Label1 = new FittingLabel("กรอกชื่อ - นามสกุล", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(136, 16, 193, 49);
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont labelFont = Label1->font();
    labelFont.setPixelSize(24);
    Label1->setFont(labelFont);
    QPalette label1Palette = Label1->palette();
    label1Palette.setColor(QPalette::Window, label1Palette.color(QPalette::ToolTipBase));
    Label1->setPalette(label1Palette);
    Label1->setAutoFillBackground(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(144, 80, 177, 41);
    QFont textFont = Text1->font();
    textFont.setPixelSize(19);
    Text1->setFont(textFont);
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Text, textPalette.color(QPalette::Highlight));
    Text1->setPalette(textPalette);
    Label1->setBuddy(Text1);

    // ปุ่มรูปดินสอไม่มีข้อความ ชื่อของปุ่มสำหรับโปรแกรมอ่านหน้าจอจึงตั้งไว้เอง
    const QPixmap pencil(":/images/pencil.png");
    Command1 = new QToolButton(this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(104, 144, 121, 113);
    Command1->setIcon(QIcon(pencil));
    Command1->setIconSize(pencil.size());
    Command1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Command1->setAccessibleName("แสดงคำทักทาย");
    QPalette pencilPalette = Command1->palette();
    // Auto fill paints the button's background role, so the Button colour is what has to change
    // for the area behind the pencil to take the text box colour.
    pencilPalette.setColor(QPalette::Button, pencilPalette.color(QPalette::Base));
    Command1->setPalette(pencilPalette);
    Command1->setAutoFillBackground(true);

    // ความต่าง: QPixmap วาดสีเทา 0xC0C0C0 ของรูปภาพตามที่เป็น แถวของปุ่มในตัวอย่างให้สีเทานั้น
    // โปร่งใส จึงสร้างหน้ากากจากสีนั้นด้วย createMaskFromColor
    QPixmap piechart(":/images/piechart.png");
    // Only pixels of exactly this grey become transparent. The mask must be set before the QIcon
    // and its size are taken from the pixmap below.
    piechart.setMask(piechart.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
    Command2 = new PictureButton(this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(240, 144, 121, 113);
    Command2->setText("เริ่มใหม่");
    Command2->setIcon(QIcon(piechart));
    Command2->setIconSize(piechart.size());
    Command2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // ความต่าง: QToolButton รับโฟกัสจากปุ่ม Tab เท่านั้น ปุ่มรูปภาพของตัวอย่างรับโฟกัสเมื่อคลิก
    // ด้วย เหมือนปุ่มที่มีแต่ข้อความ จึงตั้ง Qt::StrongFocus
    Command1->setFocusPolicy(Qt::StrongFocus);
    Command2->setFocusPolicy(Qt::StrongFocus);
    connect(Command1, &QToolButton::clicked, this, &GreetingWindow::showGreeting);
    connect(Command2, &QToolButton::clicked, this, &GreetingWindow::startAgain);

    // This initial text stays on display until the first greeting or the first reset.
    Label2 = new FittingLabel("Label2", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(80, 312, 289, 81);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    // ข้อความที่ตั้งให้ป้ายแสดงตามตัวอักษร ไม่ถูกอ่านเป็น HTML
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(labelFont);
    // ความต่าง: QLabel โปร่งใส เห็นสีของหน้าต่างด้านหลัง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // ระบายพื้นด้วยสีของปุ่ม จึงตั้งสี QPalette::Button เป็นสีพื้นของป้าย
    QPalette label2Palette = Label2->palette();
    label2Palette.setColor(QPalette::Window, label2Palette.color(QPalette::Button));
    label2Palette.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(label2Palette);
    Label2->setAutoFillBackground(true);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();
}

// setText เขียนทับข้อความเดิมของป้าย ไม่ได้ต่อท้าย
void GreetingWindow::showGreeting()
{
    // An empty box gives the greeting without a name. Text1 has no length limit set here, so
    // Label2 relies on wrapping and shrinking to hold a long name.
    Label2->setText("สวัสดีครับ คุณ" + Text1->text());
}

void GreetingWindow::startAgain()
{
    // The label ends up blank and does not return to its initial text. Focus is not moved, so it
    // stays on the button after a click.
    Label2->clear();
    Text1->clear();
}
