/*
 * Types numbers into the first text box of form10, presses button(2) to compute and compares the
 * second box with a twelve-line multiplication table built independently by the table() helpers.
 * The window's name goes to WindowSuite once, and the tests then reach the controls through
 * textBox(), button() and tableBox(). Button(1) clears both boxes. Text is compared whole, line
 * breaks included, so a leftover, missing or doubled line fails a test.
 */
#include "form.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The twelve lines for n written as shownN, each product as it is shown.
QString table(const QString &shownN, const QStringList &products)
{
    // products must hold at least twelve entries, the first for the factor 1. Each line ends in a
    // line break, the last one too, so the text has an empty line after the table.
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += shownN + " x " + QString::number(i) + " => " + products[i - 1] + "\n";
    return text;
}

// Covers whole numbers and leaves the layout to the other overload: -3 gives "-3 x 2 => -6" as its
// second line.
QString table(int n)
{
    QStringList products;
    for (int i = 1; i <= 12; ++i)
        products << QString::number(n * i);
    return table(QString::number(n), products);
}

} // namespace

class TestForm10 : public WindowSuite
{
    Q_OBJECT

public:
    TestForm10() : WindowSuite(u"form10"_s) {}

private slots:
    void tableBoxIsReadOnly();

    void multiplicationTable_data();
    void multiplicationTable();
    void computingTwiceShowsOneTable();
    void editingAfterAComputeLeavesTheTable();
    void clearEmptiesBothBoxes();
    void overflowKeepsTheLinesAlreadyWritten();

private:
    QPlainTextEdit *tableBox() const { return fixture.control<QPlainTextEdit>("Text2"); }
    QString tableText() const { return tableBox()->toPlainText(); }
};

// A table is computed first so that Backspace has something it could delete and the typed digits
// something to spoil.
void TestForm10::tableBoxIsReadOnly()
{
    QTest::keyClicks(textBox(1), "3");
    click(button(2));
    tableBox()->setFocus();
    QTest::keyClicks(tableBox(), "99");
    QTest::keyClick(tableBox(), Qt::Key_Backspace);
    QCOMPARE(tableText(), table(3));
}

// The table shows the number as it was read, not as it was typed: "12abc" counts as 12, "007" as
// 7, and "abc" or an empty box as 0.
void TestForm10::multiplicationTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("7") << u"7"_s << table(7);
    QTest::newRow("empty") << u""_s << table(0);
    // The products are spelt out because they are not all whole. Those that are carry no decimals:
    // 2.5 x 2 is shown as 5.
    QTest::newRow("2.5") << u"2.5"_s
                         << table("2.5", {"2.5", "5", "7.5", "10", "12.5", "15", "17.5", "20",
                                          "22.5", "25", "27.5", "30"});
    QTest::newRow("-3") << u"-3"_s << table(-3);
    QTest::newRow("abc") << u"abc"_s << table(0);
    QTest::newRow("12abc") << u"12abc"_s << table(12);
    QTest::newRow("007") << u"007"_s << table(7);
}

void TestForm10::multiplicationTable()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QTest::keyClicks(textBox(1), typed);
    QAbstractButton *compute = button(2);
    // The click runs inside dismissBoxes so that a message box raised by it would turn up in the
    // list, which must stay empty here.
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(tableText(), expected);
    QCOMPARE(tableBox()->document()->blockCount(), 13); // twelve lines and the empty one after
    QCOMPARE(textBox(1)->text(), typed);
    QCOMPARE(QApplication::focusWidget(), compute);
}

// The second computation must replace the first table, not add twelve more lines to it.
void TestForm10::computingTwiceShowsOneTable()
{
    QTest::keyClicks(textBox(1), "7");
    click(button(2));
    click(button(2));
    QCOMPARE(tableText(), table(7));
}

// Typing 5 after the 7 makes the input 75, but the table of 7 has to stand until the button is
// pressed again.
void TestForm10::editingAfterAComputeLeavesTheTable()
{
    QTest::keyClicks(textBox(1), "7");
    click(button(2));
    textBox(1)->setFocus();
    QTest::keyClicks(textBox(1), "5");
    QCOMPARE(tableText(), table(7));
    click(button(2));
    QCOMPARE(tableText(), table(75));
}

void TestForm10::clearEmptiesBothBoxes()
{
    QTest::keyClicks(textBox(1), "7");
    click(button(2));

    click(button(1));
    QCOMPARE(textBox(1)->text(), QString());
    QCOMPARE(tableText(), QString());
    QCOMPARE(QApplication::focusWidget(), textBox(1));

    // The cleared box counts as 0, so computing right after a clear gives the table of 0.
    click(button(2));
    QCOMPARE(tableText(), table(0));
}

// tst_windows checks the error box and what the window computes after it.
void TestForm10::overflowKeepsTheLinesAlreadyWritten()
{
    // A table of 2 is written first; the checks on the first and last lines below would show it if
    // any of it survived.
    QTest::keyClicks(textBox(1), "2");
    click(button(2));
    textBox(1)->setText("2e307"); // 9 x 2e307 is beyond the range of a Number

    QCOMPARE(dismissBoxes([&] { click(button(2)); }).size(), 1);

    const QStringList lines = tableText().split("\n");
    // 8 x 2e307 is 1.6e308 and still fits, so eight lines are finished. Splitting at the line
    // breaks adds the empty string after the last one, which makes nine.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), u"2E+307 x 1 => 2E+307"_s);
    QCOMPARE(lines[7], u"2E+307 x 8 => 1.6E+308"_s);
    QCOMPARE(lines.last(), QString());
}

QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
