/*
 * Tests a window that takes a name in Text1 and a price in Text2, shows the 7 percent tax in Text3
 * and a summary with the total in Text4 on Command1, and clears all four on Command2. Naming the
 * form in the constructor makes WindowSuite open it afresh before each test function. The tests
 * type and click as a user does, then compare texts, focus and message boxes. A click that may
 * raise a box runs inside dismissBoxes(), since a modal box would otherwise hold the test up.
 */
#include "form.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QString Missing = u"กรุณากรอกข้อมูลให้ครบ"_s;
// The blanks at both ends belong to the title and are compared with it.
const QString WarningTitle = u" คำเตือน "_s;

// Builds the whole text expected in Text4, with its blanks and line break, so a comparison also
// catches a second summary added to the first.
QString summary(const QString &name, const QString &total)
{
    return u"  สินค้า  "_s + name + u"\n ราคารวมภาษี  "_s + total + u"  บาท"_s;
}

} // namespace

class TestForm11 : public WindowSuite
{
    Q_OBJECT

public:
    TestForm11() : WindowSuite(u"Form11"_s) {}

private slots:
    void landscapeCoversAllButTheRightmostColumn();
    void resultBoxesAreReadOnly();

    void tax_data();
    void tax();
    void computingTwiceRepeatsNothing();

    void missingEntryWarns_data();
    void missingEntryWarns();
    void resetThenComputeWarnsAboutTheName();
    void overflowingTotalStillShowsTheTax();

private:
    QPlainTextEdit *summaryBox() const { return fixture.control<QPlainTextEdit>("Text4"); }
    QString summaryText() const { return summaryBox()->toPlainText(); }
    void compute(const QString &name, const QString &price);
    QWidget *focusAfterTheBox() const;
};

// Clears both entries first, because typeText() adds to what a box already holds. It does not
// dismiss boxes, so a call whose entries raise one must itself run inside dismissBoxes().
void TestForm11::compute(const QString &name, const QString &price)
{
    textBox(1)->clear();
    textBox(2)->clear();
    typeText(textBox(1), name);
    typeText(textBox(2), price);
    click(button(1));
}

// The offscreen platform has no window manager to hand the activation back
// to the window once its message box has closed, so the test does it.
QWidget *TestForm11::focusAfterTheBox() const
{
    Form *window = fixture.window();
    window->activateWindow();
    // A window that stays inactive gives nullptr, which fails the caller's comparison with a text
    // box.
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return QApplication::focusWidget();
}

void TestForm11::landscapeCoversAllButTheRightmostColumn()
{
    const QImage picture(":/pictures/landscape.png");
    QCOMPARE(picture.size(), QSize(400, 400));
    // The window is one pixel wider than the picture, so column 400 is the only one the picture
    // leaves uncovered.
    const QImage shown = fixture.window()->grab().toImage();
    QCOMPARE(shown.size(), QSize(401, 400));

    // Corners and edges that no control covers.
    for (const QPoint &at : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 399), QPoint(399, 399),
                             QPoint(200, 10), QPoint(10, 200)})
        QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (int y : {0, 200, 399})
        QCOMPARE(shown.pixelColor(400, y), highlight);
}

void TestForm11::resultBoxesAreReadOnly()
{
    compute("Pen", "250");
    // Key events are sent straight to the widget, so a box that accepted typing would change even
    // without the focus. The results of 250, which are 17.5 and 267.5, must survive.
    typeText(textBox(3), "9");
    summaryBox()->setFocus();
    typeText(summaryBox(), "9");
    QTest::keyClick(summaryBox(), Qt::Key_Backspace);
    QCOMPARE(textBox(3)->text(), u"17.5"_s);
    QCOMPARE(summaryText(), summary("Pen", "267.5"));
}

void TestForm11::tax_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("taxShown");
    QTest::addColumn<QString>("totalShown");

    QTest::newRow("Pen 250") << u"Pen"_s << u"250"_s << u"17.5"_s << u"267.5"_s;
    QTest::newRow("1000") << u"Pen"_s << u"1000"_s << u"70"_s << u"1070"_s;
    // 59.5 x 0.07 = 4.165 and 59.5 + 4.165 = 63.665, so a window that rounded to two decimals
    // would fail here.
    QTest::newRow("59.5 not rounded") << u"Pen"_s << u"59.5"_s << u"4.165"_s << u"63.665"_s;
    QTest::newRow("-250") << u"Pen"_s << u"-250"_s << u"-17.5"_s << u"-267.5"_s;
    QTest::newRow("abc is 0") << u"Pen"_s << u"abc"_s << u"0"_s << u"0"_s;
    // Only the leading number counts: 12 x 0.07 = 0.84, and the total is 12.84. The row before has
    // no leading number and so counts as 0.
    QTest::newRow("12abc is 12") << u"Pen"_s << u"12abc"_s << u"0.84"_s << u"12.84"_s;
    QTest::newRow("Thai name") << u"ปากกา"_s << u"100"_s << u"7"_s << u"107"_s;
    // Blanks count as a name, so no warning is expected.
    QTest::newRow("name of blanks") << u"   "_s << u"100"_s << u"7"_s << u"107"_s;
}

void TestForm11::tax()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, taxShown);
    QFETCH(QString, totalShown);

    typeText(textBox(1), name);
    typeText(textBox(2), price);
    // Hides the method compute() within this function, which types into the new window itself.
    QAbstractButton *compute = button(1);
    // A box that should not appear is dismissed and counted, so it fails the check below instead
    // of blocking the test.
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(textBox(3)->text(), taxShown);
    QCOMPARE(summaryText(), summary(name, totalShown));
    QCOMPARE(textBox(1)->text(), name);
    QCOMPARE(textBox(2)->text(), price);
    QCOMPARE(QApplication::focusWidget(), compute);
}

void TestForm11::computingTwiceRepeatsNothing()
{
    compute("Pen", "250");
    click(button(1));
    QCOMPARE(textBox(3)->text(), u"17.5"_s);
    QCOMPARE(summaryText(), summary("Pen", "267.5"));
}

void TestForm11::missingEntryWarns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("focused"); // the box to fill first

    // With both missing, the name comes first.
    QTest::newRow("both empty") << u""_s << u""_s << 1;
    QTest::newRow("name empty") << u""_s << u"250"_s << 1;
    QTest::newRow("price empty") << u"Pen"_s << u""_s << 2;
}

void TestForm11::missingEntryWarns()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(int, focused);

    // Fills the results first, with 7 and 107 for a price of 100, so that the checks at the end
    // can tell results left alone from results cleared.
    compute("Book", "100");
    textBox(1)->setText(name);
    textBox(2)->setText(price);
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(1)); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, WarningTitle);
    QCOMPARE(boxes[0].text, Missing);
    QCOMPARE(boxes[0].buttons.size(), 1);
    QCOMPARE(focusAfterTheBox(), textBox(focused));
    // Nothing was computed.
    QCOMPARE(textBox(3)->text(), u"7"_s);
    QCOMPARE(summaryText(), summary("Book", "107"));
    QCOMPARE(textBox(2)->text(), price);
}

void TestForm11::resetThenComputeWarnsAboutTheName()
{
    compute("Pen", "250");
    click(button(2));
    for (const QString &text :
         {textBox(1)->text(), textBox(2)->text(), textBox(3)->text(), summaryText()})
        QCOMPARE(text, QString());
    // Reset also puts the focus back on the name, ready for the next entry.
    QCOMPARE(QApplication::focusWidget(), textBox(1));

    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(1)); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, WarningTitle);
    QCOMPARE(focusAfterTheBox(), textBox(1));
    QCOMPARE(textBox(3)->text(), QString());
}

// The tax is shown before the total is computed. tst_windows checks the
// error box and what the window shows and computes after it.
void TestForm11::overflowingTotalStillShowsTheTax()
{
    // The tax is in range, the total is not.
    QCOMPARE(dismissBoxes([&] { compute("Pen", "1.7e308"); }).size(), 1);
    QCOMPARE(textBox(3)->text(), u"1.19E+307"_s);
}

QTEST_MAIN(TestForm11)
#include "tst_Form11.moc"
