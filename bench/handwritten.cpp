/*
 * Builds a top-level window for a form name: the menu is put together here, and a request for
 * another name is handed to newTwin. The menu path makes an empty window, then adds buttons and a
 * label through small helpers that create a child, set it up and finish in place(), which names it
 * and sets its geometry. Those object names matter beyond this code, since the comparison with the
 * program's window pairs controls by them.
 */
#include "handwritten.h"

#include "twinregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Places and sizes below are the layout tables' twips, 15 to a pixel.
int px(int twips)
{
    // Adding 7 before the integer division rounds sizes of zero and up to the nearest pixel: 100
    // gives 107 / 15 = 7, 97 gives 104 / 15 = 6.
    return (twips + 7) / 15;
}

QWidget *window(const char *name, const char *title, int width, int height)
{
    QWidget *window = new QWidget;
    window->setObjectName(name);
    window->setWindowTitle(QString::fromUtf8(title));
    window->resize(px(width), px(height));
    return window;
}

// Returns the widget in its own type, so callers can pass the result straight on.
template <typename T>
T *place(T *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Sizes in points are taken at 96 dots per inch, as the layout tables mean
// them, whatever the screen's resolution.
void font(QWidget *widget, double points)
{
    QFont font = widget->font();
    // For example, 24 points become 32 pixels.
    font.setPixelSize(qRound(points * 96 / 72));
    widget->setFont(font);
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

// A centred label, opaque on the button face as the table's labels are.
QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
              int height)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(caption));
    label->setFocusPolicy(Qt::NoFocus);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    label->setPalette(palette);
    // A label doesn't fill its background by default, so without this the Window colour set above
    // wouldn't show.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
    // Captions and names are paired by index, so both tables must keep twelve entries in the same
    // order.
    for (int i = 0; i < 12; ++i) {
        const int left = i < 6 ? 840 : 3360;
        // Two columns of six: index 10 lands at 1680 + 600 * 4 = 4080, and the last button at
        // 4680, level with Command6.
        const int top = i < 6 ? 1680 + 600 * i : (i < 11 ? 1680 + 600 * (i - 6) : 4680);
        QPushButton *b = button(w, names[i], captions[i], left, top, 2415, 495);
        if (previous)
            QWidget::setTabOrder(previous, b);
        previous = b;
        first = first ? first : b;
    }
    font(label(w, "Label1", "ตัวอย่างโปรแกรม", 840, 600, 4935, 855), 24);
    first->setFocus();
    return w;
}

} // namespace

QWidget *buildByHand(const QString &name)
{
    return name == QLatin1String("Form_menu") ? menu() : newTwin(name);
}
