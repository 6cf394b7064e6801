/*
 * Reads the source text of a table row's fields back into a DecodedRow. Each field's text is cut
 * into lexemes and parsed into a WrittenValue, which is either a run of tokens or a braced list of
 * further values. That value then goes to the codec of the field in the same position of
 * writtenFields(), or, for a braced field, to its members' codecs one by one. The first thing that
 * cannot be read ends the whole row with nullopt, so no half-read row gets out.
 */
#include "rowdecoding.h"

#include "cpptokens.h"

#include <algorithm>

namespace {

// A recursive descent parser for one field's text, good for one call of value(), since m_next is
// not set back. It keeps a reference to the text, which must outlive it; the values it returns
// hold copies.
class Parser
{
public:
    explicit Parser(const QString &text) : m_text(text), m_pieces(lexText(text)) {}

    // The whole text as one value, or nullopt when it is not one.
    std::optional<WrittenValue> value()
    {
        std::optional<WrittenValue> read = parseValue();
        // Lexemes left over, as the second value in "1, 2", mean that the text is not one value.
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

    // Reads one value from m_next on and leaves m_next at the comma or brace that ends it, or just
    // past its own closing brace.
    std::optional<WrittenValue> parseValue()
    {
        WrittenValue value;
        if (!is(m_next, u"{")) {
            while (m_next < m_pieces.size() && !is(m_next, u",") && !is(m_next, u"}")) {
                const Lexeme kind = m_pieces[m_next].kind;
                // A brace inside a run of tokens, as in Font{9}, is refused, and a comment is not
                // skipped.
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
        // A comma before the closing brace is accepted and {} gives no elements. If the text ends
        // before the brace, the inner parseValue() finds no token and fails, which also ends this
        // loop.
        while (!is(m_next, u"}")) {
            WrittenValue::Element element;
            if (is(m_next, u".")) {
                if (m_next + 2 >= m_pieces.size() || m_pieces[m_next + 1].kind != Lexeme::Word ||
                    !is(m_next + 2, u"="))
                    return std::nullopt;
                element.designator = at(m_next + 1).toString();
                m_next += 3;
            }
            std::optional<WrittenValue> inner = parseValue();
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

// A braced field whose members, in the order layout.h declares them, each
// take a value; an element names its member or stands in the place after
// the last one.
bool readBraced(const WrittenValue &value, const WrittenField &field, DecodedRow &row)
{
    if (!value.braced)
        return false;
    qsizetype next = 0;
    for (const WrittenValue::Element &element : value.elements) {
        // For {.points = 12, Bold} the designator sets next to 0, and Bold, without one, goes to
        // place 1, the style. An unknown name gives the end position, which the range check below
        // refuses.
        if (!element.designator.isEmpty())
            next = std::find_if(field.members.cbegin(), field.members.cend(),
                                [&](const RowField *member) {
                                    return element.designator == QLatin1String(member->name);
                                }) -
                   field.members.cbegin();
        if (next >= field.members.size() || !field.members[next]->codec.read(element.value, row))
            return false;
        ++next;
    }
    return true;
}

} // namespace

std::optional<DecodedRow> decodeRow(const TableRow &row)
{
    // The fields every row writes come first; those after them may be left
    // to their defaults.
    const QList<WrittenField> &fields = writtenFields();
    // Counts the leading fields that must be written: the run stops at the first braced field or
    // the first whose codec can tell a default.
    const qsizetype always = std::find_if(fields.cbegin(), fields.cend(),
                                          [](const WrittenField &field) {
                                              return field.part != RowPart::Row ||
                                                     field.members.first()->codec.isDefault;
                                          }) -
                             fields.cbegin();
    if (row.fields.size() < always || row.fields.size() > fields.size())
        return std::nullopt;
    // Fields beyond the row's last written one keep the values this starts with.
    DecodedRow decoded;
    for (qsizetype i = 0; i < row.fields.size(); ++i) {
        const std::optional<WrittenValue> value = Parser(row.fields[i]).value();
        if (!value)
            return std::nullopt;
        const WrittenField &field = fields[i];
        const bool read = field.part == RowPart::Row
                              ? field.members.first()->codec.read(*value, decoded)
                              : readBraced(*value, field, decoded);
        if (!read)
            return std::nullopt;
    }
    return decoded;
}
