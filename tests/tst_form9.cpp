/*
 * Enters two operands in form9, presses one of the four operation buttons and compares label(4)
 * with the result as text. Buttons 1 to 4 add, subtract, multiply and divide, and button(5)
 * clears. Quotients are shown with two decimals, the other results with none that they do not
 * need. The clock label is a separate part of the window: a timer drives it, and its test presses
 * no button.
 */
#include "form.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class TestForm9 : public WindowSuite
{
    Q_OBJECT

public:
    TestForm9() : WindowSuite(u"form9"_s) {}

private slots:
    void operation_data();
    void operation();
    void sumAfterAQuotientHasNoForcedDecimals();
    void resultIsShownWhole_data();
    void resultIsShownWhole();

    void clearEmptiesTheBoxesAndFocusesText1();
    void clockShowsTheTimeFromTheFirstTick();
};

// An operand is read up to the first character that is not part of a number: "12abc" counts as 12,
// and "abc" or an empty box as 0. Dividing two empty boxes is left to the clear test, because it
// raises an error box and every row here must raise none.
void TestForm9::operation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("pressed"); // Command1 +, 2 -, 3 x, 4 /
    QTest::addColumn<QString>("result");

    QTest::newRow("12 + 5") << u"12"_s << u"5"_s << 1 << u"17"_s;
    QTest::newRow("12 - 5") << u"12"_s << u"5"_s << 2 << u"7"_s;
    QTest::newRow("12 x 5") << u"12"_s << u"5"_s << 3 << u"60"_s;
    QTest::newRow("12 / 5") << u"12"_s << u"5"_s << 4 << u"2.40"_s;
    QTest::newRow("5 - 12") << u"5"_s << u"12"_s << 2 << u"-7"_s;
    // 5 / 12 is 0.41666..., rounded to two decimals.
    QTest::newRow("5 / 12") << u"5"_s << u"12"_s << 4 << u"0.42"_s;
    QTest::newRow("-7 / 2") << u"-7"_s << u"2"_s << 4 << u"-3.50"_s;
    QTest::newRow("7 + 2") << u"7"_s << u"2"_s << 1 << u"9"_s;
    QTest::newRow("7 / 2") << u"7"_s << u"2"_s << 4 << u"3.50"_s;
    // The product of 2.5 and 4 is whole, so it is shown without decimals.
    QTest::newRow("2.5 x 4") << u"2.5"_s << u"4"_s << 3 << u"10"_s;
    QTest::newRow("empty + empty") << u""_s << u""_s << 1 << u"0"_s;
    QTest::newRow("empty - empty") << u""_s << u""_s << 2 << u"0"_s;
    QTest::newRow("empty x empty") << u""_s << u""_s << 3 << u"0"_s;
    QTest::newRow("12abc + 5") << u"12abc"_s << u"5"_s << 1 << u"17"_s;
    QTest::newRow("abc + 5") << u"abc"_s << u"5"_s << 1 << u"5"_s;
}

void TestForm9::operation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, pressed);
    QFETCH(QString, result);

    QTest::keyClicks(textBox(1), first);
    QTest::keyClicks(textBox(2), second);
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(pressed)); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(label(4)->text(), result);
    // The operands must stay as typed, so that another operation can be tried on them.
    QCOMPARE(textBox(1)->text(), first);
    QCOMPARE(textBox(2)->text(), second);
    QCOMPARE(QApplication::focusWidget(), button(pressed));
}

// Label4 is sized for a handful of digits; a longer result is drawn
// smaller rather than clipped on both sides, in the C locale as under a
// Thai one, whose face for digits is taller than the label.
void TestForm9::resultIsShownWhole_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("pressed"); // Command1 +, 2 -, 3 x, 4 /
    QTest::addColumn<QString>("result");

    QTest::newRow("short") << u"12"_s << 1 << u"17"_s;
    // The second operand is 5 in every row. Fifteen digits are still written out in full.
    QTest::newRow("15 digits") << u"123456789012345"_s << 2 << u"123456789012340"_s;
    QTest::newRow("product") << u"123456"_s << 3 << u"617280"_s;
    // The exact sum has eighteen digits. It is rounded to fifteen significant ones and written
    // with an exponent, so the added 5 no longer shows.
    QTest::newRow("exponent form") << u"123456789012345678"_s << 1 << u"1.23456789012346E+17"_s;
    QTest::newRow("negative exponent form")
        << u"-123456789012345678"_s << 2 << u"-1.23456789012346E+17"_s;
    QTest::newRow("negative") << u"-12"_s << 2 << u"-17"_s;
}

void TestForm9::resultIsShownWhole()
{
    QFETCH(QString, first);
    QFETCH(int, pressed);
    QFETCH(QString, result);

    QTest::keyClicks(textBox(1), first);
    QTest::keyClicks(textBox(2), "5");
    click(button(pressed));

    QCOMPARE(label(4)->text(), result);
    // text() tells what the label holds, not how much of it can be seen, so the drawing needs a
    // check of its own.
    QVERIFY(showsWholeText(label(4)));
}

// The two decimals belong to the division alone: after 3.50 the sum of the same operands must read
// 9, not 9.00.
void TestForm9::sumAfterAQuotientHasNoForcedDecimals()
{
    QTest::keyClicks(textBox(1), "7");
    QTest::keyClicks(textBox(2), "2");
    click(button(4));
    QCOMPARE(label(4)->text(), u"3.50"_s);
    click(button(1));
    QCOMPARE(label(4)->text(), u"9"_s);
}

void TestForm9::clearEmptiesTheBoxesAndFocusesText1()
{
    QTest::keyClicks(textBox(1), "12");
    QTest::keyClicks(textBox(2), "5");
    click(button(1));

    click(button(5));
    QCOMPARE(textBox(1)->text(), QString());
    QCOMPARE(textBox(2)->text(), QString());
    QCOMPARE(label(4)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), textBox(1));

    // Both operands now count as 0.
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(4)); });
    QCOMPARE(boxes.size(), 1);
    // Dividing 0 by 0 has to end in exactly one error box.
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
}

void TestForm9::clockShowsTheTimeFromTheFirstTick()
{
    auto *clock = fixture.control<QLabel>("Label3");
    // Read before any waiting, while the timer has had no chance to fire; the label stays empty
    // until the first tick.
    QCOMPARE(clock->text(), QString());
    auto *timer = fixture.control<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 700);

    // The macro keeps events running while it waits, which the timer needs in order to fire. Two
    // seconds leave room for two ticks of 700 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 2000);
    // A text that does not match the pattern gives an invalid time, so the next check tests the
    // format as well.
    const QTime shown = QTime::fromString(clock->text(), "hh:mm:ss");
    QVERIFY2(shown.isValid(), qPrintable(clock->text()));
    // secsTo compares times of day only. With 23:59:59 shown and 00:00:01 now it gives -86398, and
    // adding the 86400 seconds of a day makes that 2.
    int late = shown.secsTo(QTime::currentTime());
    if (late < 0) // the day turned between the tick and now
        late += 24 * 60 * 60;
    // The label drops fractions of a second and the wait looks at it only at intervals, so a
    // difference of up to two seconds is accepted.
    QVERIFY2(late >= 0 && late <= 2, qPrintable(clock->text()));
}

QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
