/*
 * Turns text into numbers and numbers into text, and does arithmetic that throws a Failure instead
 * of returning an infinity or a NaN. For reading, leadingNumber cuts out the part of the text that
 * is a number and toNumber converts it. For writing, toDecimal rounds the value to 15 significant
 * digits, which plainText, exponentText or twoDecimals then lays out. The user's locale plays no
 * part in either direction.
 */
#include "values.h"

#include "failure.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    // ASCII digits alone count: QChar::isDigit would also accept Thai digits, which strtod cannot
    // read.
    return c >= u'0' && c <= u'9';
}

// The longest prefix of text that forms a number: an optional sign, digits
// with an optional point, then an optional exponent. Empty when the text
// does not start with a number.
QByteArray leadingNumber(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    if (i < size && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < size && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < size && text[i] == u'.') {
        ++i;
        while (i < size && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point is no number, while "5." and ".5" are.
    if (digits == 0)
        return {};
    // The exponent is taken only if it has a digit: "12e+" gives "12", and "12e3x" gives "12e3".
    qsizetype end = i;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < size && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (i < size && isDigit(text[i])) {
            while (i < size && isDigit(text[i]))
                ++i;
            end = i;
        }
    }
    // strtod would also read "inf" and hexadecimal; the cut keeps both from it, so "0x10" is read
    // as 0.
    return text.first(end).toLatin1();
}

// NumberToText writes the largest Number, 1.7976931348623157E+308, rounded
// to 15 digits, which is just beyond it.
constexpr long double LargestWritten = 1.79769313486232e308L;

// strtod in the C locale, so that the user's LC_NUMERIC cannot change what
// the point means.
Number toNumber(const QByteArray &written)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const Number value = strtod_l(written.constData(), nullptr, cLocale);
    if (!std::isinf(value))
        return value;
    // What NumberToText writes must read back: the largest Number's own
    // text is the largest Number, not an overflow.
    const long double wide = strtold_l(written.constData(), nullptr, cLocale);
    // -1.79769313486232E+308 overflows a Number but is finite in a wider long double; copysign
    // takes its minus from the infinity.
    if (std::fabs(wide) <= LargestWritten)
        return std::copysign(std::numeric_limits<Number>::max(), value);
    throw Failure(Failure::Cause::Overflow);
}

Number checked(Number result)
{
    // A NaN fails here too, with the same cause as an overflow.
    if (!std::isfinite(result))
        throw Failure(Failure::Cause::Overflow);
    return result;
}

// A finite value rounded to 15 significant digits: its digits without
// trailing zeros and the power of ten of the first one.
struct Decimal
{
    bool negative = false;
    QByteArray digits; // "0" for zero
    int exponent = 0;
};

Decimal toDecimal(Number value)
{
    if (!std::isfinite(value))
        throw Failure(Failure::Cause::Overflow);
    std::array<char, 32> buffer{};
    // One digit before the point and 14 after it make the 15. The longest result, such as
    // -1.79769313486232e+308, has 22 characters, so the buffer cannot run out.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const QByteArray written(buffer.data(), result.ptr - buffer.data());
    Decimal decimal;
    qsizetype i = 0;
    if (written[0] == '-') {
        decimal.negative = true;
        i = 1;
    }
    const qsizetype e = written.indexOf('e');
    // 1234.5 is written 1.23450000000000e+03, which leaves the digits 12345 and the exponent 3.
    decimal.digits = written.mid(i, e - i).replace('.', "");
    decimal.exponent = written.mid(e + 1).toInt();
    while (decimal.digits.size() > 1 && decimal.digits.endsWith('0'))
        decimal.digits.chop(1);
    // A negative zero loses its sign here and is written as 0.
    if (decimal.digits == "0") {
        decimal.negative = false;
        decimal.exponent = 0;
    }
    return decimal;
}

QString plainText(const Decimal &d)
{
    // Digits 5 with exponent -2 give 0.05, digits 12 with exponent 3 are filled up to 1200, and
    // digits 125 with exponent 1 are split into 12.5.
    QByteArray text;
    if (d.exponent < 0)
        text = "0." + QByteArray(-d.exponent - 1, '0') + d.digits;
    else if (d.digits.size() <= d.exponent + 1)
        text = d.digits + QByteArray(d.exponent + 1 - d.digits.size(), '0');
    else
        text = d.digits.left(d.exponent + 1) + '.' + d.digits.mid(d.exponent + 1);
    return QString::fromLatin1((d.negative ? "-" : "") + text);
}

QString exponentText(const Decimal &d)
{
    QByteArray mantissa = d.digits.left(1);
    if (d.digits.size() > 1)
        mantissa += '.' + d.digits.mid(1);
    // The power has at least two digits, as in 1E+15 and 1.5E-07.
    const QByteArray power = QByteArray::number(std::abs(d.exponent)).rightJustified(2, '0');
    return QString::fromLatin1((d.negative ? "-" : "") + mantissa + 'E' +
                               (d.exponent < 0 ? '-' : '+') + power);
}

// Rounds the decimal to two places, a half away from zero, and writes it
// with exactly two decimals.
QString twoDecimals(const Decimal &d)
{
    // Digits at or above the hundredths place.
    const qsizetype kept = d.exponent + 3;
    // The value counted in hundredths: 12.345 has exponent 1, so four digits are kept, 1234, and
    // the 5 after them rounds up to 1235, written 12.35.
    QByteArray hundredths;
    bool roundUp = false;
    // The first digit lies below the hundredths. Only one in the thousandths can round up: 0.005
    // becomes 0.01, but 0.0009 becomes 0.00.
    if (kept <= 0) {
        hundredths = "0";
        roundUp = kept == 0 && d.digits[0] >= '5';
    } else if (kept < d.digits.size()) {
        hundredths = d.digits.left(kept);
        roundUp = d.digits[kept] >= '5';
    } else {
        hundredths = d.digits + QByteArray(kept - d.digits.size(), '0');
    }
    if (roundUp) {
        // The carry runs left through the nines: 9.999 keeps 999, which turns to 000 and gains a 1
        // in front, giving 10.00.
        qsizetype i = hundredths.size() - 1;
        while (i >= 0 && hundredths[i] == '9')
            hundredths[i--] = '0';
        if (i < 0)
            hundredths.prepend('1');
        else
            ++hundredths[i];
    }
    // Three digits leave one before the point: 5 becomes 005, written 0.05.
    hundredths = hundredths.rightJustified(3, '0');
    // A negative value that rounds to nothing, such as -0.001, is written 0.00 without a minus.
    const bool zero = hundredths.count('0') == hundredths.size();
    const QByteArray sign = d.negative && !zero ? "-" : "";
    return QString::fromLatin1(sign + hundredths.chopped(2) + '.' + hundredths.right(2));
}

} // namespace

// Lenient: blanks are dropped even between digits, what follows the number is ignored, and text
// without a number in front gives 0. "1 2x" gives 12.
Number TextToNumber(const QString &text)
{
    QString compact = text;
    compact.removeIf(isBlank);
    const QByteArray written = leadingNumber(compact);
    return written.isEmpty() ? 0 : toNumber(written);
}

// Strict: blanks may stand only at the ends, and the rest must be a number as a whole, so "1 2",
// "12x" and empty text all fail.
Integer16 TextToInteger16(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QString number = text.sliced(first, last - first);
    const QByteArray written = leadingNumber(number);
    if (written.isEmpty() || written.size() != number.size())
        throw Failure(Failure::Cause::NotANumber);
    Number value;
    try {
        value = toNumber(written);
    } catch (const Failure &) {
        // A number too large even for Number gets the same cause as one too large for 16 bits.
        throw Failure(Failure::Cause::OutOfRange);
    }
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is tested afterwards, so 32767.5 fails while -32768.5 passes as -32768.
    const Number rounded = std::nearbyint(value);
    if (rounded < -32768 || rounded > 32767)
        throw Failure(Failure::Cause::OutOfRange);
    return static_cast<Integer16>(rounded);
}

QString NumberToText(Number value)
{
    const Decimal decimal = toDecimal(value);
    // 0.00001 is still written plainly and 0.000001 becomes 1E-06; at the other end, whole numbers
    // of up to 15 digits stay plain.
    const bool plain = decimal.digits == "0" || (decimal.exponent >= -5 && decimal.exponent < 15);
    return plain ? plainText(decimal) : exponentText(decimal);
}

QString FormatValue(Number value, const QString &pattern)
{
    if (pattern != u"0.00")
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่รู้จักรูปแบบ ") + pattern);
    // Rounding to 15 digits first makes a half in the written value count as one: 1.005, stored
    // slightly below that, still gives 1.01.
    return twoDecimals(toDecimal(value));
}

QString FormatValue(const QDateTime &value, const QString &pattern)
{
    if (pattern != u"hh:mm:ss")
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่รู้จักรูปแบบ ") + pattern);
    const QTime time = value.time();
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'))
        .arg(time.second(), 2, 10, QChar(u'0'));
}

QDateTime CurrentDateTime()
{
    return QDateTime::currentDateTime();
}

Number Add(Number a, Number b)
{
    return checked(a + b);
}

Number Subtract(Number a, Number b)
{
    return checked(a - b);
}

Number Multiply(Number a, Number b)
{
    return checked(a * b);
}

Number Divide(Number a, Number b)
{
    // Tested before dividing, since the infinity or NaN that results would otherwise be reported
    // as an overflow.
    if (b == 0)
        throw Failure(Failure::Cause::DivisionByZero);
    return checked(a / b);
}
