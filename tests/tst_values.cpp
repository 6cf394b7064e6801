/*
 * Checks conversion between text and numbers, two display patterns, and the four arithmetic
 * operations against known results. The larger tests come in pairs: a function whose name ends in
 * _data fills a table, and Qt Test runs its partner once per row, where QFETCH takes out the
 * columns by name and type. A refusal is expected as a thrown Failure, and where the reason
 * matters its cause() is compared as well. The tests share no state, so each row stands alone. One
 * test joins both directions by writing a number, reading it back and writing it again.
 */
#include "failure.h"
#include "values.h"

#include <QTest>
#include <cmath>
#include <limits>

// Makes the enum known to Qt's meta-type system, so that it can be a column type in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Failure::Cause)

class TestValues : public QObject
{
    Q_OBJECT

private slots:
    void textToNumber_data();
    void textToNumber();
    void textToNumberOverflows();

    void textToInteger16_data();
    void textToInteger16();
    void textToInteger16Fails_data();
    void textToInteger16Fails();

    void numberToText_data();
    void numberToText();
    void numberToTextRefusesInfinity();
    void numberToTextReadsBack_data();
    void numberToTextReadsBack();

    void formatTwoDecimals_data();
    void formatTwoDecimals();
    void formatClock_data();
    void formatClock();
    void unknownPatternFails();

    void arithmetic();
    void arithmeticFails_data();
    void arithmeticFails();
};

// The reading is lenient: it takes the number at the start of the text and ignores what follows,
// so 12abc gives 12 and text without a leading number gives 0 instead of a failure.
void TestValues::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("letters after") << "12abc" << 12.0;
    QTest::newRow("no leading number") << "abc" << 0.0;
    QTest::newRow("Thai text") << "สิบ" << 0.0;
    QTest::newRow("negative") << "-7" << -7.0;
    QTest::newRow("plus sign") << "+2.5" << 2.5;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("fraction") << "59.5" << 59.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("blanks around") << "  42 \t" << 42.0;
    // Blanks are dropped even between digits, line breaks included, so 1, 2 and 3 join into 123.
    // TextToInteger16 refuses such a text.
    QTest::newRow("blanks inside") << "1 2\r\n3" << 123.0;
    QTest::newRow("blank after sign") << "- 4" << -4.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("capital exponent") << "2E-2" << 0.02;
    // An exponent counts only when digits follow it. In 3e+x the e and the sign are left unread
    // and 3 remains.
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
    QTest::newRow("comma is no point") << "1,5" << 1.0;
    QTest::newRow("Thai digits are no digits") << "๑๒" << 0.0;
    QTest::newRow("largest") << "1.7976931348623157e308" << 1.7976931348623157e308;
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    QTest::newRow("denormal") << "5e-324" << 5e-324;
    // The largest Number as NumberToText writes it, rounded up to 15 digits.
    QTest::newRow("largest as written") << "1.79769313486232E+308" << 1.7976931348623157e308;
    // The 15-digit text lies above the largest double, 1.7976931348623157e308, yet has to read as
    // that bound, or NumberToText could write a number that cannot be read back. One step more in
    // the last digit, 1.79769313486233e308, is an overflow in the next test.
    QTest::newRow("most negative as written")
        << "-1.79769313486232E+308" << -1.7976931348623157e308;
}

void TestValues::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE on doubles accepts a relative difference of about 1e-12, but an expected 0 has to
    // be met exactly.
    QCOMPARE(TextToNumber(text), number);
}

void TestValues::textToNumberOverflows()
{
    // In 9999999999e300 the exponent alone would fit; the ten digits before it lift the value to
    // about 1e310. The last text is just past what is still read as the largest double.
    for (const char *text : {"1e309", "-2e400", "9999999999e300", "1.79769313486233e308"}) {
        try {
            TextToNumber(QString::fromLatin1(text));
            // Reached only when the text was accepted. QFAIL leaves the test function, so the
            // remaining texts are not tried.
            QFAIL(text);
        } catch (const Failure &failure) {
            QCOMPARE(failure.cause(), Failure::Cause::Overflow);
        }
    }
}

void TestValues::textToInteger16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("whole") << "75" << 75;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("zero") << "000" << 0;
    // A half goes to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. FormatValue rounds halves
    // differently, away from zero.
    QTest::newRow("half to even 0.5") << "0.5" << 0;
    QTest::newRow("half to even .5") << ".5" << 0;
    QTest::newRow("half to even 1.5") << "1.5" << 2;
    QTest::newRow("half to even 2.5") << "2.5" << 2;
    QTest::newRow("rounds up") << "9.9" << 10;
    QTest::newRow("rounds down") << "0.4" << 0;
    QTest::newRow("point last") << "5." << 5;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("blanks around") << " 80 " << 80;
    QTest::newRow("exponent") << "1e3" << 1000;
    QTest::newRow("smallest") << "-32768" << -32768;
    QTest::newRow("largest") << "32767" << 32767;
    // Rounding comes before the range check. -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to 32768 and is refused below.
    QTest::newRow("rounds into range") << "-32768.5" << -32768;
}

void TestValues::textToInteger16()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // The cast gives both sides of QCOMPARE the same type, which it requires.
    QCOMPARE(int(TextToInteger16(text)), value);
}

// Unlike TextToNumber, this reading wants the whole text to be one number: empty text, trailing
// letters and blanks between digits all fail.
void TestValues::textToInteger16Fails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure::Cause>("cause");

    const auto notANumber = Failure::Cause::NotANumber;
    const auto outOfRange = Failure::Cause::OutOfRange;
    QTest::newRow("empty") << "" << notANumber;
    QTest::newRow("blanks only") << "   " << notANumber;
    QTest::newRow("lone point") << "." << notANumber;
    QTest::newRow("two points") << ".." << notANumber;
    QTest::newRow("point between points") << "1.2." << notANumber;
    QTest::newRow("letters after") << "12abc" << notANumber;
    QTest::newRow("blank inside") << "1 2" << notANumber;
    QTest::newRow("lone minus") << "-" << notANumber;
    QTest::newRow("exponent without digits") << "1e" << notANumber;
    QTest::newRow("above") << "32768" << outOfRange;
    QTest::newRow("rounds above") << "32767.5" << outOfRange;
    QTest::newRow("below") << "-32769" << outOfRange;
    // Too large even for a double. The cause has to be OutOfRange here, not the Overflow that
    // TextToNumber gives for such texts.
    QTest::newRow("beyond a Number") << "1e400" << outOfRange;
}

void TestValues::textToInteger16Fails()
{
    QFETCH(QString, text);
    QFETCH(Failure::Cause, cause);
    try {
        TextToInteger16(text);
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.cause(), cause);
    }
}

// Numbers are written with at most 15 significant digits, which hides binary noise: 0.1 + 0.2 is
// stored as 0.30000000000000004 and shows as 0.3.
void TestValues::numberToText_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 17.0 << "17";
    QTest::newRow("negative") << -7.0 << "-7";
    QTest::newRow("0.07 x 100") << 0.07 * 100 << "7";
    QTest::newRow("59.5 x 0.07") << 59.5 * 0.07 << "4.165";
    QTest::newRow("59.5 + its tax") << 59.5 + 59.5 * 0.07 << "63.665";
    QTest::newRow("250 x 0.07") << 250 * 0.07 << "17.5";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("below one") << 0.42 << "0.42";
    QTest::newRow("a third") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    // The choice between plain and exponent form follows the rounding: at 15 digits this value
    // becomes 1000000000000000, which needs 16 places, so it is written as 1E+15.
    QTest::newRow("rounds to 1E+15") << 999999999999999.9 << "1E+15";
    QTest::newRow("large") << 1.5e307 << "1.5E+307";
    QTest::newRow("negative large") << -2.5e20 << "-2.5E+20";
    // The lower edge of the plain form. A tenth of this value, in the next row, already takes an
    // exponent, padded to two digits.
    QTest::newRow("1E-05 plain") << 1e-5 << "0.00001";
    QTest::newRow("1E-06") << 1e-6 << "1E-06";
    QTest::newRow("small with digits") << 1.25e-7 << "1.25E-07";
    QTest::newRow("largest") << 1.7976931348623157e308 << "1.79769313486232E+308";
    QTest::newRow("denormal") << 5e-324 << "4.94065645841247E-324";
}

void TestValues::numberToText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(NumberToText(number), text);
}

void TestValues::numberToTextRefusesInfinity()
{
    QVERIFY_THROWS_EXCEPTION(Failure, NumberToText(INFINITY));
    QVERIFY_THROWS_EXCEPTION(Failure, NumberToText(NAN));
}

void TestValues::numberToTextReadsBack_data()
{
    QTest::addColumn<double>("number");

    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("most negative") << -std::numeric_limits<double>::max();
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("first exponent form") << 1e15;
    QTest::newRow("15 nines") << 999999999999999.0;
    QTest::newRow("a third") << 1.0 / 3;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
}

// What NumberToText shows, TextToNumber reads back to 15 digits, and
// writing that again gives the same text; the same holds for "0.00" to the
// hundredth.
void TestValues::numberToTextReadsBack()
{
    QFETCH(double, number);
    const QString text = NumberToText(number);
    const double back = TextToNumber(text);
    // Rounding to 15 digits moves a value by at most 5e-15 of its size, which the bound covers.
    // For the smallest denormal the bound itself underflows to 0, so that value has to come back
    // exactly.
    QVERIFY2(std::fabs(back - number) <= 1e-14 * std::fabs(number), qPrintable(text));
    QCOMPARE(NumberToText(back), text);
    const double twoDecimals = TextToNumber(FormatValue(number, "0.00"));
    // The hundredth allows 0.005, and the relative part covers large numbers, where 15 digits are
    // coarser than that: at 1e15 it allows 10.
    QVERIFY(std::fabs(twoDecimals - number) <= 0.005 + 1e-14 * std::fabs(number));
}

void TestValues::formatTwoDecimals_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("12 / 5") << 12.0 / 5 << "2.40";
    QTest::newRow("5 / 12") << 5.0 / 12 << "0.42";
    QTest::newRow("1 / 3") << 1.0 / 3 << "0.33";
    QTest::newRow("2 / 3") << 2.0 / 3 << "0.67";
    QTest::newRow("-7 / 2") << -7.0 / 2 << "-3.50";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("whole") << 3.0 << "3.00";
    // 0.125 is exact in binary, so this is a true tie. Rounding to even would give 0.12.
    QTest::newRow("half away from zero") << 0.125 << "0.13";
    QTest::newRow("negative half away from zero") << -0.125 << "-0.13";
    // The double nearest to 1.005 lies slightly below it, so rounding the stored value would give
    // 1.00. The expected 1.01 needs rounding on the decimal digits.
    QTest::newRow("decimal half") << 1.005 << "1.01";
    QTest::newRow("carry into a new digit") << 9.995 << "10.00";
    QTest::newRow("just below a half") << 0.004999 << "0.00";
    QTest::newRow("rounds up to a hundredth") << 0.005 << "0.01";
    // A result that rounds to zero loses its minus sign.
    QTest::newRow("negative rounding to zero") << -0.001 << "0.00";
    QTest::newRow("tiny") << 1e-300 << "0.00";
    QTest::newRow("large") << 1.5e17 << "150000000000000000.00";
}

void TestValues::formatTwoDecimals()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(FormatValue(number, QStringLiteral("0.00")), text);
}

// The clock has 24 hours and two digits in each part: 14 stays 14, 9 becomes 09 and midnight is
// 00.
void TestValues::formatClock_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("afternoon") << QTime(14, 1, 5) << "14:01:05";
    QTest::newRow("morning keeps the zero") << QTime(9, 5, 0) << "09:05:00";
    QTest::newRow("midnight") << QTime(0, 0, 59) << "00:00:59";
    QTest::newRow("last second") << QTime(23, 59, 59) << "23:59:59";
}

void TestValues::formatClock()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    // The date has no effect on the expected text, since the pattern names only hours, minutes and
    // seconds.
    QCOMPARE(FormatValue(QDateTime(QDate(2026, 12, 22), time), QStringLiteral("hh:mm:ss")), text);
}

// Both patterns are close to accepted ones, 0.00 and hh:mm:ss. A near match has to fail, not fall
// back to some default format.
void TestValues::unknownPatternFails()
{
    QVERIFY_THROWS_EXCEPTION(Failure, FormatValue(1.0, QStringLiteral("0.000")));
    QVERIFY_THROWS_EXCEPTION(Failure, FormatValue(CurrentDateTime(), QStringLiteral("hh:mm")));
}

void TestValues::arithmetic()
{
    QCOMPARE(Add(12, 5), 17.0);
    QCOMPARE(Subtract(5, 12), -7.0);
    QCOMPARE(Multiply(2.5, 4), 10.0);
    // Whole arguments still give a true quotient, 2.4 and not the 2 of integer division.
    QCOMPARE(Divide(12, 5), 2.4);
    QCOMPARE(Divide(-7, 2), -3.5);
}

void TestValues::arithmeticFails_data()
{
    QTest::addColumn<char>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Failure::Cause>("cause");

    const auto byZero = Failure::Cause::DivisionByZero;
    const auto overflow = Failure::Cause::Overflow;
    // A zero divisor is reported before any quotient is judged, so 0 / 0 is a division by zero
    // too, and -0.0 counts as zero.
    QTest::newRow("5 / 0") << '/' << 5.0 << 0.0 << byZero;
    QTest::newRow("0 / 0") << '/' << 0.0 << 0.0 << byZero;
    QTest::newRow("5 / -0") << '/' << 5.0 << -0.0 << byZero;
    QTest::newRow("quotient too large") << '/' << 1e308 << 1e-10 << overflow;
    // 1.6e307 times 12 is 1.92e308, past the largest double of about 1.798e308. The difference
    // below overflows on the negative side, at -3.4e308.
    QTest::newRow("product too large") << '*' << 1.6e307 << 12.0 << overflow;
    QTest::newRow("sum too large") << '+' << 1.7e308 << 1.7e308 << overflow;
    QTest::newRow("difference too large") << '-' << -1.7e308 << 1.7e308 << overflow;
}

void TestValues::arithmeticFails()
{
    QFETCH(char, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Failure::Cause, cause);
    try {
        switch (op) {
        case '+':
            Add(a, b);
            break;
        case '-':
            Subtract(a, b);
            break;
        case '*':
            Multiply(a, b);
            break;
        // The '/' rows arrive here, as would any operator without a case of its own.
        default:
            Divide(a, b);
        }
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.cause(), cause);
    }
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestValues)
#include "tst_values.moc"
