// เมนูของโปรแกรมตัวอย่าง
//
// ปุ่มสิบเอ็ดปุ่มแรกเปิดหน้าต่างตัวอย่างตามตารางที่จับคู่ชื่อปุ่มกับชื่อหน้าต่าง
// ปุ่มสุดท้ายปิดเฉพาะหน้าต่างเมนู ลองเปิดหลายหน้าต่างพร้อมกัน
// แล้วกดปุ่มเดิมซ้ำ ดูว่าหน้าต่างเดิมขึ้นมาข้างหน้าหรือมีหน้าต่างใหม่ซ้อนขึ้นมา

#include "form_menu.h"

#include "lessonmenu.h"

#include <QContextMenuEvent>
#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"Form_menu", "Menu", System, System, 6285, 5865},
    {
        {"Command12", Kind::CommandButton, "< ออกจากโปรแกรม >",      3360, 4680, 2415, 495, {}, {}, {}, 11},
        {"Command11", Kind::CommandButton, "11. โปรแกรมคำนวณภาษี",    3360, 4080, 2415, 495, {}, {}, {}, 10},
        {"Command10", Kind::CommandButton, "10.  โปรแกรมสูตรคูณ",      3360, 3480, 2415, 495, {}, {}, {}, 9},
        {"Command9",  Kind::CommandButton, "9.  โปรแกรมคิดเลข",       3360, 2880, 2415, 495, {}, {}, {}, 8},
        {"Command8",  Kind::CommandButton, "8.  โปรแกรมคำนวณเกรด",    3360, 2280, 2415, 495, {}, {}, {}, 7},
        {"Command7",  Kind::CommandButton, "7. โปรแกรมแสดง Msgbox",   3360, 1680, 2415, 495, {}, {}, {}, 6},
        {"Command6",  Kind::CommandButton, "6. โปรแกรมแสดงเวลา",      840,  4680, 2415, 495, {}, {}, {}, 5},
        {"Command5",  Kind::CommandButton, "5.  โปรแกรมคอมโบ+ลิสต์",   840,  4080, 2415, 495, {}, {}, {}, 4},
        {"Command4",  Kind::CommandButton, "4.  โปรแกรมเช็คบ็อกซ์",     840,  3480, 2415, 495, {}, {}, {}, 3},
        {"Command3",  Kind::CommandButton, "3. โปรแกรมออฟชั่น",        840,  2880, 2415, 495, {}, {}, {}, 2},
        {"Command2",  Kind::CommandButton, "2. โปรแกรมแสดงชื่อในป้าย",  840,  2280, 2415, 495, {}, {}, {}, 1},
        {"Command1",  Kind::CommandButton, "1.  โปรแกรมเข้าสู่ระบบ",     840,  1680, 2415, 495, {}, {}, {}, 0},
        {"Label1",    Kind::Label,         "ตัวอย่างโปรแกรม",          840,  600,  4935, 855, {24}, {}, {.options = CentredText}, 12},
    },
};
// clang-format on

// Which sample window each numbered button opens.
const struct
{
    // Must equal a row name in layoutTable: the constructor finds the button by it, menuTitleOf
    // the caption, and offerLesson compares it with the object name.
    const char *button;
    // Compared with its case, so "Form11" has a title while "form11" has none.
    const char *form;
} buttonForms[] = {
    {"Command1", "form1"}, {"Command2", "form2"},   {"Command3", "form3"},   {"Command4", "form4"},
    {"Command5", "form5"}, {"Command6", "form6"},   {"Command7", "form7"},   {"Command8", "form8"},
    {"Command9", "form9"}, {"Command10", "form10"}, {"Command11", "Form11"},
};

} // namespace

// Goes through the tables backwards, from form to button to caption: "form10" leads to Command10,
// whose caption "10.  โปรแกรมสูตรคูณ" gives "โปรแกรมสูตรคูณ". Only the first point cuts, so a
// later one would stay in the title.
QString menuTitleOf(const QString &form)
{
    for (const auto &[button, opened] : buttonForms) {
        if (form != QLatin1String(opened))
            continue;
        // The row found is read at once, so a button added to buttonForms needs its row in
        // layoutTable too.
        const auto row = std::find_if(layoutTable.controls.cbegin(), layoutTable.controls.cend(),
                                      [button = button](const LayoutTable::ControlRow &row) {
                                          return qstrcmp(row.name, button) == 0;
                                      });
        // "8.  โปรแกรมคำนวณเกรด": the number, its point and the blanks go.
        return QString::fromUtf8(row->caption).section(u'.', 1).trimmed();
    }
    // The menu's own "Form_menu" ends here, as no button opens it.
    return {};
}

Form_menu::Form_menu() : Form(layoutTable)
{
    for (const auto &[button, form] : buttonForms) {
        auto *opens = control<QPushButton>(button);
        // The handler outlives the loop, so it keeps its own copy of the pointer, which stays good
        // because it points to a string literal.
        connectHandler(opens, &QPushButton::clicked, [this, form = form] { OpenForm(form); });
        hintAtLesson(opens);
    }
    // Command12 opens no form and is left out of buttonForms, so it gets neither the lesson hint
    // nor a lesson menu.
    connectHandler(control<QPushButton>("Command12"), &QPushButton::clicked,
                   &Form_menu::on_Command12_clicked);
}

void Form_menu::on_Command12_clicked()
{
    CloseForm("Form_menu");
}

// The buttons leave context menus and the keys that ask for one to the
// window, so the menu costs nothing until it is asked for. A window system
// that turns the Menu key into a context menu event also delivers the key,
// which is what shows the menu then.
void Form_menu::contextMenuEvent(QContextMenuEvent *event)
{
    // Answering the keyboard's event here as well would show the menu a second time after
    // keyPressEvent. Over bare window childAt gives null, which offerLesson ignores.
    if (event->reason() == QContextMenuEvent::Mouse)
        offerLesson(childAt(event->pos()), event->globalPos());
}

void Form_menu::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    QWidget *focus = focusWidget();
    // With the keyboard the menu opens at the focused control's lower left corner. The key is used
    // up even on Command12, where nothing is shown; without a focused control it goes on to Form.
    if ((menuKey || asksForContextMenu(event)) && focus)
        offerLesson(focus, focus->mapToGlobal(focus->rect().bottomLeft()));
    else
        Form::keyPressEvent(event);
}

void Form_menu::offerLesson(QWidget *control, const QPoint &at)
{
    // The cast holds because the names in buttonForms belong to the push buttons the constructor
    // looked up. Names differ from row to row, so at most one menu opens.
    for (const auto &[button, form] : buttonForms)
        if (control && control->objectName() == QLatin1String(button))
            showLessonMenu(static_cast<QPushButton *>(control), form, at);
}
