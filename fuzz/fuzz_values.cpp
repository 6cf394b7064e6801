// Feeds arbitrary texts and numbers to the value services and checks what
// their callers rely on, not merely that nothing crashes.
//
// The first byte chooses what the rest is: even, a UTF-16 text (two bytes a
// unit, little-endian); odd, a run of doubles (eight bytes each).

#include "failure.h"
#include "values.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Aborting is what makes the fuzzer record the input as a failure. As it throws nothing, a broken
// property inside a try block below cannot be swallowed by the catch for Failure.
[[noreturn]] void broken(const char *what, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s [%s]\n", what, qPrintable(detail));
    std::abort();
}

void require(bool holds, const char *what, const QString &detail = {})
{
    if (!holds)
        broken(what, detail);
}

// Accepts the ASCII digits alone, whereas QChar::isDigit would also take the digits of other
// scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of a NumberToText result before any exponent, without the
// sign and the point, with leading zeros dropped.
QString significantDigits(const QString &mantissa)
{
    QString digits;
    // Zeros are dropped until the first other digit and kept after it: "-0.00120" gives "120", and
    // a zero gives an empty text.
    for (const QChar c : mantissa)
        if (isDigit(c) && !(digits.isEmpty() && c == u'0'))
            digits += c;
    return digits;
}

void checkNumberToText(double x, const QString &text)
{
    require(!text.isEmpty(), "NumberToText gives a text", text);
    for (const QChar c : text)
        require(isDigit(c) || c == u'-' || c == u'.' || c == u'E' || c == u'+',
                "NumberToText writes only digits, sign, point and exponent", text);
    // Splits off the exponent, so that its digits and sign do not count in the checks of the
    // mantissa.
    const qsizetype e = text.indexOf(u'E');
    const QString mantissa = e < 0 ? text : text.first(e);
    const qsizetype start = mantissa.startsWith(u'-') ? 1 : 0;
    require(mantissa.size() > start && isDigit(mantissa[start]),
            "NumberToText starts with a digit after the sign", text);
    require(!mantissa.endsWith(u'.'), "NumberToText leaves no bare point", text);
    if (mantissa.contains(u'.'))
        require(!mantissa.endsWith(u'0'), "NumberToText leaves no trailing zero", text);
    require(significantDigits(mantissa).size() <= 15, "NumberToText shows at most 15 digits", text);
    // A text without significant digits is exempt, because -0.0 is not less than 0 and its sign
    // cannot be judged by that comparison.
    require((x < 0) == (text.startsWith(u'-')) || significantDigits(mantissa).isEmpty(),
            "the minus sign for negatives only", text);

    const double back = TextToNumber(text);
    if (std::fabs(back) < 1 && e < 0 && back != 0)
        require(mantissa.mid(start).startsWith(u"0."), "a zero before the point below 1", text);
    // Rounding to 15 digits moves a number by at most half a unit of the last one, a relative
    // 5e-15 when the digits start at 1; the bound leaves twice that.
    require(std::fabs(back - x) <= 1e-14 * std::fabs(x),
            "TextToNumber of NumberToText gives the number back to 15 digits", text);
    // The text must be stable: 0.1 + 0.2 shows as "0.3", and the 0.3 read back has to show as
    // "0.3" again.
    require(NumberToText(back) == text, "NumberToText of its own reading is the same", text);
}

void checkTwoDecimals(double x, const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    // For "12.50" the point is at 2 and the size is 5. A point right at the start, as in ".50",
    // fails.
    require(point > start && point == text.size() - 3, "\"0.00\" has two decimals", text);
    for (qsizetype i = start; i < text.size(); ++i)
        require(i == point || isDigit(text[i]), "\"0.00\" writes only digits", text);
    // A small negative such as -0.004 rounds to zero and must lose its sign.
    require(text != u"-0.00", "\"0.00\" shows no negative zero", text);
    const double shown = TextToNumber(text);
    // Half a hundredth is the rounding itself. The factor allows for binary error at exact halves,
    // and the last term for large numbers shown to 15 digits: at 1e15 it is 10.
    require(std::fabs(shown - x) <= 0.005 * (1 + 1e-9) + 1e-14 * std::fabs(x),
            "\"0.00\" is the number rounded to hundredths", text);
}

void checkNumber(double x)
{
    // Seventeen digits identify a double exactly, so the message names the very value that failed.
    const QString shown = QString::number(x, 'g', 17);
    if (!std::isfinite(x)) {
        // The unary plus turns each lambda into a plain function pointer, giving the list one
        // element type.
        for (auto convert : {+[](double v) { return NumberToText(v); },
                             +[](double v) { return FormatValue(v, QStringLiteral("0.00")); }}) {
            try {
                // The conversion runs before broken is entered. If it throws, the catch takes
                // over; if it returns a text, the run ends here with that text as the detail.
                broken("an infinite or undefined number is refused", convert(x));
            } catch (const Failure &failure) {
                require(failure.cause() == Failure::Cause::Overflow, "refused as overflow", shown);
            }
        }
        return;
    }
    checkNumberToText(x, NumberToText(x));
    checkTwoDecimals(x, FormatValue(x, QStringLiteral("0.00")));
}

// Reads the same text as a double and as a 16-bit integer and checks the two against each other.
// The first result, or its overflow, is kept for the second half.
void checkText(const QString &text)
{
    double number = 0;
    bool overflow = false;
    try {
        number = TextToNumber(text);
        require(std::isfinite(number), "TextToNumber gives a finite number", text);
    } catch (const Failure &failure) {
        require(failure.cause() == Failure::Cause::Overflow,
                "TextToNumber fails only on numbers beyond range", text);
        overflow = true;
    }
    if (!overflow) {
        bool anyDigit = false;
        for (const QChar c : text)
            anyDigit = anyDigit || isDigit(c);
        require(anyDigit || number == 0, "a text without digits reads as 0", text);
        // Reading stops where the number ends, and blanks count nowhere.
        require(TextToNumber(text + u'x') == number, "what follows the number is ignored", text);
        // Puts a blank in the middle, even inside a number: "1234" becomes "12 34" and must still
        // read as 1234.
        const QString spaced = text.first(text.size() / 2) + u' ' + text.mid(text.size() / 2);
        require(TextToNumber(spaced) == number, "blanks anywhere are ignored", text);
    }

    try {
        const int value = TextToInteger16(text);
        require(value >= -32768 && value <= 32767, "TextToInteger16 stays in range", text);
        // A text that overflowed as a double must not succeed as an integer; number is still 0
        // then and is not compared.
        require(!overflow && std::fabs(number - value) <= 0.5,
                "TextToInteger16 is the number rounded", text);
        // So "2.5" has to give 2 and "3.5" has to give 4.
        if (std::fabs(number - value) == 0.5)
            require(value % 2 == 0, "a half goes to the even neighbour", text);
    } catch (const Failure &failure) {
        require(failure.cause() == Failure::Cause::NotANumber ||
                    failure.cause() == Failure::Cause::OutOfRange,
                "TextToInteger16 fails as not a number or out of range", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The lowest bit of the first byte decides, and the rest is the payload.
    const bool numbers = data[0] & 1;
    ++data;
    --size;
    if (numbers) {
        // A tail shorter than eight bytes is ignored: 20 bytes give two numbers.
        for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
            double x;
            // Copied because the input need not be aligned for a double. Any bit pattern may
            // result, infinities and NaN included.
            std::memcpy(&x, data + i, sizeof x);
            checkNumber(x);
        }
    } else {
        std::vector<char16_t> units(size / 2);
        // The low byte comes first, so 0x41 0x00 is "A". An odd last byte is left out, and
        // unpaired surrogates can occur.
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
        checkText(QString::fromUtf16(units.data(), qsizetype(units.size())));
    }
    return 0;
}
