#include "handwritten.h"

#include "twinregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Places and sizes below are the layout tables' twips, 15 to a pixel.
int px(int twips)
{
    return (twips + 7) / 15;
}

QColor colour(quint32 value)
{
    const QPalette palette = QApplication::palette();
    switch (value) {
    case 0x80000005:
        return palette.color(QPalette::Base);
    case 0x8000000F:
        return palette.color(QPalette::Button);
    case 0x8000000D:
        return palette.color(QPalette::Highlight);
    case 0x80000014:
        return palette.color(QPalette::Light);
    case 0x80000018:
        return palette.color(QPalette::ToolTipBase);
    }
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QWidget *window(const char *name, const char *title, int width, int height, int left = -1,
                int top = -1)
{
    QWidget *window = new QWidget;
    window->setObjectName(name);
    window->setWindowTitle(QString::fromUtf8(title));
    if (left < 0)
        window->resize(px(width), px(height));
    else
        window->setGeometry(px(left), px(top), px(width), px(height));
    return window;
}

template <typename T>
T *place(T *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Sizes in points are taken at 96 dots per inch, as the layout tables mean
// them, whatever the screen's resolution.
void font(QWidget *widget, double points, bool bold = false, bool italic = false)
{
    QFont font = widget->font();
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(bold);
    font.setItalic(italic);
    widget->setFont(font);
}

void background(QWidget *widget, quint32 value, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour(value));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top,
                    int width, int height)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    // No button is a default (Enter) button.
    button->setAutoDefault(false);
    button->setDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [] {});
    return place(button, name, left, top, width, height);
}

QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
              int height, bool centred = false, bool border = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(caption));
    label->setFocusPolicy(Qt::NoFocus);
    // Labels are opaque, on the button face, unless made see-through.
    background(label, 0x8000000F);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (border)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return place(label, name, left, top, width, height);
}

QWidget *menu()
{
    QWidget *w = window("Form_menu", "Menu", 6285, 5865);
    static const char *const captions[] = {
        "1.  โปรแกรมเข้าสู่ระบบ",   "2. โปรแกรมแสดงชื่อในป้าย", "3. โปรแกรมออฟชั่น",
        "4.  โปรแกรมเช็คบ็อกซ์",    "5.  โปรแกรมคอมโบ+ลิสต์",  "6. โปรแกรมแสดงเวลา",
        "7. โปรแกรมแสดง Msgbox", "8.  โปรแกรมคำนวณเกรด",  "9.  โปรแกรมคิดเลข",
        "10.  โปรแกรมสูตรคูณ",     "11. โปรแกรมคำนวณภาษี",   "< ออกจากโปรแกรม >",
    };
    static const char *const names[] = {"Command1", "Command2",  "Command3",  "Command4",
                                        "Command5", "Command6",  "Command7",  "Command8",
                                        "Command9", "Command10", "Command11", "Command12"};
    QWidget *first = nullptr;
    QWidget *previous = nullptr;
    for (int i = 0; i < 12; ++i) {
        const int left = i < 6 ? 840 : 3360;
        const int top = i < 6 ? 1680 + 600 * i : (i < 11 ? 1680 + 600 * (i - 6) : 4680);
        QPushButton *b = button(w, names[i], captions[i], left, top, 2415, 495);
        if (previous)
            QWidget::setTabOrder(previous, b);
        previous = b;
        first = first ? first : b;
    }
    font(label(w, "Label1", "ตัวอย่างโปรแกรม", 840, 600, 4935, 855, true), 24);
    first->setFocus();
    return w;
}

} // namespace

QWidget *buildByHand(const QString &name)
{
    return name == QLatin1String("Form_menu") ? menu() : newTwin(name);
}
