// หน้าต่างคำนวณเกรด form8 เขียนด้วย Qt ล้วน
//
// ตัวกรองเหตุการณ์ (eventFilter) ของหน้าต่างเห็นทุกปุ่มที่กดและทุกข้อความจาก input method
// ในกล่องข้อความ Text1 ก่อนกล่อง ตัวเลข จุด Backspace และ Enter ผ่านได้ ตัวอื่นถูกทิ้ง
// และป้าย Label3 แสดง "กรุณากรอกตัวเลข"
// ปุ่ม "คิดเกรด" แปลงข้อความเป็นตัวเลขด้วย QString::toDouble แล้วเลือกเกรดตามช่วงคะแนน
// รูปทรง Shape1 เป็นคลาสเล็ก ๆ ที่วาดตัวเองด้วย QPainter

#include "gradewindow.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QtMath>

namespace {

// สี่เหลี่ยมมุมมน เติมสีแถบของส่วนที่เลือก (QPalette::Highlight) มีเส้นขอบกว้าง 1 พิกเซล
class RoundedRectangle : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(palette().color(QPalette::Highlight));
        // เส้นขอบอยู่ด้านในรูปทรง: เส้นกว้าง 1 พิกเซลวางห่างขอบครึ่งพิกเซล
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // For the 297 by 73 widget the outline is 296 by 72, so the corner radius is 72 / 4 = 18
        // pixels.
        const qreal radius = qMin(outline.width(), outline.height()) / 4;
        painter.drawRoundedRect(outline, radius, radius);
    }
};

// ป้ายที่แสดงข้อความครบทุกตัวอักษร: ข้อความที่กว้างกว่าป้ายวาดด้วยตัวอักษรที่เล็กลงจนพอดี
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Text is measured as a single line and only its width is compared with the room inside the
    // frame. Text that fits is left to QLabel; the rest takes the drawing path below.
    void paintEvent(QPaintEvent *event) override
    {
        const int room = contentsRect().width();
        QFont smaller = font();
        if (QFontMetricsF(smaller).horizontalAdvance(text()) <= room) {
            QLabel::paintEvent(event);
            return;
        }
        // A 24 pixel font tries 23, then 22, and so on, and the loop stops at 9 pixels even if the
        // text is still too wide. The label's font must be set in pixels, because pixelSize
        // returns -1 for a font set in points.
        do
            smaller.setPixelSize(smaller.pixelSize() - 1);
        while (smaller.pixelSize() > 9 && QFontMetricsF(smaller).horizontalAdvance(text()) > room);

        QPainter painter(this);
        // QLabel's own paintEvent is skipped on this path, so the frame has to be drawn here or it
        // would vanish when the text shrinks.
        drawFrame(&painter);
        // ป้ายที่มีกรอบเว้นที่จากขอบบนครึ่งความกว้างของตัว x เหมือนที่ QLabel เว้น
        QRect area = contentsRect();
        if (frameWidth() > 0)
            area.setTop(area.top() + fontMetrics().horizontalAdvance(u'x') / 2);
        painter.setFont(smaller);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, alignment(), text());
    }
};

// ฟอนต์ของโปรแกรมที่ขนาดนี้เป็นพิกเซล: พอยต์คูณ 96 หารด้วย 72 เช่น 12 พอยต์เป็น 16 พิกเซล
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

// ทุกช่วงเทียบด้วยมากกว่าจากช่วงบนลงมา คะแนน 0 จึงไม่ได้เกรด
QString gradeFor(int score)
{
    // Each test relies on the ones above having failed, so the order must stay from high to low. A
    // score of 79 fails > 79 and passes > 69, which gives B, while 80 gives A.
    if (score > 100)
        return "กรุณากรอกคะแนน 0 -100 ";
    if (score > 79)
        return "Grade = A";
    if (score > 69)
        return "Grade = B";
    if (score > 59)
        return "Grade = C";
    if (score > 49)
        return "Grade = D";
    if (score > 0)
        return "Grade = E";
    return "กรุณากรอกคะแนนใหม่ !! ";
}

// The control characters are listed because Backspace and Enter arrive as key text. Only the ASCII
// digits match, so Thai digits are refused, as are the minus sign and the letter e.
bool isScoreCharacter(QChar typed)
{
    return (typed >= u'0' && typed <= u'9') || typed == u'\b' || typed == u'\n' || typed == u'\r' ||
           typed == u'.';
}

// ตัวอักษรของข้อความที่ผ่านตัวกรอง ตามลำดับเดิม
QString scoreCharactersOf(const QString &typed)
{
    QString kept;
    // Empty input gives an empty result. eventFilter compares the result with the input, so
    // equality there means that nothing was dropped.
    for (const QChar c : typed)
        if (isScoreCharacter(c))
            kept += c;
    return kept;
}

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, "เกิดข้อผิดพลาด", text, QMessageBox::Ok, parent);
    // ความต่าง: QMessageBox เขียนปุ่มว่า OK ตัวอย่างแปลข้อความของ Qt เป็นภาษาไทย
    // จึงตั้งข้อความของปุ่มเป็น "ตกลง" เอง
    box.button(QMessageBox::Ok)->setText("ตกลง");
    // exec returns only after the box is closed. This path leaves Label3 and Text1 as they were,
    // so the entry can be corrected in place.
    box.exec();
}

} // namespace

// The child widgets get this window as their parent, so Qt deletes them with it and the class
// needs no destructor for them.
GradeWindow::GradeWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form8");
    setWindowTitle("โปรแกรมคิดเกรด");
    setGeometry(131, 145, 500, 410);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    setPalette(windowPalette);

    // สร้างก่อนป้าย Label4 รูปทรงจึงอยู่ใต้ป้าย: Qt วาดตัวควบคุมที่สร้างทีหลังทับตัวที่สร้างก่อน
    Shape1 = new RoundedRectangle(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(112, 8, 297, 73);

    Label4 = new QLabel("โปรแกรคำนวณเกรด", this);
    Label4->setObjectName("Label4");
    Label4->setGeometry(136, 24, 313, 57);
    // ความต่าง: QLabel วางข้อความไว้กลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้ง Qt::AlignTop เองทุกป้าย
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setFont(pixelFont(32));
    Label4->setPalette(labelColours(Qt::white));

    Label1 = new QLabel("กรอกคะแนน", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(136, 104, 113, 33);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(pixelFont(19));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(264, 96, 105, 41);
    Text1->setFont(pixelFont(19));
    Text1->setMaxLength(3);
    // ความต่าง: ตัวตรวจสอบ (QValidator) ตรวจข้อความทั้งกล่อง ข้อความที่วางลงในกล่องก็ถูกตรวจด้วย
    // ตัวกรองของตัวอย่างดูเฉพาะตัวอักษรที่พิมพ์ และเขียนคำเตือนลงในป้าย Label3
    // จึงใช้ตัวกรองเหตุการณ์ของหน้าต่างแทน
    Text1->installEventFilter(this);
    Label1->setBuddy(Text1);

    Command1 = new QPushButton("คิดเกรด", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(152, 168, 81, 49);
    Command1->setFont(pixelFont(16, true));
    // ไม่มีปุ่มใดเป็นปุ่มที่ Enter กด
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &GradeWindow::computeGrade);

    Command2 = new QPushButton("เริ่มใหม่", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(240, 168, 89, 49);
    Command2->setFont(pixelFont(16, true));
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &GradeWindow::startAgain);

    Command3 = new QPushButton("ออก", this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(336, 168, 73, 49);
    Command3->setFont(pixelFont(16, true));
    Command3->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, &GradeWindow::closeWindow);

    // ความต่าง: QLabel ตัดข้อความที่กว้างกว่าป้ายทิ้ง ป้ายของตัวอย่างย่อตัวอักษรลงจนข้อความพอดี
    // ป้าย Label2 ("::" ตัวท้ายล้นป้าย) และ Label3 ("กรุณากรอกคะแนน 0 -100 ") จึงเป็น FittingLabel
    Label2 = new FittingLabel("คุณได้เกรด :: ", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(40, 264, 105, 41);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(pixelFont(19));

    Label3 = new FittingLabel(this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(152, 248, 281, 49);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label3->setFont(pixelFont(24));
    // ความต่าง: QLabel โปร่งใส เห็นพื้นของหน้าต่าง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // เติมพื้นด้วยสีของปุ่ม จึงตั้งสีพื้นและ setAutoFillBackground เอง
    Label3->setPalette(labelColours(Qt::red, palette().color(QPalette::Button)));
    Label3->setAutoFillBackground(true);

    // Each call places its second widget right after its first, so the calls must follow the
    // chain: Text1, Command2, Command3, Command1. The grade button comes last although it stands
    // leftmost.
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);
    Text1->setFocus();
}

// ตัวกรองตัดสินทีละตัวอักษร จุดจึงพิมพ์ได้หลายตัว และการแปลงจะแจ้งข้อผิดพลาดเมื่อคิดเกรด
bool GradeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab ย้ายโฟกัสและ Delete ลบตัวอักษร แม้แป้นพิมพ์จะส่งตัวอักษรควบคุมมากับปุ่มเหล่านี้
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->key() == Qt::Key_Delete)
            return false;
        // ปุ่มที่ไม่ได้พิมพ์ตัวอักษร เช่น ลูกศร ไม่มีตัวอักษรให้ทิ้ง จึงผ่านไปเช่นกัน
        if (scoreCharactersOf(key->text()) == key->text())
            return false;
        refuseTyping();
        // Returning true consumes the key press, so the box never receives the character.
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        // input method ของภาษาไทยส่งข้อความมาทั้งก้อน: ตัวอักษรที่ผ่านได้ยังเข้าไปในกล่อง
        auto *input = static_cast<QInputMethodEvent *>(event);
        // For a committed 5ก only the 5 is kept, and the warning still appears because something
        // was dropped.
        const QString kept = scoreCharactersOf(input->commitString());
        if (kept != input->commitString()) {
            refuseTyping();
            // The replacement range is passed on because setCommitString would otherwise set it to
            // its defaults of 0. The event is edited in place, and the box then handles it since
            // the filter returns false.
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
    }
    return false;
}

// Label3 also shows the grade, so a refused character replaces a grade on display, while the text
// already in the box stays.
void GradeWindow::refuseTyping()
{
    Label3->setText("กรุณากรอกตัวเลข");
    Text1->setFocus();
}

void GradeWindow::computeGrade()
{
    const QString score = Text1->text();
    if (score.isEmpty()) {
        Label3->setText("กรุณากรอกตัวเลข ");
        Text1->setFocus();
        return;
    }
    bool ok = false;
    const double value = score.toDouble(&ok);
    // ความต่าง: toDouble คืนค่า 0 เมื่อข้อความไม่ใช่ตัวเลข เช่น จุดตัวเดียว และอ่าน inf กับ nan
    // เป็นตัวเลขได้ ตัวอย่างแจ้งข้อผิดพลาดในกล่องแจ้งข้อความทุกกรณีนี้ จึงตรวจ ok และ qIsFinite เอง
    if (!ok || !qIsFinite(value)) {
        // This return must come before the range test: a NaN compares false with both limits and
        // would otherwise reach the cast to int.
        showError(this, "ข้อความที่กรอกไม่ใช่ตัวเลข");
        return;
    }
    // ความต่าง: qRound ปัดครึ่งออกจากศูนย์ 0.5 จึงเป็น 1 ตัวอย่างปัดครึ่งไปหาเลขคู่ 0.5 เป็น 0
    // และ 1.5 เป็น 2 จึงปัดด้วย std::nearbyint ของ C++ (มากับ <QtMath>) ซึ่งปัดแบบเดียวกัน
    const double rounded = std::nearbyint(value);
    // ความต่าง: double รับตัวเลขได้แทบทุกขนาด ตัวอย่างแปลงคะแนนเป็นจำนวนเต็ม 16 บิต
    // และแจ้งข้อผิดพลาดเมื่อเกินช่วงนั้น เช่น 9e9 ที่วางลงในกล่อง จึงตรวจช่วงเอง
    if (rounded < -32768 || rounded > 32767) {
        // A pasted 9e4 is 90000 and stops here, while 3e4 is 30000, passes, and gets the over-100
        // message from gradeFor.
        showError(this, "ตัวเลขที่กรอกเกินขอบเขตที่รับได้ (-32768 ถึง 32767)");
        return;
    }
    // The value is whole and in range by now, so the cast loses nothing. An entry of .5 has become
    // 0 and gets the request for a new score, while 1.5 has become 2 and gives E.
    Label3->setText(gradeFor(int(rounded)));
}

void GradeWindow::startAgain()
{
    Text1->clear();
    Label3->setText(" ");
    Text1->setFocus();
}

// ปุ่ม "ออก" ปิดเฉพาะหน้าต่างนี้ หน้าต่างอื่นที่เปิดอยู่ยังทำงานต่อ
void GradeWindow::closeWindow()
{
    // close hides the window. It deletes the object only when WA_DeleteOnClose is set, which this
    // class does not do.
    close();
}
