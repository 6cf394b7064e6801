// Qt's own texts on the program's windows read Thai once the program's
// translation is installed: the button of every message box and the context
// menus of the text boxes and their scroll bars.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "testsupport.h"
#include "thaitranslation.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// clang-format off
const Layout layoutTable = {
    {"Boxes", "กล่อง", System, System, 6000, 4000},
    {
        {"Command1", Kind::CommandButton, "แสดง",  120, 120,  1500, 495, {}, {}, {}, 0},
        {"Command2", Kind::CommandButton, "พัง",   1800, 120, 1500, 495, {}, {}, {}, 1},
        {"Text1",    Kind::TextBox,       "ข้อความ", 120, 720,  3000, 375, {}, {}, {}, 2},
        {"Text2",    Kind::TextBox,       "หลาย\nบรรทัด", 120, 1200, 3000, 1200, {}, {}, {.options = MultiLine}, 3},
        {"Combo1",   Kind::ComboBox,      "แก้ได้", 120, 2600, 3000, 375, {}, {}, {.options = Editable, .items = {"หนึ่ง"}}, 4},
    },
};
// clang-format on

class Boxes : public Form
{
public:
    // Command1 shows a box in the style the test has set; Command2 raises a failure. The other
    // controls are there for their context menus.
    Boxes() : Form(layoutTable)
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &Boxes::on_Command1_clicked);
        connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                       &Boxes::on_Command2_clicked);
    }

    MessageBoxStyle style = MessageBoxStyle::NoIcon;

private:
    void on_Command1_clicked()
    {
        ShowMessageBox(QStringLiteral("สวัสดี"), style, QStringLiteral("ทดสอบ"));
    }
    // Reaches the test as an error box with the Critical icon, which errorBoxButtonReadsOk()
    // checks.
    void on_Command2_clicked() { throw Failure(Failure::Cause::DivisionByZero); }
};

// The entries in menu order, separators left out: undo, redo, cut, copy, paste, delete, select
// all. All three kinds of text box are held to this one list.
const QStringList LineEditMenu = {"เลิกทำ", "ทำซ้ำ", "ตัด", "คัดลอก", "วาง", "ลบ", "เลือกทั้งหมด"};

// An action's text without its mnemonic and the shortcut after the tab.
QString plainText(const QAction *action)
{
    // An entry such as "ตัด(&T)", a tab and "Ctrl+X" loses the tab and shortcut here, then "(&T)",
    // and ends as "ตัด". The bracketed mnemonic must go before the lone ampersands, or the pattern
    // would no longer match and "(T)" would stay.
    QString text = action->text().section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    return text;
}

QStringList texts(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            result << plainText(action);
    return result;
}

} // namespace

class TestToolkitTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void messageBoxButtonReadsOk_data();
    void messageBoxButtonReadsOk();
    void errorBoxButtonReadsOk();
    void textBoxMenusReadThai_data();
    void textBoxMenusReadThai();
    void scrollBarMenuReadsThai();

private:
    std::unique_ptr<FormRegistry> m_forms;
    Boxes *m_window = nullptr;
};

// Runs once, ahead of the first init(), so the translation is in place before a window, box or
// menu is built.
void TestToolkitTexts::initTestCase()
{
    installThaiTranslation();
}

// Makes a fresh window for each test function and data row, so style starts at NoIcon each time.
// The cast relies on the factory registered just above.
void TestToolkitTexts::init()
{
    m_forms = std::make_unique<FormRegistry>();
    m_forms->add("Boxes", [] { return new Boxes; });
    m_window = static_cast<Boxes *>(openForm("Boxes"));
}

void TestToolkitTexts::cleanup()
{
    m_forms.reset();
}

// Pairs each style number with the icon its box must show: 32 with Question, 48 with Warning, 0
// with none.
void TestToolkitTexts::messageBoxButtonReadsOk_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("plain") << 0 << int(QMessageBox::NoIcon);
    QTest::newRow("question") << 32 << int(QMessageBox::Question);
    QTest::newRow("warning") << 48 << int(QMessageBox::Warning);
}

void TestToolkitTexts::messageBoxButtonReadsOk()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    m_window->style = static_cast<MessageBoxStyle>(style);
    // The click does not return while a modal box is open, so it is handed to dismissBoxes(),
    // which closes the boxes and reports what they showed.
    const auto shown = dismissBoxes([&] { click(control<QPushButton>(m_window, "Command1")); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown[0].icon), icon);
    QCOMPARE(shown[0].buttons, QStringList{"ตกลง"});
}

void TestToolkitTexts::errorBoxButtonReadsOk()
{
    const auto shown = dismissBoxes([&] { click(control<QPushButton>(m_window, "Command2")); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(shown[0].buttons, QStringList{"ตกลง"});
}

void TestToolkitTexts::textBoxMenusReadThai_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text box") << "line";
    QTest::newRow("multi-line text box") << "multi";
    QTest::newRow("editable combo box") << "combo";
}

void TestToolkitTexts::textBoxMenusReadThai()
{
    QFETCH(QString, kind);
    // createStandardContextMenu() hands the menu over to its caller; the pointer deletes it at the
    // end of the test, before cleanup() drops the window's registry.
    std::unique_ptr<QMenu> menu;
    if (kind == "line")
        menu.reset(control<QLineEdit>(m_window, "Text1")->createStandardContextMenu());
    else if (kind == "multi")
        menu.reset(control<QPlainTextEdit>(m_window, "Text2")->createStandardContextMenu());
    else
        menu.reset(control<QComboBox>(m_window, "Combo1")->lineEdit()->createStandardContextMenu());
    // The menus are read without being opened, so nothing has to be dismissed here.
    QCOMPARE(texts(menu.get()), LineEditMenu);
}

// The scroll bar builds its menu only when asked and runs it at once.
void TestToolkitTexts::scrollBarMenuReadsThai()
{
    QScrollBar *bar = control<QPlainTextEdit>(m_window, "Text2")->verticalScrollBar();
    QStringList shown;
    // Queued before the event is sent, because the menu runs its own event loop inside
    // sendEvent(). The timer fires in that loop, copies the texts and closes the menu, which lets
    // sendEvent() return. If no menu opens, the list stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = texts(menu);
            menu->close();
        }
    });
    // The event carries the same point twice, the bar's middle in its own coordinates and on the
    // screen, where the menu is placed.
    const QPoint inside(bar->width() / 2, bar->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, bar->mapToGlobal(inside));
    QApplication::sendEvent(bar, &event);
    const QStringList expected = {"เลื่อนมาที่นี่",     "บนสุด",   "ล่างสุด", "เลื่อนขึ้นหนึ่งหน้า",
                                  "เลื่อนลงหนึ่งหน้า", "เลื่อนขึ้น", "เลื่อนลง"};
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
