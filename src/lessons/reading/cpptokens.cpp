#include "cpptokens.h"

#include <QSet>
#include <QString>

#include <optional>

namespace {

bool isIdentifierStart(QChar c)
{
    return c == u'_' || (c.unicode() < 128 && c.isLetter());
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || (c.unicode() < 128 && c.isDigit());
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

const QSet<QStringView> &keywords()
{
    static const QSet<QStringView> words = {
        u"alignas",     u"alignof",   u"auto",         u"break",
        u"case",        u"catch",     u"class",        u"const",
        u"const_cast",  u"constexpr", u"continue",     u"default",
        u"delete",      u"do",        u"dynamic_cast", u"else",
        u"enum",        u"explicit",  u"extern",       u"false",
        u"for",         u"friend",    u"goto",         u"if",
        u"inline",      u"mutable",   u"namespace",    u"new",
        u"noexcept",    u"nullptr",   u"operator",     u"override",
        u"private",     u"protected", u"public",       u"reinterpret_cast",
        u"return",      u"sizeof",    u"static",       u"static_assert",
        u"static_cast", u"struct",    u"switch",       u"template",
        u"this",        u"throw",     u"true",         u"try",
        u"typedef",     u"typename",  u"union",        u"using",
        u"virtual",     u"volatile",  u"while",
    };
    return words;
}

// The built-in types, and the platform's own that the windows name; Qt's
// classes are told by their Q and capital.
bool isType(QStringView word)
{
    static const QSet<QStringView> types = {
        u"bool",   u"char",     u"double",    u"float",           u"int",       u"long", u"short",
        u"signed", u"unsigned", u"void",      u"char16_t",        u"size_t",    u"Form", u"Layout",
        u"Kind",   u"Number",   u"Integer16", u"MessageBoxStyle", u"ShapeKind",
    };
    if (types.contains(word))
        return true;
    return word.size() > 1 && word[0] == u'Q' && word[1].isUpper();
}

// A literal's prefix: u"..." is one string, not the name u and a string.
bool isLiteralPrefix(QStringView word)
{
    return word == u"u" || word == u"u8" || word == u"U" || word == u"L";
}

// Reads a text piece by piece. A whole file and a single line are read
// alike, so that the colours of a line and the reading of its file agree.
class Scanner
{
public:
    Scanner(QStringView text, bool inComment) : m_text(text), m_inComment(inComment) {}

    // The next piece, or false at the end of the text.
    bool next(Lexed *piece);
    // Whether the text ends inside a /* */ comment.
    bool endsInComment() const { return m_inComment; }

private:
    int size() const { return int(m_text.size()); }
    // Whether the two characters at `at` are `first` and `second`.
    bool pairAt(int at, char16_t first, char16_t second) const
    {
        return at + 1 < size() && m_text[at] == first && m_text[at + 1] == second;
    }
    int lineEnd(int from) const;
    int quotedEnd(int open) const;
    int numberEnd(int from) const;
    int commentEnd(int from);

    QStringView m_text;
    int m_at = 0;
    bool m_inComment;
    bool m_lineStart = true;
    bool m_inInclude = false;
};

int Scanner::lineEnd(int from) const
{
    int i = from;
    while (i < size() && !isLineBreak(m_text[i]))
        ++i;
    return i;
}

// The end of a quoted literal that opens at `open`; an unclosed one ends
// with its line.
int Scanner::quotedEnd(int open) const
{
    const QChar quote = m_text[open];
    int i = open + 1;
    while (i < size() && !isLineBreak(m_text[i])) {
        if (m_text[i] == u'\\') {
            i = qMin(i + 2, size());
            continue;
        }
        if (m_text[i++] == quote)
            return i;
    }
    return i;
}

// Digits, digit separators, hexadecimal letters, a point, an exponent and
// its sign, and suffixes: all one number.
int Scanner::numberEnd(int from) const
{
    const bool hexadecimal = pairAt(from, u'0', u'x') || pairAt(from, u'0', u'X');
    int i = from;
    while (i < size()) {
        const QChar c = m_text[i];
        if ((c == u'+' || c == u'-') && i > from &&
            (m_text[i - 1] == u'e' || m_text[i - 1] == u'E') && !hexadecimal) {
            ++i;
            continue;
        }
        if (isIdentifierPart(c) || c == u'.' ||
            (c == u'\'' && i + 1 < size() && isIdentifierPart(m_text[i + 1]))) {
            ++i;
            continue;
        }
        break;
    }
    return i;
}

// The end of a /* */ comment whose text starts at `from`; one left open
// runs to the end of the text.
int Scanner::commentEnd(int from)
{
    const qsizetype close = m_text.indexOf(u"*/", from);
    m_inComment = close < 0;
    return m_inComment ? size() : int(close) + 2;
}

bool Scanner::next(Lexed *piece)
{
    if (m_inComment && m_at == 0) {
        const int end = commentEnd(0);
        if (end > 0) {
            *piece = {Lexeme::Comment, 0, end};
            m_at = end;
            m_lineStart = false;
            return true;
        }
    }
    while (m_at < size() && m_text[m_at].isSpace()) {
        if (isLineBreak(m_text[m_at])) {
            m_lineStart = true;
            m_inInclude = false;
        }
        ++m_at;
    }
    if (m_at >= size())
        return false;

    const int from = m_at;
    const QChar c = m_text[from];
    const bool lineStart = m_lineStart;
    m_lineStart = false;
    Lexeme kind = Lexeme::Punctuation;
    int end = from + 1;
    if (pairAt(from, u'/', u'/')) {
        kind = Lexeme::Comment;
        end = lineEnd(from);
    } else if (pairAt(from, u'/', u'*')) {
        kind = Lexeme::Comment;
        end = commentEnd(from + 2);
    } else if (c == u'#' && lineStart) {
        // A directive's name is only one at the line's first non-blank.
        kind = Lexeme::Directive;
        while (end < size() && m_text[end].isSpace() && !isLineBreak(m_text[end]))
            ++end;
        const int name = end;
        while (end < size() && isIdentifierPart(m_text[end]))
            ++end;
        m_inInclude = m_text.mid(name, end - name) == u"include";
    } else if (c == u'<' && m_inInclude) {
        // What #include names is a file name, however it is quoted.
        kind = Lexeme::IncludedFile;
        const int line = lineEnd(from);
        end = from + 1;
        while (end < line && m_text[end] != u'>')
            ++end;
        end = qMin(end + 1, line);
    } else if (c == u'"' || c == u'\'') {
        kind = Lexeme::String;
        end = quotedEnd(from);
    } else if (isDigit(c) || (c == u'.' && from + 1 < size() && isDigit(m_text[from + 1]))) {
        kind = Lexeme::Number;
        end = numberEnd(from);
    } else if (isIdentifierStart(c)) {
        kind = Lexeme::Word;
        while (end < size() && isIdentifierPart(m_text[end]))
            ++end;
        if (end < size() && (m_text[end] == u'"' || m_text[end] == u'\'') &&
            isLiteralPrefix(m_text.mid(from, end - from))) {
            kind = Lexeme::String;
            end = quotedEnd(end);
        }
    } else if (pairAt(from, u':', u':') || pairAt(from, u'-', u'>')) {
        end = from + 2;
    }
    m_at = end;
    *piece = {kind, from, end - from};
    return true;
}

} // namespace

QList<Lexed> lexText(QStringView text, LineState start)
{
    QList<Lexed> pieces;
    Scanner scanner(text, start == LineState::InComment);
    Lexed piece{};
    while (scanner.next(&piece))
        pieces.append(piece);
    return pieces;
}

QList<Token> classifyLine(QStringView line, LineState start, LineState *end)
{
    QList<Token> tokens;
    Scanner scanner(line, start == LineState::InComment);
    Lexed piece{};
    while (scanner.next(&piece)) {
        std::optional<TokenClass> cls;
        switch (piece.kind) {
        case Lexeme::Comment:
            cls = TokenClass::Comment;
            break;
        case Lexeme::Directive:
            cls = TokenClass::Preprocessor;
            break;
        case Lexeme::IncludedFile:
        case Lexeme::String:
            cls = TokenClass::String;
            break;
        case Lexeme::Number:
            cls = TokenClass::Number;
            break;
        case Lexeme::Word: {
            const QStringView word = line.mid(piece.start, piece.length);
            if (keywords().contains(word))
                cls = TokenClass::Keyword;
            else if (isType(word))
                cls = TokenClass::Type;
            break;
        }
        case Lexeme::Punctuation:
            break;
        }
        if (cls)
            tokens.append({piece.start, piece.length, *cls});
    }
    *end = scanner.endsInComment() ? LineState::InComment : LineState::Code;
    return tokens;
}

QString stringLiteralValue(QStringView literal)
{
    const qsizetype open = literal.indexOf(u'"');
    if (open < 0)
        return {};
    QStringView inside = literal.mid(open + 1);
    if (inside.endsWith(u'"'))
        inside.chop(1);
    QString value;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        if (inside[i] != u'\\' || i + 1 == inside.size()) {
            value += inside[i];
            continue;
        }
        const QChar escaped = inside[++i];
        value += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
    }
    return value;
}
