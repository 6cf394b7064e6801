#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// Conversions between text, numbers and the clock, and arithmetic that
// fails (with a Failure) instead of producing infinity or dividing by zero.
// The decimal point read and shown is always the full stop, whatever the
// user's locale.

using Number = double;
using Integer16 = std::int16_t;

// The leading number of the text; blanks anywhere are skipped, and a text
// that starts with no number gives 0. Fails only when the number written is
// beyond the range of a Number.
Number TextToNumber(const QString &text);

// The whole text (blanks around it allowed) as one number, rounded to the
// nearest whole number with a half going to the even neighbour.
Integer16 TextToInteger16(const QString &text);

// At most 15 significant digits in their shortest form: 7, 0.42, -3.5,
// 1E+15, 1E-06.
QString NumberToText(Number value);

// "0.00": two decimals, a half rounded away from zero.
QString FormatValue(Number value, const QString &pattern);
// "hh:mm:ss": the 24-hour clock.
QString FormatValue(const QDateTime &value, const QString &pattern);

QDateTime CurrentDateTime();

Number Add(Number a, Number b);
Number Subtract(Number a, Number b);
Number Multiply(Number a, Number b);
Number Divide(Number a, Number b);
