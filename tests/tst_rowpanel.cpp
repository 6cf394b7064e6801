// A table row explained to the learner: its fields in Thai and the Qt
// statements that build its control, each from a small row, and the panel
// that shows them, as a learner and a screen reader find it.

#include "rowdecoding.h"
#include "rowdescription.h"
#include "roweditor.h"
#include "rowpanel.h"
#include "rowstatements.h"
#include "tablerow.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// An unreadable row ends the whole test program here, as qFatal does not return, so the data rows
// need no check of their own. A row meant to be unreadable has to go straight to the panel, as in
// panelSaysWhatItCannotRead.
DecodedRow decoded(const QString &row)
{
    const std::optional<DecodedRow> read = decodeRow(tableRow(row));
    if (!read)
        qFatal("the row cannot be read: %s", qPrintable(row));
    return *read;
}

// "name: value", and the swatch's colour after a # where there is one.
QStringList fieldLines(const QList<DescribedField> &fields)
{
    QStringList lines;
    // QColor::name gives lower-case #rrggbb, so a background field of 0x00C0FFC0 ends in "
    // #c0ffc0". A field with an invalid swatch ends with its value.
    for (const DescribedField &field : fields)
        lines << field.name + u": "_s + field.value +
                     (field.swatch.isValid() ? u" "_s + field.swatch.name() : QString());
    return lines;
}

// Only an exact match counts: a pixel blended at the edge of a shape or letter is another colour.
// An image without pixels gives false.
bool hasPixelOf(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Asks the accessibility interface, as a screen reader does, and not the widget's accessibleName
// property, so a name the interface works out for itself counts too. The widget must have an
// interface, since the pointer is used at once.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// Qt Test runs each slot that has a _data namesake once for each row of that table. described and
// statements test functions that turn a row into text; the other three drive widgets. Each slot
// makes its own widgets, so no state passes from one to the next.
class TestRowPanel : public QObject
{
    Q_OBJECT

private slots:
    void described_data();
    void described();
    void statements_data();
    void statements();
    void panelShowsTheRow();
    void panelSaysWhatItCannotRead();
    void editorTellsEachChange();
};

void TestRowPanel::described_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("fields");

    // Positions divide by 15 (3960 / 15 = 264), and points become pixels by 96 / 72: 14.25 x 96 /
    // 72 = 19. An empty caption is still told of for a text box, while colours the row leaves out
    // give no line.
    QTest::newRow("a text box with a maximum length")
        << uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {14.25}, {}, {.maxLength = 3}, 1},)"_s
        << QStringList{u"ชื่อ: Text1"_s,
                       u"ชนิด: กล่องข้อความ"_s,
                       u"ข้อความ: ว่าง"_s,
                       u"ซ้าย: 3960 ทวิป ÷ 15 = 264 พิกเซล"_s,
                       u"บน: 1440 ทวิป ÷ 15 = 96 พิกเซล"_s,
                       u"กว้าง: 1575 ทวิป ÷ 15 = 105 พิกเซล"_s,
                       u"สูง: 615 ทวิป ÷ 15 = 41 พิกเซล"_s,
                       u"ฟอนต์: 14.25 พอยต์ (19 พิกเซลที่ 96 dpi)"_s,
                       u"ความยาวสูงสุด: 3 ตัวอักษร"_s,
                       u"ลำดับ Tab: 1"_s};

    // 100 / 15 is 6.67 and 8 / 15 is 0.53, so both round to the nearest pixel and the sign changes
    // from = to ≈. A colour's lowest byte is red: 0x000000FF comes out as #ff0000. CentredText
    // comes first although the row writes SingleBorder first.
    QTest::newRow("a label: rounded pixels, colours, options, a frame")
        << uR"({"Label4", Kind::Label, "ผล", 100, 8, 1935, 615, {24, Bold | Italic}, {.background = 0x00C0FFC0, .text = 0x000000FF}, {.options = SingleBorder | CentredText, .parent = "Frame1"}, 9},)"_s
        << QStringList{u"ชื่อ: Label4"_s,
                       u"ชนิด: ป้าย"_s,
                       u"ข้อความ: \"ผล\""_s,
                       u"ซ้าย: 100 ทวิป ÷ 15 ≈ 7 พิกเซล"_s,
                       u"บน: 8 ทวิป ÷ 15 ≈ 1 พิกเซล"_s,
                       u"กว้าง: 1935 ทวิป ÷ 15 = 129 พิกเซล"_s,
                       u"สูง: 615 ทวิป ÷ 15 = 41 พิกเซล"_s,
                       u"ฟอนต์: 24 พอยต์ (32 พิกเซลที่ 96 dpi), ตัวหนา, ตัวเอียง"_s,
                       u"สีพื้นหลัง: 0x00C0FFC0: ไบต์เรียงเป็น 0x00BBGGRR\nแดง (RR) C0, "
                       u"เขียว (GG) FF, น้ำเงิน (BB) C0 #c0ffc0"_s,
                       u"สีข้อความ: 0x000000FF: ไบต์เรียงเป็น 0x00BBGGRR\nแดง (RR) FF, "
                       u"เขียว (GG) 00, น้ำเงิน (BB) 00 #ff0000"_s,
                       u"ตัวเลือก: CentredText (ข้อความอยู่กึ่งกลาง)\nSingleBorder (มีเส้นขอบ)"_s,
                       u"อยู่ในกรอบ: Frame1 (ซ้ายและบนนับจากมุมของกรอบ)"_s,
                       u"ลำดับ Tab: 9 (ป้ายไม่รับโฟกัส Tab จึงข้ามไป)"_s};

    // The highlight colour differs from desktop to desktop, so the expected text takes it from the
    // running application's palette.
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    // A shape has no caption line, even with "" in the row. Its border is described although the
    // row does not set one: a solid line one pixel wide is what holds when nothing is said.
    QTest::newRow("a rounded shape in a system colour")
        << uR"({"Shape1", Kind::Shape, "", 1680, 120, 4455, 1095, {}, {.background = 0x8000000D}, {.options = OpaqueFill, .shape = ShapeKind::RoundedRectangle}},)"_s
        << QStringList{u"ชื่อ: Shape1"_s,
                       u"ชนิด: รูปทรง"_s,
                       u"ซ้าย: 1680 ทวิป ÷ 15 = 112 พิกเซล"_s,
                       u"บน: 120 ทวิป ÷ 15 = 8 พิกเซล"_s,
                       u"กว้าง: 4455 ทวิป ÷ 15 = 297 พิกเซล"_s,
                       u"สูง: 1095 ทวิป ÷ 15 = 73 พิกเซล"_s,
                       u"สีพื้นหลัง: 0x8000000D: สีของระบบหมายเลข 0D คือสีแถบของส่วนที่เลือก "_s + highlight,
                       u"ตัวเลือก: OpaqueFill (ระบายสีภายในรูปทรง)"_s,
                       u"รูปทรง: สี่เหลี่ยมมุมมน"_s,
                       u"เส้นขอบ: เส้นทึบ กว้าง 1 พิกเซล"_s};

    // In the raw string the break is a backslash and an n, as in the source of the table. The
    // description has to show those two characters again and not break the line.
    QTest::newRow("a caption of two lines, as the table writes it")
        << uR"({"Command1", Kind::CommandButton, "คิด\nเกรด", 2280, 2520, 1215, 735},)"_s
        << QStringList{u"ชื่อ: Command1"_s,
                       u"ชนิด: ปุ่ม"_s,
                       u"ข้อความ: \"คิด\\nเกรด\""_s,
                       u"ซ้าย: 2280 ทวิป ÷ 15 = 152 พิกเซล"_s,
                       u"บน: 2520 ทวิป ÷ 15 = 168 พิกเซล"_s,
                       u"กว้าง: 1215 ทวิป ÷ 15 = 81 พิกเซล"_s,
                       u"สูง: 735 ทวิป ÷ 15 = 49 พิกเซล"_s};

    // -20 / 15 is -1.33 and goes to -1, where rounding down would give -2. -615 / 15 is exactly
    // -41, so it keeps the = sign.
    QTest::newRow("left of and above its window, rounded as right of and below")
        << uR"({"Label1", Kind::Label, "", -20, -615, 1215, 735},)"_s
        << QStringList{u"ชื่อ: Label1"_s,
                       u"ชนิด: ป้าย"_s,
                       u"ข้อความ: ว่าง"_s,
                       u"ซ้าย: -20 ทวิป ÷ 15 ≈ -1 พิกเซล"_s,
                       u"บน: -615 ทวิป ÷ 15 = -41 พิกเซล"_s,
                       u"กว้าง: 1215 ทวิป ÷ 15 = 81 พิกเซล"_s,
                       u"สูง: 735 ทวิป ÷ 15 = 49 พิกเซล"_s};

    QTest::newRow("a timer: no place, its interval")
        << uR"({"Timer1", Kind::Timer, "", 120, 120, 0, 0, {}, {}, {.interval = 700}},)"_s
        << QStringList{u"ชื่อ: Timer1"_s, u"ชนิด: ตัวจับเวลา"_s, u"ช่วงเวลา: 700 มิลลิวินาที"_s};

    // Tab position 0 is a real position and gets its line; rows that leave the number out get
    // none. An empty caption gives no line for a list box, unlike a text box.
    QTest::newRow("a list box's items, its name for screen readers")
        << uR"({"List1", Kind::ListBox, "", 600, 480, 2655, 1860, {}, {}, {.items = {"จันทร์", "อังคาร"}, .accessibleName = "วันในสัปดาห์"}, 0},)"_s
        << QStringList{u"ชื่อ: List1"_s,
                       u"ชนิด: กล่องรายการ"_s,
                       u"ซ้าย: 600 ทวิป ÷ 15 = 40 พิกเซล"_s,
                       u"บน: 480 ทวิป ÷ 15 = 32 พิกเซล"_s,
                       u"กว้าง: 2655 ทวิป ÷ 15 = 177 พิกเซล"_s,
                       u"สูง: 1860 ทวิป ÷ 15 = 124 พิกเซล"_s,
                       u"รายการ: 2 รายการ: จันทร์, อังคาร"_s,
                       u"ชื่อสำหรับโปรแกรมอ่านหน้าจอ: \"วันในสัปดาห์\""_s,
                       u"ลำดับ Tab: 0"_s};
}

void TestRowPanel::described()
{
    QFETCH(QString, row);
    QFETCH(QStringList, fields);
    QCOMPARE(fieldLines(describeRow(decoded(row))), fields);
}

void TestRowPanel::statements_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("statements");

    QTest::newRow("a text box")
        << uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {}, {}, {.maxLength = 3}, 1},)"_s
        << QStringList{u"auto *Text1 = new QLineEdit(this);"_s,
                       u"Text1->setObjectName(\"Text1\");"_s,
                       u"Text1->setGeometry(264, 96, 105, 41);"_s, u"Text1->setMaxLength(3);"_s};

    // The parent named in the row takes the place of this. 24 points give 32 pixels, and bold and
    // italic are written out as false along with the size. 0x00004000 has 40 in its green byte, so
    // QColor gets 0x00, 0x40, 0x00. The see-through background adds no statement.
    QTest::newRow("a see-through label in a frame, a caption to escape")
        << uR"({"Label4", Kind::Label, "a \"b\"", 840, 720, 1935, 15, {24}, {.text = 0x00004000}, {.options = TransparentBackground, .parent = "Frame1"}},)"_s
        << QStringList{u"auto *Label4 = new QLabel(\"a \\\"b\\\"\", Frame1);"_s,
                       u"Label4->setObjectName(\"Label4\");"_s,
                       u"Label4->setGeometry(56, 48, 129, 1);"_s,
                       u"Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);"_s,
                       u"QFont Label4Font = font();"_s,
                       u"Label4Font.setPixelSize(32);"_s,
                       u"Label4Font.setBold(false);"_s,
                       u"Label4Font.setItalic(false);"_s,
                       u"Label4->setFont(Label4Font);"_s,
                       u"QPalette Label4Palette = Label4->palette();"_s,
                       u"Label4Palette.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x00));"_s,
                       u"Label4->setPalette(Label4Palette);"_s};

    QTest::newRow("a timer")
        << uR"({"Timer1", Kind::Timer, "", 0, 360, 0, 0, {}, {}, {.interval = 700}},)"_s
        << QStringList{u"auto *Timer1 = new QTimer(this);"_s,
                       u"Timer1->setObjectName(\"Timer1\");"_s,
                       u"Timer1->setTimerType(Qt::PreciseTimer);"_s, u"Timer1->setInterval(700);"_s,
                       u"Timer1->start();"_s};

    // The buddy is written as a variable and not in quotes, so Text1 must be declared before this
    // statement where the lines are used.
    QTest::newRow("a name for screen readers, the box a label prompts for")
        << uR"({"Label1", Kind::Label, "ชื่อ", 0, 0, 600, 300, {}, {}, {.options = TransparentBackground, .accessibleName = "ชื่อเล่น", .buddy = "Text1"}},)"_s
        << QStringList{u"auto *Label1 = new QLabel(\"ชื่อ\", this);"_s,
                       u"Label1->setObjectName(\"Label1\");"_s,
                       u"Label1->setGeometry(0, 0, 40, 20);"_s,
                       u"Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);"_s,
                       u"Label1->setAccessibleName(\"ชื่อเล่น\");"_s,
                       u"Label1->setBuddy(Text1);"_s};
}

void TestRowPanel::statements()
{
    QFETCH(QString, row);
    QFETCH(QStringList, statements);
    QCOMPARE(qtStatements(decoded(row), QApplication::font()), statements);
}

void TestRowPanel::panelShowsTheRow()
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *panel = new RowPanel(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(before);
    window.layout()->addWidget(panel);
    QCOMPARE(accessibleName(panel), u"แถวในตาราง");
    // Nothing is made for a panel no row has been shown in.
    QVERIFY(panel->findChildren<QWidget *>().isEmpty());

    panel->showRow(tableRow(
        uR"({"Label2", Kind::Label, "Label2", 1200, 4680, 4335, 1215, {18}, {.background = 0x0000FF00, .text = 0x000000FF}, {}, 4},)"_s));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTreeWidget *fields = panel->fields();
    QVERIFY(fields);
    QCOMPARE(accessibleName(fields), u"ช่องของแถว");
    // Each entry read as a screen reader reads it, name and value; a value
    // of two lines goes on in an entry of its own, nothing cut short.
    QStringList read;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(fields);
    for (int i = 0; i < fields->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = fields->topLevelItem(i);
        read << item->text(0) + u'|' + item->text(1);
    }
    QVERIFY2(read.contains(u"ซ้าย|1200 ทวิป ÷ 15 = 80 พิกเซล"_s), qPrintable(read.join(u'\n')));
    // indexOf gives -1 for a missing entry, and the colour cannot be the first field, so > 0 tests
    // both. value returns an empty string past the end of the list, so a lost second line fails
    // the comparison instead of reading outside the list.
    const qsizetype colour = read.indexOf(u"สีข้อความ|0x000000FF: ไบต์เรียงเป็น 0x00BBGGRR"_s);
    QVERIFY2(colour > 0, qPrintable(read.join(u'\n')));
    QCOMPARE(read.value(colour + 1), u"|แดง (RR) FF, เขียว (GG) 00, น้ำเงิน (BB) 00");
    QVERIFY(list && list->childCount() > 0);
    // By the keyboard, from field to field.
    fields->setFocus();
    fields->setCurrentItem(fields->topLevelItem(0));
    QTest::keyClick(fields, Qt::Key_Down);
    QCOMPARE(fields->currentItem(), fields->topLevelItem(1));
    const QImage drawn = panel->grab().toImage();
    // The row's text colour 0x000000FF is red and its background 0x0000FF00 green; both must be
    // painted in the panel in their full shade.
    QVERIFY(hasPixelOf(drawn, QColor(0xFF, 0x00, 0x00)));
    QVERIFY(hasPixelOf(drawn, QColor(0x00, 0xFF, 0x00)));

    auto *statements = panel->findChild<QPlainTextEdit *>();
    QVERIFY(statements);
    QCOMPARE(accessibleName(statements), u"คำสั่ง Qt ที่สร้างตัวควบคุมเดียวกัน");
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(statements)->textInterface();
    QVERIFY(text);
    QVERIFY(text->text(0, text->characterCount())
                .startsWith(u"auto *Label2 = new QLabel(\"Label2\", this);\n"));
    before->setFocus();
    // Tab must leave the list of fields and go on to the statements, not move inside the list, or
    // a keyboard user would be held there.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fields);
    QTest::keyClick(fields, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), statements);
    // Ctrl+End goes to the end of the text and Shift+Home selects back to the start of that line,
    // so the selection is the last statement.
    QTest::keyClick(statements, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(statements, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(statements->textCursor().selectedText(), u"Label2->setAutoFillBackground(true);");

    // clear empties the controls and keeps them: the pointers taken above are used again after it.
    panel->clear();
    QCOMPARE(fields->topLevelItemCount(), 0);
    QVERIFY(statements->toPlainText().isEmpty());
}

void TestRowPanel::panelSaysWhatItCannotRead()
{
    RowPanel panel;
    // left stands where a number belongs, so the row cannot be decoded. The first entry then names
    // the control and the statements stay empty, so no half-read row is shown.
    panel.showRow(tableRow(uR"({"Label1", Kind::Label, "x", left, 2, 3, 4},)"_s));
    QCOMPARE(panel.fields()->topLevelItem(0)->text(0), u"อ่านแถวของ Label1 ไม่ได้");
    QVERIFY(panel.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
}

// The form of a row's fields tells of each change a learner makes, of the
// row once a field makes one and of the control's state, and of a wish for
// the table's row again; a field filled from a row, or typed wrong, tells
// nothing.
void TestRowPanel::editorTellsEachChange()
{
    RowEditor editor;
    // The spies are attached before setRow, so a signal sent while the fields are being filled
    // would be counted and break the check for 0 below.
    QSignalSpy edited(&editor, &RowEditor::edited);
    QSignalSpy enabled(&editor, &RowEditor::enabledChanged);
    QSignalSpy restore(&editor, &RowEditor::restoreRequested);
    editor.setRow(
        decoded(
            uR"({"Text1", Kind::TextBox, "", 3960, 1440, 1575, 615, {}, {}, {.maxLength = 3}, 1},)"_s),
        QSize(7500, 6150), false, true, true);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(edited.count() + enabled.count(), 0);

    // An editor is found by its accessible name, so this also tests that the names are there. A
    // missing one ends the program, as the callers use the pointer unchecked.
    const auto named = [&](const QString &name) {
        for (QWidget *widget : editor.editors())
            if (widget->accessibleName() == name)
                return widget;
        qFatal("no editor %s", qPrintable(name));
    };
    auto *length = static_cast<QLineEdit *>(named(u"ความยาวสูงสุด (ตัวอักษร)"_s));
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, u"5"_s);
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(edited.count(), 1);
    // The signal carries the whole row: the changed length is 5 and the width is still the 1575 it
    // was filled with.
    const auto row = edited.first().first().value<DecodedRow>();
    QCOMPARE(row.other.maxLength, 5);
    QCOMPARE(row.width, 1575);

    length->selectAll();
    QTest::keyClicks(length, u"x"_s);
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(editor.problemOf(length)->text(), u"ใส่ตัวเลข");

    auto *enabledBox = static_cast<QCheckBox *>(named(u"ใช้งานได้ (ไม่อยู่ในแถว)"_s));
    enabledBox->setFocus();
    QTest::keyClick(enabledBox, Qt::Key_Space);
    QCOMPARE(enabled.count(), 1);
    // One press of Space turns the box off, so the signal says false. This state is not part of
    // the row and has a signal of its own.
    QCOMPARE(enabled.first().first().toBool(), false);
    QTest::mouseClick(named(u"คืนค่าเดิม"_s), Qt::LeftButton);
    QCOMPARE(restore.count(), 1);
}

// QTEST_MAIN makes the QApplication that the widgets and the palette need. The moc file is
// included because the Q_OBJECT class stands in this source file and not in a header.
QTEST_MAIN(TestRowPanel)
#include "tst_rowpanel.moc"
