// หน้าต่างตัวหนาตัวเอียงจากปุ่มตัวเลือก form3 เขียนด้วย Qt ล้วน
//
// QRadioButton ที่อยู่ในหน้าต่างเดียวกันเป็นกลุ่มเดียวกันเอง (autoExclusive) เลือกปุ่มหนึ่ง
// อีกปุ่มหนึ่งก็หลุดจากการเลือก สล็อต showItalicChoice ของ Option2 ไม่ทำอะไรเองนอกจากเรียก
// สล็อต showChosenStyle ของ Option1 ซึ่งอ่านทั้งสองปุ่ม ส่วน Check1 และ Check2 ไม่ได้เชื่อม
// สัญญาณกับสล็อตใดเลย จึงกาได้แต่ไม่เปลี่ยนป้าย

#include "styleoptionswindow.h"

#include <QPainter>
#include <QStyle>

namespace {

// เล็กกว่านี้ตัวอักษรอ่านไม่ออก
constexpr int SmallestPixelSize = 9;

// ความต่าง: QLabel ตัดข้อความที่กว้างเกินป้ายออก ป้ายของตัวอย่างวาดข้อความด้วยขนาดที่ใหญ่ที่สุด
// ที่ข้อความทั้งบรรทัดอยู่ในป้าย คลาสนี้จึงย่อตัวอักษรลงทีละพิกเซลจนพอดีแล้ววาดข้อความเอง
// ส่วนฟอนต์ของป้ายยังเป็นขนาดที่ตั้งไว้
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Works on a copy of the font, so painting never changes the label's own font and the fit is
    // found afresh at each repaint. Text or style changes therefore need no extra call.
    void paintEvent(QPaintEvent *event) override
    {
        QFont drawn = font();
        // Only the width is tested. A font sized in points reports a pixel size of -1, which ends
        // the loop at once and leaves the drawing to QLabel.
        while (drawn.pixelSize() > SmallestPixelSize &&
               QFontMetrics(drawn).horizontalAdvance(text()) > contentsRect().width())
            drawn.setPixelSize(drawn.pixelSize() - 1);
        // An unchanged font means the text fits or cannot shrink, so the ordinary label painting
        // does.
        if (drawn == font()) {
            QLabel::paintEvent(event);
            return;
        }
        // The painter is opened only after the branch above, because QLabel::paintEvent opens its
        // own painter on the same widget.
        QPainter painter(this);
        // The base paintEvent is bypassed on this path, so the frame has to be drawn here.
        drawFrame(&painter);
        painter.setFont(drawn);
        // Passing the palette, enabled state and foreground role lets the style colour the text as
        // it would for a normal label.
        style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(), text(),
                              foregroundRole());
    }
};

// Gives back a modified copy; callers pass it to setFont on the same control.
QFont fontOf(const QWidget *control, int pixelSize, bool bold, bool italic)
{
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

StyleOptionsWindow::StyleOptionsWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form3");
    setWindowTitle("Form3");
    resize(410, 389);

    Label1 = new FittingLabel("ทดสอบการแสดงผล", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(64, 32, 265, 49);
    // This stays 32 pixels even when the text is painted smaller, so repeated style changes do not
    // shrink it step by step.
    Label1->setFont(fontOf(Label1, 32, false, false));
    // ความต่าง: QLabel วางข้อความกลางป้ายในแนวตั้ง ป้ายของตัวอย่างวางข้อความชิดขอบบน
    // จึงตั้งการจัดวางเป็น Qt::AlignTop
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // ความต่าง: QLabel โปร่งใส เห็นสีของหน้าต่างด้านหลัง ป้ายของตัวอย่างที่ไม่ได้ตั้งให้โปร่งใส
    // ระบายพื้นด้วยสีของปุ่ม จึงตั้งสี QPalette::Button เป็นสีพื้นของป้าย
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::Window, labelPalette.color(QPalette::Button));
    Label1->setPalette(labelPalette);
    // Needed for the Window colour above to be painted behind the text.
    Label1->setAutoFillBackground(true);

    Check1 = new QCheckBox("ตัวหนา", this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(64, 112, 113, 33);
    Check1->setFont(fontOf(Check1, 19, true, false));

    Check2 = new QCheckBox("ตัวเอียง", this);
    Check2->setObjectName("Check2");
    Check2->setGeometry(64, 168, 113, 33);
    Check2->setFont(fontOf(Check2, 19, false, true));

    // สองปุ่มนี้เป็นปุ่มตัวเลือกเพียงสองปุ่มของหน้าต่าง จึงไม่ต้องสร้าง QButtonGroup ให้
    Option1 = new QRadioButton("ตัวหนา", this);
    Option1->setObjectName("Option1");
    Option1->setGeometry(224, 112, 129, 33);
    Option1->setFont(fontOf(Option1, 19, true, false));
    // Neither option is checked at the start, which matches the plain font given to the label.
    connect(Option1, &QRadioButton::clicked, this, &StyleOptionsWindow::showChosenStyle);

    Option2 = new QRadioButton("ตัวเอียง", this);
    Option2->setObjectName("Option2");
    Option2->setGeometry(224, 176, 137, 33);
    Option2->setFont(fontOf(Option2, 19, false, true));
    connect(Option2, &QRadioButton::clicked, this, &StyleOptionsWindow::showItalicChoice);

    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Option1);
    setTabOrder(Option1, Option2);
    Check1->setFocus();
}

// เขียนทั้งตัวหนาและตัวเอียงจากสถานะของทั้งสองปุ่ม ไม่ว่าคลิกปุ่มใด
// ป้ายจึงแสดงแบบของปุ่มที่ถูกเลือกอยู่ปุ่มเดียวเสมอ
void StyleOptionsWindow::showChosenStyle()
{
    QFont font = Label1->font();
    // Both flags are written on each call. Going from Option1 to Option2 yields false here and
    // true below, so bold is removed as italic is added.
    font.setBold(Option1->isChecked());
    font.setItalic(Option2->isChecked());
    Label1->setFont(font);
}

void StyleOptionsWindow::showItalicChoice()
{
    // Exclusivity has already released Option1 by the time this click arrives, so the shared slot
    // reads the final state of both buttons.
    showChosenStyle();
}
