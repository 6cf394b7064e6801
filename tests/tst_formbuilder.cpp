/*
 * Builds a window from a layout table and checks the resulting Qt widgets: their classes, places,
 * fonts, colours, tab order, painting, shrinking captions and timer. One picture is written to a
 * temporary directory first, since the table points at its path; after that each test function,
 * and each data row of one, gets a freshly built, shown and active window that is deleted
 * afterwards. Tests may therefore change the shared window freely. Tables that differ from the
 * shared one are built as separate local windows, and those with a bad value are expected to throw
 * while being built.
 */
#include "besidexlib.h"
#include "captionfit.h"
#include "controls.h"
#include "failure.h"
#include "fittinglabel.h"
#include "form.h"
#include "formaccess.h"
#include "formregistry.h"
#include "layoutrules.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A picture that is red on its left half and silver (the default mask
// colour) on its right half.
QString writeFixturePicture(const QTemporaryDir &dir)
{
    // At 20 by 10 pixels the two halves meet at x = 10, so the painting test can sample x = 5 for
    // red and x = 15 for silver.
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, Qt::red);
    // PNG is lossless, which the exact colour comparisons of the painting test depend on; a lossy
    // format would blur the edge between the halves.
    const QString path = dir.filePath("fixture.png");
    image.save(path);
    return path;
}

// Owns the bytes that the table's picture fields point to. It has to be filled before
// fixtureTable() is called and left unchanged while a table made from it is in use, because the
// table takes the bare pointer from constData().
QByteArray picturePath;

// clang-format off
Layout fixtureTable()
{
    // Places and sizes are in units of 15 to the pixel, so a width of 1500 makes 100 pixels; font
    // sizes are in points. The order of rows matters twice: earlier rows are drawn over later
    // ones, and badTableFails_data() reaches Label1 and Option1 as controls[1] and controls[6].
    // Each control kind needs at least one row here, or kindsBuildTheirQtClass() fails for it.
    return {
        {"fixture", "ตัวอย่าง", 1500, 3000, 6000, 4500, {.background = 0x00C0FFC0}, picturePath.constData()},
        {
            {"Command1", Kind::CommandButton, "ปุ่ม",     150,  150, 1500, 450, {12, Bold}, {}, {}, 3},
            {"Label1",   Kind::Label,         "ป้าย",     150,  150, 3000, 450, {}, {}, {}, 0},
            {"Text1",    Kind::TextBox,       "",        150,  750, 1500, 450, {}, {.text = 0x000000FF}, {.maxLength = 3}, 1},
            {"Text2",    Kind::TextBox,       "คงที่",    1800, 750, 1500, 450, {14.25, Italic}, {}, {.options = ReadOnly}, 2},
            {"Text3",    Kind::TextBox,       "",        150, 1350, 3000, 900, {}, {}, {.options = MultiLine | ReadOnly}, 6},
            {"Frame1",   Kind::Frame,         "กรอบ",    3300,  150, 2400, 2100, {}, {.background = 0x8000000D}, {}, 4},
            {"Option1",  Kind::OptionButton,  "หนึ่ง",     150,  450, 1800, 300, {}, {}, {.parent = "Frame1"}, 5},
            {"Option2",  Kind::OptionButton,  "สอง",      150,  900, 1800, 300, {}, {}, {.parent = "Frame1"}, 12},
            {"Option3",  Kind::OptionButton,  "สาม",      150, 2400, 1800, 300, {}, {}, {}, 10},
            {"Option4",  Kind::OptionButton,  "สี่",       150, 2850, 1800, 300, {}, {}, {}, 11},
            {"Check1",   Kind::CheckBox,      "เลือก",    2100, 2400, 1500, 300, {}, {}, {}, 7},
            {"Combo1",   Kind::ComboBox,      "พิมพ์",    3300, 2400, 1500, 360, {}, {}, {.options = Editable, .items = {"ก", "ข"}}, 8},
            {"List1",    Kind::ListBox,       "",        3300, 2850, 1500, 900, {}, {}, {.items = {"ค", "ง", "จ"}}, 9},
            {"Shape1",   Kind::Shape,         "",        2100, 3300, 900, 600, {}, {.background = 0x000000FF}, {.options = OpaqueFill, .shape = ShapeKind::RoundedRectangle}},
            {"Shape2",   Kind::Shape,         "",        150,  3300, 900, 600, {}, {}, {.borderStyle = DashDotDotLine, .borderWidth = 5}},
            {"Picture1", Kind::CommandButton, "",        5000, 3300, 900, 900, {}, {}, {.options = MaskColour, .picture = picturePath.constData()}, 13},
            {"Timer1",   Kind::Timer,         "",        0,    0,    0,    0,   {}, {}, {.interval = 20}},
        },
    };
}
// clang-format on

class FixtureForm : public Form
{
public:
    explicit FixtureForm(const Layout &layout) : Form(layout)
    {
        // Looks the timer up by name, so a layout given to this class needs a timer row called
        // Timer1.
        connectHandler(control<QTimer>("Timer1"), &QTimer::timeout,
                       &FixtureForm::on_Timer1_timeout);
    }
    int ticks = 0;

private:
    void on_Timer1_timeout() { ++ticks; }
};

} // namespace

// Lets a test data column carry a whole Layout, as badTableFails() needs. The macro specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Layout)

class TestFormBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kindsBuildTheirQtClass_data();
    void kindsBuildTheirQtClass();
    void placesInPixels_data();
    void placesInPixels();
    void windowTakesStoredOrSystemPlace();
    void earlierRowIsDrawnOver();
    void firstFocusAndTabOrderFollowTabIndexes();
    void optionButtonsGroupByContainer();
    void maximumLengthAndReadOnly();
    void multiLineTextKeepsItsLineBreaks();
    void fontsAndColours();
    void listAndComboStartAsDesigned();
    void picturesAndShapesArePainted();
    void captionsTooWideShrinkToFit();
    void textTooLongForTheSmallestSizeIsCutAtItsEnd();
    void timerTicks();
    void badTableFails_data();
    void badTableFails();
    void tableBesideXlib();

private:
    // Lives as long as the test object and deletes the picture with it, so the path stays valid
    // through all the tests.
    QTemporaryDir m_dir;
    FixtureForm *m_form = nullptr;
};

// Qt Test runs it once, ahead of the data functions as well, so badTableFails_data() can already
// call fixtureTable() with the picture's path filled in.
void TestFormBuilder::initTestCase()
{
    picturePath = writeFixturePicture(m_dir).toUtf8();
}

// Runs before each test function and each data row. Waiting for exposure lets painting be checked;
// waiting for activation matters because QApplication::focusWidget() is null while no window of
// the program is active, and the focus test dereferences it.
void TestFormBuilder::init()
{
    m_form = new FixtureForm(fixtureTable());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

// Drops the window together with whatever the test changed in it; init() assigns a new one before
// the pointer is read again.
void TestFormBuilder::cleanup()
{
    delete m_form;
}

void TestFormBuilder::kindsBuildTheirQtClass_data()
{
    QTest::addColumn<int>("kind");
    // Counts through the kinds as integers, which relies on their values running without a gap
    // from 0 to KindCount - 1.
    for (int kind = 0; kind < LayoutTable::KindCount; ++kind)
        QTest::newRow(LayoutTable::rulesOf(Kind(kind)).name) << kind;
}

// Each control is of the Qt class that the layout's rules, and so the
// lessons, name for its row, or of the platform's own class made straight
// from it, and takes the focus as they say.
void TestFormBuilder::kindsBuildTheirQtClass()
{
    QFETCH(int, kind);
    int built = 0;
    // The temporary table lives until the loop ends: binding a reference to a member of a
    // temporary keeps the whole object alive.
    for (const LayoutTable::ControlRow &row : fixtureTable().controls) {
        if (row.kind != Kind(kind))
            continue;
        ++built;
        QObject *control = FormAccess(*m_form).tableControl(row.name);
        const QMetaObject *made = control->metaObject();
        // The class depends on more than the kind: Text1 is a QLineEdit but the MultiLine Text3 a
        // QPlainTextEdit, and Command1 is a QPushButton but Picture1, with its picture, a
        // QToolButton.
        const QByteArray qtClass =
            LayoutTable::qtClassOf(row.kind, row.other.options, row.other.picture);
        // Accepts the named class or a class derived directly from it; a second step of derivation
        // would fail the check.
        QVERIFY2(made->className() == qtClass || made->superClass()->className() == qtClass,
                 row.name);
        auto *widget = qobject_cast<QWidget *>(control);
        // A timer is no widget, so the cast gives null and the left side is false, which has to
        // match takesFocus for that kind.
        QCOMPARE(widget && widget->focusPolicy() != Qt::NoFocus,
                 LayoutTable::rulesOf(row.kind).takesFocus);
    }
    // Without this count, a kind that has no row in the fixture would pass without a single check.
    QVERIFY2(built > 0, "the fixture has no control of the kind");
}

void TestFormBuilder::placesInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Stored values divided by 15: Command1's 150, 150, 1500, 450 become 10, 10, 100, 30.
    // Option1's 150, 450 become 10, 30 counted from the corner of Frame1, not of the window,
    // because geometry() is relative to the parent.
    QTest::newRow("button") << "Command1" << QRect(10, 10, 100, 30);
    QTest::newRow("text box") << "Text1" << QRect(10, 50, 100, 30);
    QTest::newRow("multi-line") << "Text3" << QRect(10, 90, 200, 60);
    QTest::newRow("frame") << "Frame1" << QRect(220, 10, 160, 140);
    QTest::newRow("inside the frame") << "Option1" << QRect(10, 30, 120, 20);
    QTest::newRow("shape") << "Shape1" << QRect(140, 220, 60, 40);
}

void TestFormBuilder::placesInPixels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    const bool inFrame = name == u"Option1";
    QCOMPARE(widget->parentWidget()->objectName(), inFrame ? u"Frame1" : u"fixture");
}

void TestFormBuilder::windowTakesStoredOrSystemPlace()
{
    QCOMPARE(m_form->objectName(), u"fixture");
    QCOMPARE(m_form->windowTitle(), u"ตัวอย่าง");
    // The stored place is that of the client area, not of the frame.
    QCOMPARE(m_form->geometry(), QRect(100, 200, 400, 300));

    Layout table = fixtureTable();
    table.window.left = System;
    table.window.top = System;
    FixtureForm placed(table);
    QCOMPARE(placed.size(), QSize(400, 300));
    // Qt sets WA_Moved once a top-level window is given a position. Left unset, it leaves the
    // placing to the platform, while the size of 6000 by 4500 still comes out as 400 by 300.
    QVERIFY(!placed.testAttribute(Qt::WA_Moved));
}

void TestFormBuilder::earlierRowIsDrawnOver()
{
    // Command1 and Label1 share their top-left corner; Command1 comes first.
    QCOMPARE(m_form->childAt(20, 20), control<QPushButton>(m_form, "Command1"));
    // Command1 spans x from 10 to 109 and Label1 from 10 to 209, so x = 20 lies in both and x =
    // 150 in the label alone. Qt stacks later children on top by default, so the builder has to
    // arrange for the earlier row to win.
    QCOMPARE(m_form->childAt(150, 20), control<QLabel>(m_form, "Label1"));
}

void TestFormBuilder::firstFocusAndTabOrderFollowTabIndexes()
{
    // Label1 holds the lowest index but takes no focus; the frame, the
    // shapes and the timer take none either.
    const QStringList order = {"Text1",  "Text2",  "Command1", "Option1", "Text3",
                               "Check1", "Combo1", "List1",    "Option3", "Picture1"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // As many Tabs as there are stops: nine reach the other controls and the tenth wraps round to
    // Text1. Option2 and Option4 are missing from the order because each container's option
    // buttons form one group with a single Tab stop.
    QCOMPARE(tabWalk(m_form, order.size()), order.mid(1) << order.first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

void TestFormBuilder::optionButtonsGroupByContainer()
{
    // Option1 sits in Frame1, Option3 and Option4 directly in the window. Choosing Option4 has to
    // clear Option3, its neighbour in the same container, and leave Option1 alone.
    auto *inFrame = control<QRadioButton>(m_form, "Option1");
    auto *third = control<QRadioButton>(m_form, "Option3");
    auto *fourth = control<QRadioButton>(m_form, "Option4");
    QVERIFY(!inFrame->isChecked() && !third->isChecked() && !fourth->isChecked());

    clickCheckable(inFrame);
    clickCheckable(third);
    QVERIFY(inFrame->isChecked());
    QVERIFY(third->isChecked());
    clickCheckable(fourth);
    QVERIFY(!third->isChecked());
    QVERIFY(fourth->isChecked());
    QVERIFY(inFrame->isChecked());
}

void TestFormBuilder::maximumLengthAndReadOnly()
{
    auto *limited = control<QLineEdit>(m_form, "Text1");
    QTest::keyClicks(limited, "12345");
    QCOMPARE(limited->text(), u"123");

    auto *readOnly = control<QLineEdit>(m_form, "Text2");
    readOnly->setFocus();
    QTest::keyClicks(readOnly, "9");
    typeText(readOnly, u"ก"_qs);
    QCOMPARE(readOnly->text(), u"คงที่");
    // Read-only stops the user's typing, not the program: a handler can still write to the box.
    readOnly->setText(u"ใหม่"_qs);
    QCOMPARE(readOnly->text(), u"ใหม่");
}

void TestFormBuilder::multiLineTextKeepsItsLineBreaks()
{
    auto *box = control<QPlainTextEdit>(m_form, "Text3");
    const QString lines = u"7 x 1 => 7\n7 x 2 => 14\n"_qs;
    box->setPlainText(lines);
    QCOMPARE(box->toPlainText(), lines);
    // Two line breaks make three blocks, the last one empty, so the trailing line break is shown
    // to survive.
    QCOMPARE(box->document()->blockCount(), 3);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(box->isReadOnly());
    // Keeps the text reachable by keyboard for selecting, although it cannot be edited.
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void TestFormBuilder::fontsAndColours()
{
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    // The table's 0x000000FF comes out as red, so the lowest byte of a stored colour is its red
    // part. Frame1's 0x8000000D is looked up in the system palette instead and has to equal the
    // highlight colour.
    QCOMPARE(control<QLineEdit>(m_form, "Text1")->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(control<QGroupBox>(m_form, "Frame1")->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Highlight));

    const QFont button = control<QPushButton>(m_form, "Command1")->font();
    // Points become pixels at 96 to the inch, 72 points to the inch: 12 points make 16 pixels and
    // 14.25 make 19.
    QCOMPARE(button.pixelSize(), 16);
    QVERIFY(button.bold() && !button.italic());
    const QFont italic = control<QLineEdit>(m_form, "Text2")->font();
    QCOMPARE(italic.pixelSize(), 19);
    QVERIFY(italic.italic() && !italic.bold());
    // A control inside a frame takes the window's font, not the frame's.
    QCOMPARE(control<QRadioButton>(m_form, "Option1")->font(), m_form->font());

    // In a Qt dialog a default or auto-default button can be pressed by Enter while the focus is
    // elsewhere. Picture1 is not among these, being a QToolButton.
    for (auto *button : m_form->findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestFormBuilder::listAndComboStartAsDesigned()
{
    auto *combo = control<QComboBox>(m_form, "Combo1");
    QCOMPARE(combo->count(), 2);
    // The combo box starts with its caption as the edit text, which is neither of its two entries.
    // Adding a third entry must not replace that text with an entry.
    QCOMPARE(combo->currentText(), u"พิมพ์");
    addItemKeepingText(combo, u"ฉ"_qs);
    QCOMPARE(combo->itemText(2), u"ฉ");
    QCOMPARE(combo->currentText(), u"พิมพ์");
    // An entry chosen from the list stays chosen as well.
    combo->setCurrentIndex(1);
    addItemKeepingText(combo, u"ช"_qs);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->currentText(), u"ข");

    auto *list = control<QListWidget>(m_form, "List1");
    QCOMPARE(list->count(), 3);
    QVERIFY(list->selectedItems().isEmpty());
}

void TestFormBuilder::picturesAndShapesArePainted()
{
    // The samples at y = 5 lie above the controls, the topmost of which start at y = 10, so they
    // show the window's own background.
    const QImage shot = m_form->grab().toImage();
    // The background picture at natural size from the top-left corner (its
    // silver half is opaque), then the window colour.
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(15, 5), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(shot.pixelColor(25, 5), QColor(0xC0, 0xFF, 0xC0));
    // An opaque shape is filled; a transparent one shows the window inside
    // its dash-dot-dot outline.
    QCOMPARE(shot.pixelColor(170, 240), QColor(Qt::red));
    // One pixel in from Shape1's corner at (140, 220), a spot that the rounding leaves outside the
    // fill; (170, 240) above is the shape's centre.
    QCOMPARE(shot.pixelColor(141, 221), QColor(0xC0, 0xFF, 0xC0));
    // Shape2 covers 60 by 40 pixels from (10, 220). Its centre shows the window through it, and
    // (12, 222), two pixels in from the corner, falls within the outline of width 5.
    QCOMPARE(shot.pixelColor(40, 240), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(shot.pixelColor(12, 222), QColor(Qt::black));

    // The graphical button draws the mask colour of its picture transparent.
    auto *button = control<QToolButton>(m_form, "Picture1");
    // Asked for at the picture's natural size, so the pixmap is not scaled and the samples fall in
    // the same halves as in the file.
    const QImage icon = button->icon().pixmap(QSize(20, 10)).toImage();
    QCOMPARE(icon.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(icon.pixelColor(15, 5).alpha(), 0);
    QCOMPARE(button->iconSize(), QSize(20, 10));
}

void TestFormBuilder::captionsTooWideShrinkToFit()
{
    // clang-format off
    const Layout table = {
        {"fit", "พอดี", System, System, 6000, 3000},
        {
            {"Label1",   Kind::Label,         "ป้อนแม่สูตรคูณ",                 150, 150,  1575, 300, {14.25}, {}, {}, 0},
            {"Label2",   Kind::Label,         "สั้น",                         150, 600,  1500, 450, {14.25}, {}, {}, 1},
            {"Command1", Kind::CommandButton, "ออกจากโปรแกรม",                150, 1050, 1335, 735, {9.75, Bold}, {}, {}, 2},
            {"Check1",   Kind::CheckBox,      "ตัวหนาและตัวเอียง",               150, 1800, 1695, 495, {14.25, Bold}, {}, {}, 3},
            {"Label3",   Kind::Label,         "ป้อนแม่สูตรคูณ",                 150, 2400, 1575, 300, {6}, {}, {}, 4},
            {"Label4",   Kind::Label,         "",                             3000, 150, 1575, 1200, {14.25}, {}, {}, 5},
            // Shaped, this caption is a pixel wider than its room, while its
            // characters' rounded advances add up to a pixel less.
            {"Option1",  Kind::OptionButton,  "ตัวเอียงและตัวหนา",               3000, 1500, 1875, 300, {9.75}, {}, {}, 6},
            // Wide enough for the word, not for the blanks after it.
            {"Command2", Kind::CommandButton, "เริ่มใหม่   ",                    3000, 1950, 780,  495, {9.75}, {}, {}, 7},
        },
    };
    // clang-format on
    Form form(table);

    // A label is asked for the font it draws with, while the buttons further down are asked for
    // font(), which for them is the shrunken one.
    const auto drawnSize = [&form](const char *name) {
        return control<FittingLabel>(&form, name)->drawnFont().pixelSize();
    };
    auto *tooLong = control<QLabel>(&form, "Label1");
    QVERIFY(drawnSize("Label1") < 19);
    QVERIFY(showsWholeText(tooLong));
    QCOMPARE(drawnSize("Label2"), 19);

    // Each button's caption, as drawn without its trailing blanks, within
    // the part of the button the style draws it in; smaller than its own
    // size only where that size does not fit.
    const struct
    {
        const char *name;
        QStyle::SubElement contents;
        // The table's size in pixels before any shrinking: 9.75 points make 13 and 14.25 make 19.
        int ownSize;
        bool shrinks;
    } buttons[] = {
        {"Command1", QStyle::SE_PushButtonContents, 13, true},
        {"Check1", QStyle::SE_CheckBoxContents, 19, true},
        {"Option1", QStyle::SE_RadioButtonContents, 13, true},
        {"Command2", QStyle::SE_PushButtonContents, 13, false},
    };
    for (const auto &[name, contents, ownSize, shrinks] : buttons) {
        auto *button = control<QAbstractButton>(&form, name);
        QStyleOptionButton option;
        option.initFrom(button);
        // The style decides how much of a button its caption may use, so the room is asked of the
        // style rather than taken from the button's width; for a check box it leaves out the
        // indicator.
        const int room = button->style()->subElementRect(contents, &option, button).width();
        // Measures the caption as a whole and in fractions of a pixel. Adding up rounded widths of
        // single characters could come out below the room when the drawn text does not, as with
        // Option1.
        const qreal drawn =
            QFontMetricsF(button->font()).horizontalAdvance(button->text().trimmed());
        QVERIFY2(
            drawn <= room,
            qPrintable(
                QStringLiteral("%1: %2 pixels of caption in %3").arg(name).arg(drawn).arg(room)));
        if (shrinks)
            QVERIFY2(button->font().pixelSize() < ownSize, name);
        else
            QCOMPARE(button->font().pixelSize(), ownSize);
    }
    QVERIFY(control<QPushButton>(&form, "Command1")->font().bold());

    // The same caption in a font small enough keeps its size.
    QCOMPARE(drawnSize("Label3"), 8);
    // A label with room for a second line wraps what a handler writes
    // later, and draws it smaller only once its lines overflow the label.
    auto *tall = control<QLabel>(&form, "Label4");
    // Label4 is 1200 / 15 = 80 pixels tall and may wrap, while Label1 has 20 pixels for its
    // 19-pixel font and stays on one line.
    QVERIFY(tall->wordWrap());
    QVERIFY(!tooLong->wordWrap());
    tall->setText("ตัวอย่าง ตัวอย่าง");
    QCOMPARE(drawnSize("Label4"), 19);
    tall->setText(QString("ตัวอย่าง ").repeated(12));
    QVERIFY(drawnSize("Label4") < 19);
    QVERIFY(drawnSize("Label4") >= 9);

    // A window built again comes out the same.
    Form again(table);
    for (const char *name :
         {"Label1", "Label2", "Command1", "Check1", "Label3", "Option1", "Command2"})
        QCOMPARE(control<QWidget>(&again, name)->font(), control<QWidget>(&form, name)->font());
    QVERIFY(control<QLabel>(&again, "Label4")->wordWrap());
}

// Text too long even at the smallest size keeps its start in view and is
// cut off at its end, where a centred QLabel would lose both ends.
void TestFormBuilder::textTooLongForTheSmallestSizeIsCutAtItsEnd()
{
    auto *label = control<FittingLabel>(m_form, "Label1");
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Three hundred dashes overflow the label's 200 pixels even at the smallest size, so part of
    // the text has to be lost.
    label->setText("1" + QString(300, u'-'));
    QCOMPARE(label->drawnFont().pixelSize(), SmallestPixelSize);

    // The "1" stands out among the dashes as the only tall ink.
    const QImage shot = label->grab(label->contentsRect()).toImage();
    const QColor background = label->palette().color(label->backgroundRole());
    // Counts the pixels in column x that differ from the label's background. A dash inks few rows
    // of a column, a digit's stem many.
    const auto inkRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < shot.height(); ++y)
            rows += shot.pixelColor(x, y) != background;
        return rows;
    };
    // Looks at the first eight columns only. If the text were centred and cut at both ends, dashes
    // alone would be there and the tallest column would stay under 5 rows.
    int tallest = 0;
    for (int x = 0; x < 8; ++x)
        tallest = qMax(tallest, inkRows(x));
    QVERIFY2(tallest >= 5, qPrintable(QString("tallest ink at the start: %1 rows").arg(tallest)));
}

void TestFormBuilder::timerTicks()
{
    // Runs the event loop until the condition holds or Qt's time limit passes. Asking for a second
    // tick shows that the timer repeats rather than firing once.
    QTRY_VERIFY(m_form->ticks >= 2);
}

void TestFormBuilder::badTableFails_data()
{
    QTest::addColumn<Layout>("table");

    // Each row spoils a single value in a fresh copy of the working table, so rows cannot affect
    // one another.
    Layout unknownColour = fixtureTable();
    unknownColour.controls[1].colours.text = 0x80000099;
    QTest::newRow("unknown system colour") << unknownColour;

    Layout duplicate = fixtureTable();
    duplicate.controls[1].name = "Command1";
    QTest::newRow("two controls of one name") << duplicate;

    Layout noFrame = fixtureTable();
    noFrame.controls[6].other.parent = "Frame9";
    QTest::newRow("no such frame") << noFrame;

    Layout noPicture = fixtureTable();
    noPicture.window.picture = ":/no/such/picture.png";
    QTest::newRow("no such picture") << noPicture;
}

void TestFormBuilder::badTableFails()
{
    QFETCH(Layout, table);
    // init() has just built the unspoilt table, so the one altered value is what makes the
    // constructor throw. An exception of an unrelated type would not pass.
    QVERIFY_THROWS_EXCEPTION(Failure, FixtureForm form(table));
}

// The table's names in a window's file that has Xlib's too: it builds as
// any other.
void TestFormBuilder::tableBesideXlib()
{
    // The unique_ptr takes ownership of the returned window, which is inspected without being
    // shown.
    const std::unique_ptr<Form> window(windowBesideXlib());
    auto *label = control<QLabel>(window.get(), "Label1");
    QCOMPARE(label->text(), u"ป้าย");
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->alignment(), Qt::AlignTop | Qt::AlignHCenter);
    QVERIFY(control<QLineEdit>(window.get(), "Text1")->isReadOnly());
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in a .cpp file, not in a header.
QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
