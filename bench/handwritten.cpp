/*
 * Builds each of the twelve sample windows directly from Qt widgets, as the yardstick the
 * benchmark times and weighs the program's own windows against. buildByHand() looks a form's name
 * up in a table and runs that form's function, which makes a parentless window, fills it through
 * the small helpers and returns it hidden. The helpers take positions in twips, font sizes in
 * points and colours as packed numbers, and convert them on the way in. Signal handlers are
 * connected but empty, so a window built here looks and takes input but computes nothing. The
 * order in which a form creates its controls matters, because it is also their stacking order.
 */
#include "handwritten.h"

#include "handshape.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

namespace {

// Places and sizes below are the layout tables' twips, 15 to a pixel.
int px(int twips)
{
    // Adding 7 before the integer division rounds to the nearest pixel: 22 twips give 29 / 15 = 1,
    // 23 give 30 / 15 = 2. This holds for values from zero up; -1 would give 0, so window() tests
    // for its "no position" mark before converting.
    return (twips + 7) / 15;
}

// Turns a packed colour number into a QColor. The five listed values stand for roles of the
// application's palette, read at the moment of the call, so a window already built keeps the
// colours it was given.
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
    // Red is in the lowest byte, not the highest: 0x000040C0 gives red 192, green 64, blue 0, and
    // 0x00FF0000 is pure blue. The top byte is ignored, so a palette number without a case above
    // would come out as an ordinary colour.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// A window with a background picture at its natural size, top-left.
class PictureWindow : public QWidget
{
public:
    // The picture is loaded here, once per window, so its loading counts towards building the
    // window and not towards each paint.
    explicit PictureWindow(const char *picture) : m_picture(QString::fromUtf8(picture)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Qt has already filled the window with its background colour, which stays visible
        // wherever the picture is transparent or does not reach. The child controls paint
        // afterwards, on top of it.
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// Makes the top-level window, hidden and without a parent, so whoever receives it must delete it
// or have it deleted on close. A form that needs a painted background passes the picture's
// resource path.
QWidget *window(const char *name, const char *title, int width, int height, int left = -1,
                int top = -1, const char *picture = nullptr)
{
    QWidget *window = picture ? new PictureWindow(picture) : new QWidget;
    window->setObjectName(name);
    window->setWindowTitle(QString::fromUtf8(title));
    // A negative left means that the form has no position of its own: only the size is set and the
    // window system chooses the place. The value of top is then not looked at.
    if (left < 0)
        window->resize(px(width), px(height));
    else
        window->setGeometry(px(left), px(top), px(width), px(height));
    return window;
}

// Names and positions a control, and returns it with its own type so that creation and placing fit
// in one expression. The coordinates are relative to the control's parent, which is not always the
// window: see Label4 in form9.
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
    // In pixels, 14.25 points become 14.25 * 96 / 72 = 19, and 9.75 become 13. Setting a point
    // size instead would let the screen's resolution change the result.
    font.setPixelSize(qRound(points * 96 / 72));
    // Bold and italic are set even when false, which keeps a control from inheriting them from its
    // parent's font.
    font.setBold(bold);
    font.setItalic(italic);
    widget->setFont(font);
}

// Changes one palette role and turns on filling. The role must be the one the control paints its
// surface with: Window for windows, labels and the group box, Button for a tool button. Children
// inherit a window's colour unless they set that role themselves, as label() does.
void background(QWidget *widget, quint32 value, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour(value));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Both roles are set because labels draw their text with WindowText and edit boxes with Text, so
// one helper serves either kind. It starts from the widget's current palette, so it can come
// before or after background().
void textColour(QWidget *widget, quint32 value)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour(value));
    palette.setColor(QPalette::Text, colour(value));
    widget->setPalette(palette);
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top,
                    int width, int height)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    // No button is a default (Enter) button.
    button->setAutoDefault(false);
    button->setDefault(false);
    // The click has a receiver that does nothing. With the parent as context, the connection ends
    // when the parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, [] {});
    return place(button, name, left, top, width, height);
}

QToolButton *pictureButton(QWidget *parent, const char *name, const char *caption,
                           const QPixmap &picture, int left, int top, int width, int height)
{
    auto *button = new QToolButton(parent);
    button->setText(QString::fromUtf8(caption));
    button->setIcon(QIcon(picture));
    // Shows the picture at its natural size; otherwise the style's icon size would scale a larger
    // picture down.
    button->setIconSize(picture.size());
    // With an empty caption the button keeps no room for a line of text and centres the picture
    // alone, as for Command1 in form2.
    button->setToolButtonStyle(button->text().isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextUnderIcon);
    // By default a tool button takes the focus from the Tab key but not from a click, unlike a
    // push button.
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QToolButton::clicked, parent, [] {});
    return place(button, name, left, top, width, height);
}

QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
              int height, bool centred = false, bool border = false)
{
    auto *label = new QLabel(parent);
    // Set before the text, so that a caption containing angle brackets is never taken for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(caption));
    label->setFocusPolicy(Qt::NoFocus);
    // Labels are opaque, on the button face, unless made see-through.
    background(label, 0x8000000F);
    // Only centred labels move to the top edge; the others keep Qt's default, left-aligned and
    // vertically centred.
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (border)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return place(label, name, left, top, width, height);
}

// Works only after label(), which turns the filling on; a later call to background() would turn it
// on again. The label's palette is left alone.
template <typename T>
T *seeThrough(T *label)
{
    label->setAutoFillBackground(false);
    return label;
}

// Only labels with room for a second line wrap their caption.
QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

QLineEdit *lineEdit(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return place(new QLineEdit(parent), name, left, top, width, height);
}

QPlainTextEdit *textArea(QWidget *parent, const char *name, int left, int top, int width,
                         int height)
{
    auto *area = new QPlainTextEdit(parent);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setTabChangesFocus(true);
    area->setReadOnly(true);
    // Must follow setReadOnly(), which resets these flags to selection by mouse alone. The
    // keyboard flag lets the reader move through the text and select it with the keys, while
    // editing stays off.
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return place(area, name, left, top, width, height);
}

// Serves check boxes and radio buttons alike. Radio buttons with the same parent exclude one
// another without a button group, so Option1 and Option2 in form3 form a pair while the check
// boxes stay independent.
template <typename T>
T *checkable(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
             int height)
{
    auto *box = new T(QString::fromUtf8(caption), parent);
    QObject::connect(box, &T::clicked, parent, [] {});
    return place(box, name, left, top, width, height);
}

// Adds a running 700 ms timer owned by the window, which stops it by deleting it. It ticks from
// the moment the window is built, shown or not. A precise timer is needed because Qt's default
// coarse type may stray by 5 percent, here 35 ms.
void clock(QWidget *window, const char *name)
{
    auto *timer = new QTimer(window);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(700);
    QObject::connect(timer, &QTimer::timeout, window, [] {});
    timer->start();
}

// Chains neighbours in the list, so {a, b, c} links a to b and b to c, then gives the first one
// the focus. The list must not be empty, since its first element is used unconditionally, and all
// its widgets must already be in the same window.
void tabOrder(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    (*order.begin())->setFocus();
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
    // Runs parallel to the captions: entry i of both arrays belongs to the same button, and the
    // loop below counts on twelve in each.
    static const char *const names[] = {"Command1", "Command2",  "Command3",  "Command4",
                                        "Command5", "Command6",  "Command7",  "Command8",
                                        "Command9", "Command10", "Command11", "Command12"};
    QWidget *first = nullptr;
    QWidget *previous = nullptr;
    for (int i = 0; i < 12; ++i) {
        const int left = i < 6 ? 840 : 3360;
        // Two columns of six rows, 600 twips apart. Button 6 starts the second column at 1680 and
        // button 10 stands at 1680 + 600 * 4 = 4080; the last one's 4680 is level with the bottom
        // row on the left, 1680 + 600 * 5.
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

QWidget *form1()
{
    QWidget *w = window("form1", "เข้าสู่ระบบ", 4680, 3090);
    // Later children lie on top of earlier ones, and here it shows: Label2 ends at 2175 twips
    // while Text2 begins at 2040, so the opaque label covers the box's first 9 pixels. Reordering
    // these lines changes the picture; the Tab order is set separately below.
    QPushButton *command1 = button(w, "Command1", "เข้าสู่ระบบ", 1680, 2040, 1575, 615);
    QLineEdit *text2 = lineEdit(w, "Text2", 2040, 1200, 2055, 495);
    QLineEdit *text1 = lineEdit(w, "Text1", 2040, 480, 2055, 375);
    wrapped(label(w, "Label2", "กรอกนามสกุล", 480, 1200, 1695, 495));
    wrapped(label(w, "Label1", "กรุณากรอกชื่อ", 480, 480, 1575, 495));
    tabOrder({text1, text2, command1});
    return w;
}

QWidget *form2()
{
    QWidget *w = window("form2", "แสดงชื่อ", 6720, 6405, 4200, 3870);
    background(w, 0x80000014);
    QPixmap piechart(QStringLiteral(":/pictures/piechart.png"));
    // The picture's grey is drawn transparent.
    piechart.setMask(piechart.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
    // The icon takes its own copy of the picture, so the mask has to be in place before this call.
    QToolButton *command2 =
        pictureButton(w, "Command2", "เริ่มใหม่", piechart, 3600, 2160, 1815, 1695);
    QToolButton *command1 =
        pictureButton(w, "Command1", "", QPixmap(":/pictures/pencil.png"), 1560, 2160, 1815, 1695);
    // This button has no caption, so this name is what a screen reader can announce.
    command1->setAccessibleName(QString::fromUtf8("แสดงคำทักทาย"));
    background(command1, 0x80000005, QPalette::Button);
    QLineEdit *text1 = lineEdit(w, "Text1", 2160, 1200, 2655, 615);
    font(text1, 14.25);
    textColour(text1, 0x8000000D);
    QLabel *label2 = wrapped(label(w, "Label2", "Label2", 1200, 4680, 4335, 1215, true));
    font(label2, 18);
    textColour(label2, 0x000000FF);
    QLabel *label1 = label(w, "Label1", "กรอกชื่อ - นามสกุล", 2040, 240, 2895, 735);
    font(label1, 18);
    background(label1, 0x80000018);
    tabOrder({text1, command1, command2});
    return w;
}

QWidget *form3()
{
    QWidget *w = window("form3", "Form3", 6150, 5835);
    auto *option2 = checkable<QRadioButton>(w, "Option2", "ตัวเอียง", 3360, 2640, 2055, 495);
    font(option2, 14.25, false, true);
    auto *option1 = checkable<QRadioButton>(w, "Option1", "ตัวหนา", 3360, 1680, 1935, 495);
    font(option1, 14.25, true);
    auto *check2 = checkable<QCheckBox>(w, "Check2", "ตัวเอียง", 960, 2520, 1695, 495);
    font(check2, 14.25, false, true);
    auto *check1 = checkable<QCheckBox>(w, "Check1", "ตัวหนา", 960, 1680, 1695, 495);
    font(check1, 14.25, true);
    font(label(w, "Label1", "ทดสอบการแสดงผล", 960, 480, 3975, 735, true), 24);
    tabOrder({check1, check2, option1, option2});
    return w;
}

QWidget *form4()
{
    QWidget *w = window("form4", "Form4", 6945, 6450);
    auto *check2 = checkable<QCheckBox>(w, "Check2", "ตัวเอียง", 2040, 3000, 2895, 375);
    font(check2, 14.25, false, true);
    auto *check1 = checkable<QCheckBox>(w, "Check1", "ตัวหนา", 2040, 2160, 2655, 495);
    font(check1, 14.25, true);
    QLabel *label1 = wrapped(label(w, "Label1", "ตัวอย่างการแสดงผล", 1200, 480, 4455, 855, true));
    font(label1, 14.25);
    textColour(label1, 0x000000FF);
    tabOrder({check1, check2});
    return w;
}

QWidget *form5()
{
    QWidget *w = window("form5", "Form5", 6480, 6240);
    auto *combo1 = place(new QComboBox(w), "Combo1", 720, 3360, 2415, 480);
    // Comes first because it creates the inner line edit, which the completer and the disconnect
    // below need.
    combo1->setEditable(true);
    combo1->setInsertPolicy(QComboBox::NoInsert);
    combo1->setCompleter(nullptr);
    // A typed text that matches an entry is not a pick from the list.
    QObject::disconnect(combo1->lineEdit(), &QLineEdit::editingFinished, combo1, nullptr);
    font(combo1, 14.25);
    QObject::connect(combo1, &QComboBox::activated, w, [] {});
    auto *list1 = place(new QListWidget(w), "List1", 600, 480, 2655, 1860);
    list1->addItems({"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "อาทิตย์"});
    font(list1, 14.25);
    QObject::connect(list1, &QListWidget::itemSelectionChanged, w, [] {});
    font(label(w, "Label2", "", 3720, 3240, 2055, 615, true, true), 14.25);
    font(wrapped(label(w, "Label1", "", 3720, 480, 2175, 735, true, true)), 14.25);
    tabOrder({list1, combo1});
    // What the window's constructor does; the prompt stays in the box.
    for (const char *month : {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน"})
        combo1->addItem(QString::fromUtf8(month));
    // Adding the first month to the empty box made it the current entry. Clearing the choice also
    // clears the edit text, so the prompt has to be written after this.
    combo1->setCurrentIndex(-1);
    combo1->setEditText(QString::fromUtf8("กรุณาเลือก"));
    return w;
}

QWidget *form6()
{
    QWidget *w = window("form6", "Form6", 5205, 3345, 5670, 3330, ":/pictures/clipboard.png");
    background(w, 0x00C0E0FF);
    clock(w, "Timer1");
    QLabel *label2 = label(w, "Label2", "", 1800, 1560, 3015, 855, true, true);
    font(label2, 24, true);
    // Replaces the button-face colour that label() gave it; the last call for a role wins.
    background(label2, 0x80000005);
    textColour(label2, 0x00FF0000);
    QLabel *label1 = seeThrough(label(w, "Label1", "ขณะนี้เวลา ::", 2160, 720, 2175, 735, true));
    font(label1, 18);
    textColour(label1, 0x000040C0);
    return w;
}

QWidget *form7()
{
    QWidget *w = window("form7", "Form7", 4680, 3090, 4830, 2715);
    font(button(w, "Command1", "คลิกเลย !!!", 1200, 840, 2295, 975), 14.25);
    return w;
}

QWidget *form8()
{
    QWidget *w = window("form8", "โปรแกรมคิดเกรด", 7500, 6150, 1965, 2175);
    background(w, 0x00FFFFC0);
    QPushButton *command1 = button(w, "Command1", "คิดเกรด", 2280, 2520, 1215, 735);
    QPushButton *command3 = button(w, "Command3", "ออก", 5040, 2520, 1095, 735);
    QPushButton *command2 = button(w, "Command2", "เริ่มใหม่", 3600, 2520, 1335, 735);
    for (QWidget *b : {command1, command3, command2})
        font(b, 12, true);
    QLineEdit *text1 = lineEdit(w, "Text1", 3960, 1440, 1575, 615);
    // Limits the length and not the value: 100 fits, but so does 999.
    text1->setMaxLength(3);
    font(text1, 14.25);
    QLabel *label3 = label(w, "Label3", "", 2280, 3720, 4215, 735, true, true);
    font(label3, 18);
    textColour(label3, 0x000000FF);
    QLabel *label4 = seeThrough(label(w, "Label4", "โปรแกรคำนวณเกรด", 2040, 360, 4695, 855));
    font(label4, 24);
    textColour(label4, 0x00FFFFFF);
    font(seeThrough(label(w, "Label2", "คุณได้เกรด :: ", 600, 3960, 1575, 615)), 14.25);
    font(seeThrough(label(w, "Label1", "กรอกคะแนน", 2040, 1560, 1695, 495)), 14.25);
    // Created last, the shape would cover the title, so it is sent to the bottom of the stack.
    // Label4 is see-through and lets the filled rectangle show behind its text.
    place(new Shape(w, colour(0x8000000D), Qt::SolidLine, 1, true), "Shape1", 1680, 120, 4455, 1095)
        ->lower();
    tabOrder({text1, command2, command3, command1});
    return w;
}

QWidget *form9()
{
    QWidget *w = window("form9", "โปรแกรม + - * /", 7065, 6240, 3855, 1830);
    background(w, 0x00C0FFC0);
    clock(w, "Timer1");
    QPushButton *command6 = button(w, "Command6", "ออก", 5640, 5040, 735, 615);
    QPushButton *command5 = button(w, "Command5", "ลบ", 5640, 4200, 735, 615);
    // The four operator buttons are 615 twips wide but stand 600 apart, so neighbours overlap by
    // one pixel. Created from right to left, each one lies over the edge of the button to its
    // right.
    QPushButton *command4 = button(w, "Command4", "/", 4440, 3120, 615, 615);
    QPushButton *command3 = button(w, "Command3", "x", 3840, 3120, 615, 615);
    QPushButton *command2 = button(w, "Command2", "-", 3240, 3120, 615, 615);
    QPushButton *command1 = button(w, "Command1", "+", 2640, 3120, 615, 615);
    for (QWidget *b : {command4, command3, command2, command1})
        font(b, 9.75, true);
    QLineEdit *text2 = lineEdit(w, "Text2", 3000, 2160, 1575, 615);
    QLineEdit *text1 = lineEdit(w, "Text1", 3000, 1320, 1575, 615);
    for (QLineEdit *box : {text2, text1}) {
        box->setAlignment(Qt::AlignCenter);
        font(box, 14.25);
    }
    auto *frame1 =
        place(new QGroupBox(QStringLiteral("ผลลัพธ์"), w), "Frame1", 2040, 3960, 3255, 1935);
    font(frame1, 18, true);
    background(frame1, 0x00C0FFC0);
    // A child of the frame, so its place counts from the frame's corner: 2040 + 840 = 2880 and
    // 3960 + 720 = 4680 in the window. The font call also takes off the bold it would inherit from
    // the frame.
    font(label(frame1, "Label4", "", 840, 720, 1935, 615, true, true), 24);
    QLabel *label3 = wrapped(label(w, "Label3", "", 5160, 120, 1815, 495, true));
    font(label3, 9.75);
    background(label3, 0x00C0FFC0);
    QLabel *label5 = seeThrough(label(w, "Label5", "โปรแกรมคำนวณ", 1440, 360, 3975, 615, true));
    font(label5, 24, true);
    textColour(label5, 0x00004000);
    font(seeThrough(label(w, "Label2", "ตัวคำนวณ", 1440, 2160, 1335, 495)), 14.25);
    font(seeThrough(label(w, "Label1", "ตัวตั้ง", 1440, 1320, 1215, 615)), 14.25);
    tabOrder({text1, text2, command1, command2, command3, command4, command5, command6});
    return w;
}

QWidget *form10()
{
    QWidget *w = window("form10", "สูตรคูณ", 6030, 7305, 4725, 1830);
    background(w, 0x00C0C0FF);
    QPushButton *command3 = button(w, "Command3", "ปิด", 4560, 2040, 855, 735);
    QPlainTextEdit *text2 = textArea(w, "Text2", 2280, 3000, 2415, 3375);
    font(text2, 9.75);
    textColour(text2, 0x000000FF);
    QPushButton *command2 = button(w, "Command2", "คำนวณผลลัพธ์", 1560, 2040, 1455, 735);
    QPushButton *command1 = button(w, "Command1", "ยกเลิก", 3120, 2040, 1335, 735);
    QLineEdit *text1 = lineEdit(w, "Text1", 3360, 1320, 1095, 495);
    font(text1, 12);
    // The invalid colour leaves the shape unfilled. Its 5-pixel pen is drawn 2.5 pixels inside
    // each edge, so the 193 by 49 widget holds a 188 by 44 rectangle. Label1 is created later and
    // so lies above it without lower().
    place(new Shape(w, QColor(), Qt::DashDotDotLine, 5), "Shape1", 1680, 240, 2895, 735);
    font(seeThrough(label(w, "Label2", "ป้อนแม่สูตรคูณ", 1320, 1320, 1575, 495)), 14.25);
    font(seeThrough(label(w, "Label1", "โปรแกรมสูตรคูณ", 1560, 360, 3255, 615, true)), 18);
    tabOrder({text1, command1, command2, text2, command3});
    return w;
}

QWidget *form11()
{
    QWidget *w =
        window("Form11", "โปรแกรมคำนวณภาษี", 6015, 6000, -1, -1, ":/pictures/landscape.png");
    background(w, 0x8000000D);
    QPushButton *command3 = button(w, "Command3", "ออกจากโปรแกรม", 3240, 4560, 1335, 735);
    QPushButton *command2 = button(w, "Command2", "เริ่มใหม่", 2040, 4560, 975, 735);
    QPlainTextEdit *text4 = textArea(w, "Text4", 1800, 3240, 3135, 1095);
    QLineEdit *text3 = lineEdit(w, "Text3", 3480, 2400, 1455, 495);
    // Read-only, the box still takes the focus, which is why it has a place in the Tab order.
    text3->setReadOnly(true);
    QPushButton *command1 = button(w, "Command1", "คำนวณภาษี", 1800, 2400, 1335, 495);
    QLineEdit *text2 = lineEdit(w, "Text2", 3480, 1560, 1455, 495);
    QLineEdit *text1 = lineEdit(w, "Text1", 3480, 840, 1455, 495);
    for (QWidget *b : {command3, command2, command1})
        font(b, 9.75, true);
    // The list's type is spelled out because it mixes two widget classes, from which the compiler
    // cannot deduce a common one.
    for (QWidget *box : std::initializer_list<QWidget *>{text4, text3, text2, text1})
        font(box, 12);
    font(seeThrough(label(w, "Label2", "ราคา   - - - - >", 1800, 1680, 1815, 375)), 14.25);
    font(seeThrough(label(w, "Label1", "ชื่อสินค้า - - >", 1800, 840, 1815, 615)), 14.25);
    tabOrder({text1, text2, command1, text3, text4, command2, command3});
    return w;
}

} // namespace

// Returns a new, hidden window that the caller owns, or null for a name not in the table. A caller
// either holds it in a smart pointer or sets it to delete itself on close; doing both would delete
// it twice.
QWidget *buildByHand(const QString &name)
{
    // Filled once, on the first call. The keys are case-sensitive and match the object names set
    // above, including the capital in Form11.
    static const std::map<QString, std::function<QWidget *()>> builders = {
        {"Form_menu", menu}, {"form1", form1}, {"form2", form2},   {"form3", form3},
        {"form4", form4},    {"form5", form5}, {"form6", form6},   {"form7", form7},
        {"form8", form8},    {"form9", form9}, {"form10", form10}, {"Form11", form11},
    };
    const auto builder = builders.find(name);
    return builder == builders.end() ? nullptr : builder->second();
}
