// Qt's own texts on the program's windows read Thai once the program's
// translation is installed: the button of every message box, the context
// menus of the text boxes and their scroll bars, and the folder and colour
// dialogs the lessons open.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "projectdialog.h"
#include "testsupport.h"
#include "thaitranslation.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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

// The texts of the menu a right click at that point of the widget runs, read
// while it is open; with a chosen text, that item is clicked.
QStringList menuAt(QWidget *widget, QPoint at, const QString &chosen = {})
{
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = texts(menu);
        for (QAction *action : menu->actions())
            if (!chosen.isEmpty() && plainText(action) == chosen) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return shown;
}

// Opens the dialog as the program does and, once it shows, hands it to
// look, then closes it.
template <typename Dialog>
void whileShown(const std::function<void()> &open, const std::function<void(Dialog *)> &look)
{
    QTimer::singleShot(0, [&] {
        Dialog *dialog = nullptr;
        if (QTest::qWaitFor([&] {
                dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible();
            }))
            look(dialog);
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    open();
}

// The folder dialog of "บันทึกเป็นโปรเจกต์…", opened at the home folder.
void withFolderDialog(QWidget *lesson, const std::function<void(QFileDialog *)> &look)
{
    whileShown<QFileDialog>([lesson] { chooseProjectFolder(lesson, u"form8"_s); }, look);
}

// The colour dialog of a row's colours.
void withColourDialog(QWidget *lesson, const std::function<void(QColorDialog *)> &look)
{
    whileShown<QColorDialog>(
        [lesson] {
            QColorDialog::getColor(Qt::white, lesson, u"สีข้อความ"_s,
                                   QColorDialog::DontUseNativeDialog);
        },
        look);
}

// The texts a view's model shows: its column headers and, under the view's
// root, each cell's text and tip.
QStringList modelTexts(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    QStringList texts;
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex cell = model->index(row, column, view->rootIndex());
            texts << cell.data().toString() << cell.data(Qt::ToolTipRole).toString();
        }
    return texts;
}

// Every text the dialog shows or gives a screen reader: its controls' texts,
// tips and accessible names, and its views' headers and cells.
QStringList dialogTexts(const QWidget *dialog)
{
    QStringList texts = {dialog->windowTitle()};
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        texts << widget->toolTip() << widget->whatsThis() << widget->statusTip()
              << widget->accessibleName() << widget->accessibleDescription();
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        else if (auto *combo = qobject_cast<const QComboBox *>(widget))
            for (int item = 0; item < combo->count(); ++item)
                texts << combo->itemText(item);
        else if (auto *view = qobject_cast<const QAbstractItemView *>(widget);
                 view && !qobject_cast<const QHeaderView *>(view))
            texts << modelTexts(view);
    }
    for (const QAction *action : dialog->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    return texts;
}

// The words of the texts that are not Thai: runs of Latin letters, once the
// accelerator "(&X)" of a Thai text is left out. A path is the learner's
// own, the Esc key is named as its key top is, and a form by its own name
// (the dialog's title names form8).
QStringList latinWords(const QStringList &texts)
{
    static const QRegularExpression accelerator(QStringLiteral("\\(&\\w\\)"));
    static const QRegularExpression formName(QStringLiteral("\\b[Ff]orm\\d+\\b"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (QString text : texts) {
        if (text.startsWith(u'/'))
            continue;
        text.remove(accelerator).remove(formName);
        for (const QRegularExpressionMatch &word : latinWord.globalMatch(text))
            if (word.captured() != u"Esc"_s && !words.contains(word.captured()))
                words << word.captured();
    }
    return words;
}

// The folder of that name in the dialog's list of the home folder, once the
// list has its details.
QModelIndex listedFolder(const QFileDialog *dialog, const QString &name)
{
    auto *view = dialog->findChild<QTreeView *>();
    QModelIndex found;
    const bool listed = QTest::qWaitFor([&] {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex cell = model->index(row, 0, view->rootIndex());
            if (cell.data().toString() == name &&
                !cell.siblingAtColumn(3).data().toString().isEmpty())
                found = cell;
        }
        return found.isValid();
    });
    return listed ? found : QModelIndex();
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
    void folderDialogReadsThai();
    void folderDialogMenusReadThai_data();
    void folderDialogMenusReadThai();
    void folderDialogBoxesReadThai_data();
    void folderDialogBoxesReadThai();
    void colourDialogReadsThai();

private:
    // The home folder the folder dialog opens at, named in Thai, with one
    // folder in it: a folder's name is the learner's own, not Qt's text.
    QTemporaryDir m_root;
    QString m_home;
    std::unique_ptr<FormRegistry> m_forms;
    Boxes *m_window = nullptr;
};

void TestToolkitTexts::initTestCase()
{
    installThaiTranslation();
    // The dialog also keeps its settings under the home folder.
    m_home = m_root.filePath(u"บ้าน"_s);
    QVERIFY(QDir().mkpath(m_home + u"/บทเรียน"_s));
    qputenv("HOME", m_home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home + u"/.config"_s).toLocal8Bit());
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
    const QStringList shown = menuAt(bar, bar->rect().center());
    const QStringList expected = {"เลื่อนมาที่นี่",     "บนสุด",   "ล่างสุด", "เลื่อนขึ้นหนึ่งหน้า",
                                  "เลื่อนลงหนึ่งหน้า", "เลื่อนขึ้น", "เลื่อนลง"};
    QCOMPARE(shown, expected);
}

// Every text of the folder dialog is Thai, the columns Qt writes of a folder
// included, and so is the name of the folder its button makes.
void TestToolkitTexts::folderDialogReadsThai()
{
    QStringList shown, headers, folderRow, lookIn;
    withFolderDialog(m_window, [&](QFileDialog *dialog) {
        const QModelIndex folder = listedFolder(dialog, u"บทเรียน"_s);
        for (int column = 0; column < 4; ++column) {
            headers << folder.model()->headerData(column, Qt::Horizontal).toString();
            folderRow << folder.siblingAtColumn(column).data().toString();
        }
        shown = dialogTexts(dialog);
        click(dialog->findChild<QWidget *>(u"newFolderButton"_s));
    });
    // Opened again, the dialog offers the folder it was opened at before
    // among its recent places.
    withFolderDialog(m_window, [&](QFileDialog *dialog) {
        auto *places = dialog->findChild<QComboBox *>(u"lookInCombo"_s);
        places->showPopup();
        for (int item = 0; item < places->count(); ++item)
            lookIn << places->itemText(item);
        places->hidePopup();
    });
    QCOMPARE(latinWords(shown).join(u' '), QString());
    QCOMPARE(headers, (QStringList{u"ชื่อ"_s, u"ขนาด"_s, u"ชนิด"_s, u"วันที่แก้ไข"_s}));
    QCOMPARE(folderRow.mid(0, 3), (QStringList{u"บทเรียน"_s, QString(), u"โฟลเดอร์"_s}));
    QVERIFY(lookIn.contains(u"คอมพิวเตอร์"_s));
    QVERIFY2(lookIn.contains(u"ตำแหน่งล่าสุด"_s), qPrintable(lookIn.join(u" | ")));
    QVERIFY(QDir(m_home).rmdir(u"โฟลเดอร์ใหม่"_s));
}

void TestToolkitTexts::folderDialogMenusReadThai_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a folder in the list")
        << "folder" << QStringList{u"เปลี่ยนชื่อ"_s, u"ลบ"_s, u"แสดงไฟล์ที่ซ่อน"_s, u"โฟลเดอร์ใหม่"_s};
    QTest::newRow("the list's column headers")
        << "header" << QStringList{u"แสดงขนาด"_s, u"แสดงชนิด"_s, u"แสดงวันที่แก้ไข"_s};
    QTest::newRow("a place in the side bar") << "place" << QStringList{u"เอาออก"_s};
}

// The menus a right click opens in the dialog.
void TestToolkitTexts::folderDialogMenusReadThai()
{
    QFETCH(QString, place);
    QFETCH(QStringList, expected);
    QStringList shown;
    withFolderDialog(m_window, [&](QFileDialog *dialog) {
        auto *view = dialog->findChild<QTreeView *>();
        if (place == u"folder"_s) {
            const QRect folder = view->visualRect(listedFolder(dialog, u"บทเรียน"_s));
            shown = menuAt(view->viewport(), folder.center());
        } else if (place == u"header"_s) {
            shown = menuAt(view->header()->viewport(), view->header()->rect().center());
        } else {
            // The side bar's places: the computer, then the home folder.
            auto *sideBar = dialog->findChild<QAbstractItemView *>(u"sidebar"_s);
            const QRect home = sideBar->visualRect(sideBar->model()->index(1, 0));
            shown = menuAt(sideBar->viewport(), home.center());
        }
    });
    QCOMPARE(shown, expected);
}

void TestToolkitTexts::folderDialogBoxesReadThai_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("deleting a folder") << "delete" << u"ลบ"_s << u"ต้องการลบ 'บทเรียน' จริงหรือไม่"_s
                                       << QStringList{u"ใช่"_s, u"ไม่ใช่"_s};
    QTest::newRow("a folder that is not there")
        << "choose" << u"เลือกโฟลเดอร์สำหรับโปรเจกต์ของ form8"_s
        << u"ไม่มีโฟลเดอร์นี้\nไม่พบโฟลเดอร์นี้\nโปรดตรวจดูว่าชื่อโฟลเดอร์ถูกต้อง"_s << QStringList{u"ตกลง"_s};
}

// The message boxes the dialog opens, answered so that nothing changes.
void TestToolkitTexts::folderDialogBoxesReadThai()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    ShownBox shown;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = {box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        box->buttons().constLast()->click();
    });
    watcher.start();
    withFolderDialog(m_window, [&](QFileDialog *dialog) {
        if (action == u"delete"_s) {
            auto *view = dialog->findChild<QTreeView *>();
            const QRect folder = view->visualRect(listedFolder(dialog, u"บทเรียน"_s));
            // The menu deletes the folders selected.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, folder.center());
            menuAt(view->viewport(), folder.center(), u"ลบ"_s);
        } else {
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setFocus();
            typeText(name, u"ไม่มีโฟลเดอร์นี้"_s);
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.buttons, buttons);
    QVERIFY(QDir(m_home).exists(u"บทเรียน"_s));
}

// Every text of the colour dialog is Thai, and so is the one it shows while
// a colour is picked from the screen.
void TestToolkitTexts::colourDialogReadsThai()
{
    QStringList shown;
    QString picking;
    withColourDialog(m_window, [&](QColorDialog *dialog) {
        const QString pick = QColorDialog::tr("&Pick Screen Color");
        QList<QLabel *> blank;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text().trimmed().isEmpty())
                blank << label;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == pick)
                click(button);
        for (QLabel *label : blank)
            picking += label->text().trimmed();
        shown = dialogTexts(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY2(!picking.isEmpty(), "picking a colour from the screen shows where the cursor is");
    QCOMPARE(latinWords(shown).join(u' '), QString());
}

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
