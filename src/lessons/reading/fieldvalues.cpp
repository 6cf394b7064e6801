/*
 * Converts field values between the tokens of a table's initialiser and typed C++ values. The
 * reading functions return nullopt for a form they do not accept, so a caller can tell a refused
 * value from a zero or an empty one. Names, with or without their type, go through term(), which
 * falls back to wholeNumber() for unscoped names; flagsValue() calls it once per operand. The
 * writing functions go the other way and build source text from a value.
 */
#include "fieldvalues.h"

#include "cpptokens.h"
#include "layoutrules.h"

#include <QLocale>

const NamedValue *NamedValues::find(qint64 value) const
{
    for (const NamedValue &named : values)
        if (named.value == value)
            return &named;
    return nullptr;
}

std::optional<qint64> wholeNumber(const WrittenValue &value)
{
    if (value.braced || value.tokens.isEmpty() || value.tokens.size() > 2)
        return std::nullopt;
    const bool negative = value.tokens.size() == 2;
    if (negative && value.tokens.first() != u"-")
        return std::nullopt;
    QString digits = value.tokens.last().toLower();
    // Drops integer suffixes such as u or ull; f stays, being a digit in hexadecimal.
    while (digits.endsWith(u'u') || digits.endsWith(u'l'))
        digits.chop(1);
    digits.remove(u'\'');
    bool ok = false;
    // Base 0 follows the C prefixes: 0x10 gives 16 and 010 gives 8.
    const qint64 magnitude = digits.toLongLong(&ok, 0);
    // The minus is a token of its own, so a sign still inside the digits is refused although
    // toLongLong() would accept it.
    if (!ok || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

std::optional<double> realNumber(const WrittenValue &value)
{
    // Goes first so that 0x1F keeps its last digit, which the suffix step below would cut off.
    if (const auto whole = wholeNumber(value))
        return double(*whole);
    if (value.braced || value.tokens.size() != 1)
        return std::nullopt;
    QString digits = value.tokens.first();
    if (digits.endsWith(u'f') || digits.endsWith(u'F'))
        digits.chop(1);
    bool ok = false;
    const double number = digits.toDouble(&ok);
    if (!ok || !digits.front().isDigit())
        return std::nullopt;
    return number;
}

std::optional<QString> stringValue(const WrittenValue &value, bool nullAllowed)
{
    if (value.braced)
        return std::nullopt;
    if (nullAllowed && value.tokens == QStringList{QStringLiteral("nullptr")})
        return QString();
    QString joined;
    for (const QString &token : value.tokens) {
        if (!token.endsWith(u'"') || token.size() < 2)
            return std::nullopt;
        joined += stringLiteralValue(token);
    }
    return joined;
}

namespace {

// NAME, or TYPE::NAME where the names have a type, which a scoped one
// needs; a number where the names are not scoped.
std::optional<qint64> term(const QStringList &tokens, const NamedValues &names)
{
    QStringList name = tokens;
    const bool qualified =
        names.type && name.size() == 3 && name[0] == QLatin1String(names.type) && name[1] == u"::";
    if (qualified)
        name = name.mid(2);
    else if (names.scoped)
        return std::nullopt;
    if (name.size() == 1)
        for (const NamedValue &known : names.values)
            if (name.first() == QLatin1String(known.name))
                return known.value;
    // An enum class takes no plain number, even one that equals an enumerator.
    if (names.scoped)
        return std::nullopt;
    return wholeNumber(WrittenValue{false, name, {}});
}

} // namespace

std::optional<qint64> namedValue(const WrittenValue &value, const NamedValues &names)
{
    if (value.braced)
        return std::nullopt;
    return term(value.tokens, names);
}

std::optional<qint64> flagsValue(const WrittenValue &value, const NamedValues &names)
{
    if (value.braced)
        return std::nullopt;
    qint64 combined = 0;
    QStringList terms;
    // Runs one step past the last token so that the final operand is closed by the same code as
    // those before a |. A missing operand leaves terms empty, which term() refuses.
    for (qsizetype i = 0; i <= value.tokens.size(); ++i) {
        if (i < value.tokens.size() && value.tokens[i] != u"|") {
            terms.append(value.tokens[i]);
            continue;
        }
        const std::optional<qint64> one = term(terms, names);
        if (!one || *one < 0)
            return std::nullopt;
        combined |= *one;
        terms.clear();
    }
    return combined;
}

std::optional<QStringList> itemsValue(const WrittenValue &value)
{
    if (!value.braced)
        return std::nullopt;
    QStringList items;
    for (const WrittenValue::Element &element : value.elements) {
        const std::optional<QString> item = stringValue(element.value, false);
        if (!element.designator.isEmpty() || !item)
            return std::nullopt;
        items.append(*item);
    }
    return items;
}

QString namedText(qint64 value, const NamedValues &names)
{
    const NamedValue *named = names.find(value);
    if (!named)
        return QString::number(value);
    const QString name = QLatin1String(named->name);
    return names.scoped ? QLatin1String(names.type) + QStringLiteral("::") + name : name;
}

QString flagsText(qint64 value, const NamedValues &names)
{
    QStringList terms;
    // Taking out the bits already named keeps overlapping flags from repeating them. With A = 1
    // and B = 2, 7 gives "A | B | 4". A zero flag would match any value, so it is skipped here.
    for (const NamedValue &flag : names.values)
        if (flag.value != 0 && (value & flag.value) == flag.value) {
            terms << QLatin1String(flag.name);
            value &= ~flag.value;
        }
    if (value)
        terms << QString::number(value);
    if (terms.isEmpty())
        return namedText(0, names);
    return terms.join(QStringLiteral(" | "));
}

QString realText(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString colourText(LayoutTable::Colour colour)
{
    // toUpper() also raises the x of the prefix, which replace() lowers again: 255 gives
    // 0x000000FF.
    return QStringLiteral("0x%1").arg(colour, 8, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
}

QString itemsText(const QStringList &items)
{
    QStringList literals;
    for (const QString &item : items)
        literals << LayoutTable::stringLiteral(item);
    return u'{' + literals.join(QStringLiteral(", ")) + u'}';
}
