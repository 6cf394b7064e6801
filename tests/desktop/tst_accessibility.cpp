// What a screen reader learns of the windows, read in-process through Qt's
// accessibility interfaces: each control's role and name, and the message
// boxes announced as alerts carrying their text.

#include "failure.h"
#include "fixturepicture.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Registers the role as a meta-type, so that a test-data column can hold one and QFETCH can read
// it back.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Every kind of control the builder makes that a screen reader can reach.
Layout fixtureLayout(const char *picture)
{
    // clang-format off
    return {
        {"Controls", "ตัวควบคุม", System, System, 9000, 6000},
        {
            {"Command1", Kind::CommandButton, "ตกลง",        120,  120,  1500, 495, {}, {}, {}, 0},
            {"Command2", Kind::CommandButton, "",            1800, 120,  600,  495, {}, {}, {.picture = picture, .accessibleName = "แสดงคำทักทาย"}, 1},
            {"Label1",   Kind::Label,         "ชื่อของคุณ",    120,  720,  1500, 375, {}, {}, {}, 2},
            {"Text1",    Kind::TextBox,       "สมชาย",       1800, 720,  3000, 375, {}, {}, {}, 3},
            {"Text2",    Kind::TextBox,       "บรรทัดแรก",    120,  1200, 3000, 900, {}, {}, {.options = MultiLine}, 4},
            {"Check1",   Kind::CheckBox,      "ตัวหนา",       120,  2200, 1500, 375, {}, {}, {}, 5},
            {"Option1",  Kind::OptionButton,  "ตัวเอียง",      1800, 2200, 1500, 375, {}, {}, {}, 6},
            {"Combo1",   Kind::ComboBox,      "มกราคม",      120,  2700, 3000, 375, {}, {}, {.options = Editable, .items = {"มกราคม", "กุมภาพันธ์"}}, 7},
            {"Combo2",   Kind::ComboBox,      "",            120,  3200, 3000, 375, {}, {}, {.items = {"สีแดง", "สีเขียว"}}, 10},
            {"List1",    Kind::ListBox,       "",            3300, 2700, 3000, 1200, {}, {}, {.items = {"วันจันทร์", "วันอังคาร"}}, 8},
            {"Frame1",   Kind::Frame,         "แบบตัวอักษร",   120,  4000, 4000, 1500, {}, {}, {}, 9},
        },
    };
    // clang-format on
}

// Ends the test program when Qt has no interface for the object, so callers use the result without
// a null check. The interface stays Qt's own: callers must not delete it. The object must exist,
// as its name goes into the message.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString name(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// An open message box as a screen reader is told of it.
struct Announced
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts; // of its static-text children, the icon's empty one aside
};

// Copies role, name and texts out of the box, so the result stays usable after the box is closed
// and its interfaces are gone. The texts keep the order of the box's children.
Announced announced(QWidget *box)
{
    QAccessibleInterface *iface = accessible(box);
    Announced result{iface->role(), iface->text(QAccessible::Name), {}};
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::StaticText &&
            !iface->child(i)->text(QAccessible::Name).isEmpty())
            result.texts << iface->child(i)->text(QAccessible::Name);
    return result;
}

// The window under test. Command1 raises either a plain message box or a failure; a test sets
// style and fail before it clicks, which is why both are public.
class Controls : public Form
{
public:
    explicit Controls(const char *picture) : Form(fixtureLayout(picture))
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &Controls::on_Command1_clicked);
    }

    MessageBoxStyle style = MessageBoxStyle::NoIcon;
    bool fail = false;

private:
    void on_Command1_clicked()
    {
        // The exception leaves the handler before ShowMessageBox is reached, so style plays no
        // part here. The "error" row expects the failure to come out as a message box too.
        if (fail)
            throw Failure(Failure::Cause::NotANumber);
        ShowMessageBox(QStringLiteral("บันทึกแล้ว"), style, QStringLiteral("แจ้งให้ทราบ"));
    }
};

} // namespace

// QtTest runs init() and cleanup() around each test function, and around each row of a data-driven
// one, so a style or a choice set in one row does not reach the next. The picture is a member of
// the test object because its file must be there whenever init() builds a window from its path.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsHaveRoleAndName_data();
    void controlsHaveRoleAndName();
    void textBoxesExposeTheirText_data();
    void textBoxesExposeTheirText();
    void listEntriesAreNamed();
    void comboBoxIsNamedByItsChoice();
    void boxesAreAlertsWithTheirText_data();
    void boxesAreAlertsWithTheirText();

    void menuButtonsAreNamedByCaption();
    void everyButtonOfEveryWindowHasAName();

private:
    FixturePicture m_picture{QSize(32, 24), Qt::yellow, Qt::blue};
    std::unique_ptr<FormRegistry> m_forms;
    Controls *m_window = nullptr;
};

// The registry must know "Controls" before openForm() asks for it by name. The cast holds because
// the factory registered under that name makes a Controls.
void TestAccessibility::init()
{
    m_forms = std::make_unique<FormRegistry>();
    m_forms->add("Controls", [this] { return new Controls(m_picture.path()); });
    m_window = static_cast<Controls *>(openForm("Controls"));
}

// Drops the registry after each row, while the application still exists. m_window is not to be
// used from here until the next init() sets it again.
void TestAccessibility::cleanup()
{
    m_forms.reset();
}

// An empty control name stands for the window itself. The names come from different places: a
// caption, a window title, a combo box's current text or the layout table's accessibleName.
void TestAccessibility::controlsHaveRoleAndName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << u""_s << QAccessible::Client << u"ตัวควบคุม"_s;
    QTest::newRow("command button") << u"Command1"_s << QAccessible::PushButton << u"ตกลง"_s;
    // This button has an empty caption, so its name can come only from accessibleName.
    QTest::newRow("picture button") << u"Command2"_s << QAccessible::PushButton << u"แสดงคำทักทาย"_s;
    QTest::newRow("label") << u"Label1"_s << QAccessible::StaticText << u"ชื่อของคุณ"_s;
    QTest::newRow("check box") << u"Check1"_s << QAccessible::CheckBox << u"ตัวหนา"_s;
    QTest::newRow("option button") << u"Option1"_s << QAccessible::RadioButton << u"ตัวเอียง"_s;
    QTest::newRow("combo box") << u"Combo1"_s << QAccessible::ComboBox << u"มกราคม"_s;
    // The list has no caption and is expected to have no name; its entries carry the names, which
    // listEntriesAreNamed() checks.
    QTest::newRow("list box") << u"List1"_s << QAccessible::List << u""_s;
    QTest::newRow("frame") << u"Frame1"_s << QAccessible::Grouping << u"แบบตัวอักษร"_s;
}

void TestAccessibility::controlsHaveRoleAndName()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // Searching for a plain QObject lets one line find a control of whatever class, by its object
    // name.
    QObject *object = control.isEmpty() ? m_window : m_window->findChild<QObject *>(control);
    QVERIFY(object);
    QCOMPARE(accessible(object)->role(), role);
    // The fetched column hides the helper of the same name, so the helper needs the leading
    // colons.
    QCOMPARE(::name(object), name);
}

void TestAccessibility::textBoxesExposeTheirText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("single line") << u"Text1"_s << u"สมชาย"_s;
    QTest::newRow("multi-line") << u"Text2"_s << u"บรรทัดแรก"_s;
}

// A text box's name would go stale as the learner types: what it holds is
// read through its editable-text interface instead.
void TestAccessibility::textBoxesExposeTheirText()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QAccessibleInterface *iface = accessible(m_window->findChild<QObject *>(control));
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->editableTextInterface());
    QAccessibleTextInterface *textInterface = iface->textInterface();
    QVERIFY(textInterface);
    // The end offset is exclusive, so the character count as end reads the whole text.
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
}

void TestAccessibility::listEntriesAreNamed()
{
    QAccessibleInterface *list = accessible(m_window->findChild<QObject *>("List1"));
    QStringList entries;
    // Filtering by role leaves out children that are not entries, should the list view expose
    // others. The comparison then checks the entries' order as well as their names.
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ListItem)
            entries << list->child(i)->text(QAccessible::Name);
    QCOMPARE(entries, QStringList({"วันจันทร์", "วันอังคาร"}));
}

// Combo2 has an empty caption and is not editable, so it starts with nothing chosen and has no
// name. One press of Down moves from no choice to the first entry, "สีแดง", and the name must
// follow.
void TestAccessibility::comboBoxIsNamedByItsChoice()
{
    auto *combo = control<QWidget>(m_window, "Combo2");
    QCOMPARE(name(combo), QString());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(name(combo), QStringLiteral("สีแดง"));
}

// The three styles share one title and text, since the icon must not change what is announced. In
// the "error" row the style is a filler: the handler throws before using it.
void TestAccessibility::boxesAreAlertsWithTheirText_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 0 << false << u"แจ้งให้ทราบ"_s << u"บันทึกแล้ว"_s;
    QTest::newRow("question") << 32 << false << u"แจ้งให้ทราบ"_s << u"บันทึกแล้ว"_s;
    QTest::newRow("warning") << 48 << false << u"แจ้งให้ทราบ"_s << u"บันทึกแล้ว"_s;
    QTest::newRow("error") << 0 << true << u"เกิดข้อผิดพลาด"_s
                           << Failure(Failure::Cause::NotANumber).message();
}

void TestAccessibility::boxesAreAlertsWithTheirText()
{
    QFETCH(int, style);
    QFETCH(bool, fail);
    QFETCH(QString, title);
    QFETCH(QString, text);
    m_window->style = static_cast<MessageBoxStyle>(style);
    m_window->fail = fail;
    QList<Announced> boxes;
    // The box is modal and holds up click() until it is closed, so the reading has to happen from
    // a timer that fires inside the box's own event loop. It must be running before the click, or
    // nothing would close the box.
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box may not be up yet at this tick; a later one looks again.
        if (!box || !box->isVisible())
            return;
        // Read first, then click: the click closes the box. A second box would be dismissed the
        // same way and show up in the count below.
        boxes << announced(box);
        box->buttons().first()->click();
    });
    watcher.start();
    click(control<QPushButton>(m_window, "Command1"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].role, QAccessible::AlertMessage);
    QCOMPARE(boxes[0].name, title);
    // Comparing the whole list also rules out extra static texts beside the message.
    QCOMPARE(boxes[0].texts, QStringList{text});
}

// Uses the program's own forms, not the fixture window. With n samples the loop checks Command1 to
// Command(n + 1), each by role and by name.
void TestAccessibility::menuButtonsAreNamedByCaption()
{
    FormRegistry forms;
    addForms(forms);
    Form *menu = openForm("Form_menu");
    QCOMPARE(name(menu), QStringLiteral("Menu"));
    // A button for each sample, then the one that closes the menu; tst_menu
    // checks their captions against the menu's design.
    for (int i = 1; i <= samples().size() + 1; ++i) {
        auto *button =
            control<QAbstractButton>(menu, qPrintable(QStringLiteral("Command%1").arg(i)));
        QCOMPARE(accessible(button)->role(), QAccessible::PushButton);
        // Without this check an empty caption and an empty name would compare equal below and
        // pass.
        QVERIFY(!button->text().isEmpty());
        QCOMPARE(name(button), button->text());
    }
}

// A button a screen reader cannot name is a button the learner cannot find:
// one that shows only a picture needs its name in the layout table.
void TestAccessibility::everyButtonOfEveryWindowHasAName()
{
    FormRegistry forms;
    addForms(forms);
    for (const QString &form : forms.names()) {
        Form *window = openForm(form);
        QVERIFY2(!name(window).isEmpty(), qPrintable(form));
        // The search goes through all levels, so buttons inside frames, and those that belong to
        // compound controls, count as well.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            QVERIFY2(!name(button).isEmpty(),
                     qPrintable(form + QLatin1Char(' ') + button->objectName()));
        // Closes each window before the next opens, so they do not pile up over the loop.
        forms.close(form);
    }
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the test to link.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
