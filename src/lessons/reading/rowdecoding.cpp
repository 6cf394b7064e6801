#include "rowdecoding.h"

#include "cpptokens.h"

#include <functional>
#include <limits>

using namespace LayoutTable;

namespace {

// A field's value as its initialiser writes it: a braced list of elements,
// each perhaps designated (.name = value), or the tokens of one expression.
struct Value
{
    struct Element;

    bool braced = false;
    QStringList tokens;
    QList<Element> elements;
};

struct Value::Element
{
    QString designator; // empty for a positional element
    Value value;
};

class Parser
{
public:
    explicit Parser(const QString &text) : m_text(text), m_pieces(lexText(text)) {}

    // The whole text as one value, or nullopt when it is not one.
    std::optional<Value> value()
    {
        std::optional<Value> read = parseValue();
        if (!read || m_next != m_pieces.size())
            return std::nullopt;
        return read;
    }

private:
    QStringView at(qsizetype i) const
    {
        return i < m_pieces.size() ? QStringView(m_text).mid(m_pieces[i].start, m_pieces[i].length)
                                   : QStringView();
    }
    bool is(qsizetype i, QStringView spelling) const
    {
        return i < m_pieces.size() && m_pieces[i].kind == Lexeme::Punctuation && at(i) == spelling;
    }

    std::optional<Value> parseValue()
    {
        Value value;
        if (!is(m_next, u"{")) {
            while (m_next < m_pieces.size() && !is(m_next, u",") && !is(m_next, u"}")) {
                const Lexeme kind = m_pieces[m_next].kind;
                if (is(m_next, u"{") || kind == Lexeme::Comment || kind == Lexeme::Directive ||
                    kind == Lexeme::IncludedFile)
                    return std::nullopt;
                value.tokens.append(at(m_next++).toString());
            }
            if (value.tokens.isEmpty())
                return std::nullopt;
            return value;
        }
        // The depth is bounded by the text, which the reader's own brackets
        // already bound; a row's fields nest two deep at most.
        if (++m_depth > MaxDepth)
            return std::nullopt;
        value.braced = true;
        ++m_next;
        while (!is(m_next, u"}")) {
            Value::Element element;
            if (is(m_next, u".")) {
                if (m_next + 2 >= m_pieces.size() || m_pieces[m_next + 1].kind != Lexeme::Word ||
                    !is(m_next + 2, u"="))
                    return std::nullopt;
                element.designator = at(m_next + 1).toString();
                m_next += 3;
            }
            std::optional<Value> inner = parseValue();
            if (!inner)
                return std::nullopt;
            element.value = std::move(*inner);
            value.elements.append(std::move(element));
            if (is(m_next, u","))
                ++m_next;
            else if (!is(m_next, u"}"))
                return std::nullopt;
        }
        ++m_next;
        --m_depth;
        return value;
    }

    static constexpr int MaxDepth = 8;
    const QString &m_text;
    QList<Lexed> m_pieces;
    qsizetype m_next = 0;
    int m_depth = 0;
};

std::optional<qint64> integer(const Value &value)
{
    if (value.braced || value.tokens.isEmpty() || value.tokens.size() > 2)
        return std::nullopt;
    const bool negative = value.tokens.size() == 2;
    if (negative && value.tokens.first() != u"-")
        return std::nullopt;
    QString digits = value.tokens.last().toLower();
    while (digits.endsWith(u'u') || digits.endsWith(u'l'))
        digits.chop(1);
    digits.remove(u'\'');
    bool ok = false;
    const qint64 magnitude = digits.toLongLong(&ok, 0);
    if (!ok || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

template <typename T>
std::optional<T> inRange(std::optional<qint64> number)
{
    if (!number || *number < std::numeric_limits<T>::min() ||
        *number > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(*number);
}

std::optional<double> real(const Value &value)
{
    if (const auto whole = integer(value))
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

// One or more literals side by side, which C++ joins; nullptr for none.
std::optional<QString> string(const Value &value, bool nullAllowed)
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

struct Enumerator
{
    QStringView name;
    unsigned value;
};

// NAME or TYPE::NAME of the enumeration, or a number.
std::optional<unsigned> enumerator(const QStringList &tokens, QStringView type,
                                   std::initializer_list<Enumerator> names)
{
    QStringList name = tokens;
    if (name.size() == 3 && name[0] == type && name[1] == u"::")
        name = name.mid(2);
    if (name.size() == 1)
        for (const Enumerator &known : names)
            if (name.first() == known.name)
                return known.value;
    return inRange<unsigned>(integer(Value{false, name, {}}));
}

// Enumerators and numbers joined by |.
std::optional<unsigned> flags(const Value &value, QStringView type,
                              std::initializer_list<Enumerator> names)
{
    if (value.braced)
        return std::nullopt;
    unsigned combined = 0;
    QStringList term;
    for (qsizetype i = 0; i <= value.tokens.size(); ++i) {
        if (i < value.tokens.size() && value.tokens[i] != u"|") {
            term.append(value.tokens[i]);
            continue;
        }
        const std::optional<unsigned> one = enumerator(term, type, names);
        if (!one)
            return std::nullopt;
        combined |= *one;
        term.clear();
    }
    return combined;
}

// A braced field whose members, in declaration order, each take a value;
// an element names its member or stands in the place after the last one.
using Member = std::function<bool(const Value &)>;

bool readStruct(const Value &value, const QStringList &names, const QList<Member> &members)
{
    if (!value.braced)
        return false;
    qsizetype next = 0;
    for (const Value::Element &element : value.elements) {
        if (!element.designator.isEmpty())
            next = names.indexOf(element.designator);
        if (next < 0 || next >= members.size() || !members[next](element.value))
            return false;
        ++next;
    }
    return true;
}

template <typename T, typename Read>
Member into(T &target, Read read)
{
    return [&target, read](const Value &value) {
        const auto got = read(value);
        if (got)
            target = *got;
        return bool(got);
    };
}

const auto anInt = [](const Value &value) { return inRange<int>(integer(value)); };
const auto aPointer = [](const Value &value) { return string(value, true); };

bool readFont(const Value &value, Font &font)
{
    const auto style = [](const Value &v) {
        return flags(v, u"Style", {{u"Plain", Plain}, {u"Bold", Bold}, {u"Italic", Italic}});
    };
    return readStruct(value, {"points", "style"},
                      {into(font.points, real), into(font.style, style)});
}

bool readColours(const Value &value, Colours &colours)
{
    const auto colour = [](const Value &v) { return inRange<Colour>(integer(v)); };
    return readStruct(value, {"background", "text"},
                      {into(colours.background, colour), into(colours.text, colour)});
}

bool readItems(const Value &value, QStringList &items)
{
    if (!value.braced)
        return false;
    items.clear();
    for (const Value::Element &element : value.elements) {
        const std::optional<QString> item = string(element.value, false);
        if (!element.designator.isEmpty() || !item)
            return false;
        items.append(*item);
    }
    return true;
}

bool readOther(const Value &value, DecodedOther &other)
{
    const auto options = [](const Value &v) {
        return flags(v, u"Option",
                     {{u"CentredText", CentredText},
                      {u"SingleBorder", SingleBorder},
                      {u"TransparentBackground", TransparentBackground},
                      {u"MultiLine", MultiLine},
                      {u"ReadOnly", ReadOnly},
                      {u"MaskColour", MaskColour},
                      {u"OpaqueFill", OpaqueFill},
                      {u"Editable", Editable}});
    };
    const auto shape = [](const Value &v) -> std::optional<ShapeKind> {
        if (v.braced || v.tokens.size() != 3 || v.tokens[0] != u"ShapeKind" || v.tokens[1] != u"::")
            return std::nullopt;
        if (v.tokens[2] == u"Rectangle")
            return ShapeKind::Rectangle;
        if (v.tokens[2] == u"RoundedRectangle")
            return ShapeKind::RoundedRectangle;
        return std::nullopt;
    };
    const auto borderStyle = [](const Value &v) -> std::optional<int> {
        if (v.braced)
            return std::nullopt;
        return inRange<int>(
            enumerator(v.tokens, u"BorderStyle",
                       {{u"SolidLine", SolidLine}, {u"DashDotDotLine", DashDotDotLine}}));
    };
    const auto items = [&other](const Value &v) { return readItems(v, other.items); };
    return readStruct(value,
                      {"options", "maxLength", "interval", "picture", "parent", "items", "shape",
                       "borderStyle", "borderWidth", "accessibleName", "buddy"},
                      {into(other.options, options), into(other.maxLength, anInt),
                       into(other.interval, anInt), into(other.picture, aPointer),
                       into(other.parent, aPointer), items, into(other.shape, shape),
                       into(other.borderStyle, borderStyle), into(other.borderWidth, anInt),
                       into(other.accessibleName, aPointer), into(other.buddy, aPointer)});
}

std::optional<int> tabIndex(const Value &value)
{
    if (value.tokens == QStringList{QStringLiteral("NoTab")})
        return NoTab;
    return inRange<int>(integer(value));
}

} // namespace

std::optional<DecodedRow> decodeRow(const TableRow &row)
{
    // Name, kind, caption and the four places are always written; the
    // font, colours, extras and tab index may be left to their defaults.
    if (row.fields.size() < 7 || row.fields.size() > 11)
        return std::nullopt;
    QList<Value> values;
    for (const QString &field : row.fields) {
        std::optional<Value> value = Parser(field).value();
        if (!value)
            return std::nullopt;
        values.append(std::move(*value));
    }

    DecodedRow decoded;
    decoded.kind = row.kind;
    const std::optional<QString> name = string(values[0], false);
    const std::optional<QString> caption = string(values[2], false);
    if (!name || name->isEmpty() || !caption)
        return std::nullopt;
    decoded.name = *name;
    decoded.caption = *caption;
    int *const places[] = {&decoded.left, &decoded.top, &decoded.width, &decoded.height};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> place = anInt(values[3 + i]);
        if (!place)
            return std::nullopt;
        *places[i] = *place;
    }
    const qsizetype count = values.size();
    if (count > 7 && !readFont(values[7], decoded.font))
        return std::nullopt;
    if (count > 8 && !readColours(values[8], decoded.colours))
        return std::nullopt;
    if (count > 9 && !readOther(values[9], decoded.other))
        return std::nullopt;
    if (count > 10) {
        const std::optional<int> tab = tabIndex(values[10]);
        if (!tab)
            return std::nullopt;
        decoded.tab = *tab;
    }
    return decoded;
}
