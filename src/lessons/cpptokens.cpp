/*
 * Splits one line of C++ into classed stretches with a left-to-right scan that keeps no state
 * between calls. classifyLine tries comments first, then directives, quoted literals, numbers and
 * words, and leaves whatever matches none of them without a token. The caller carries the comment
 * state: the value written to *end for one line is the start of the next, so lines must be given
 * in order from the top. Tokens come out by rising start and do not overlap.
 */
#include "cpptokens.h"

#include <QSet>
#include <QString>

namespace {

// The limit of 128 keeps names to ASCII, so a Thai letter outside quotes and comments starts no
// word and stays plain.
bool isIdentifierStart(QChar c)
{
    return c == u'_' || (c.unicode() < 128 && c.isLetter());
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || (c.unicode() < 128 && c.isDigit());
}

// Compares with the ASCII digits because QChar::isDigit() also accepts the digits of other
// scripts, Thai ones included.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

const QSet<QStringView> &keywords()
{
    // Built once, on the first call. The views own no text, which works here because the literals
    // they point at last as long as the program.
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
    // The size is tested first, so word[1] exists: QString passes, while Q alone and Qt do not.
    return word.size() > 1 && word[0] == u'Q' && word[1].isUpper();
}

// A literal's prefix: u"..." is one string, not the name u and a string.
bool isLiteralPrefix(QStringView word)
{
    return word == u"u" || word == u"u8" || word == u"U" || word == u"L";
}

// The end of a quoted literal that opens at `open`; an unclosed one ends
// with the line.
int quotedEnd(QStringView line, int open)
{
    const QChar quote = line[open];
    int i = open + 1;
    while (i < line.size()) {
        // An escaped character is skipped with its backslash, so \" does not close the literal. A
        // backslash at the line's end takes i one past the size, which is why the end returned
        // below is the size and not i.
        if (line[i] == u'\\') {
            i += 2;
            continue;
        }
        if (line[i++] == quote)
            return i;
    }
    return int(line.size());
}

// Digits, digit separators, hexadecimal letters, a point, an exponent and
// its sign, and suffixes: all one number.
int numberEnd(QStringView line, int from)
{
    int i = from;
    while (i < line.size()) {
        const QChar c = line[i];
        // A sign belongs to the number only right after an exponent's e: 1e-5 is one number, while
        // 1-5 stops at the sign. In hexadecimal E is a digit, so 0x1E+2 ends before the plus.
        if ((c == u'+' || c == u'-') && i > from && (line[i - 1] == u'e' || line[i - 1] == u'E') &&
            !line.mid(from).startsWith(u"0x")) {
            ++i;
            continue;
        }
        if (isIdentifierPart(c) || c == u'.' ||
            (c == u'\'' && i + 1 < line.size() && isIdentifierPart(line[i + 1]))) {
            ++i;
            continue;
        }
        break;
    }
    return i;
}

} // namespace

QList<Token> classifyLine(QStringView line, LineState start, LineState *end)
{
    QList<Token> tokens;
    const int size = int(line.size());
    int i = 0;
    if (start == LineState::InComment) {
        const int close = int(line.indexOf(u"*/"));
        if (close < 0) {
            // An empty line inside the comment gives no token but still passes the state on.
            if (size > 0)
                tokens.append({0, size, TokenClass::Comment});
            *end = LineState::InComment;
            return tokens;
        }
        i = close + 2;
        tokens.append({0, i, TokenClass::Comment});
    }
    // A directive's name is only one at the line's first non-blank.
    bool lineStart = true;
    while (i < size) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int from = i;
        const bool first = lineStart;
        lineStart = false;
        if (line.mid(i).startsWith(u"//")) {
            tokens.append({i, size - i, TokenClass::Comment});
            break;
        }
        if (line.mid(i).startsWith(u"/*")) {
            const int close = int(line.indexOf(u"*/", i + 2));
            if (close < 0) {
                tokens.append({i, size - i, TokenClass::Comment});
                *end = LineState::InComment;
                return tokens;
            }
            i = close + 2;
            tokens.append({from, i - from, TokenClass::Comment});
            continue;
        }
        if (c == u'#' && first) {
            ++i;
            while (i < size && line[i].isSpace())
                ++i;
            while (i < size && isIdentifierPart(line[i]))
                ++i;
            tokens.append({from, i - from, TokenClass::Preprocessor});
            // What #include names is a file name, however it is quoted.
            while (i < size && line[i].isSpace())
                ++i;
            // For #include <QSet> this gives a Preprocessor token of 8 characters at 0 and a
            // String of 6 at 9. A name in double quotes is left to the string branch on the next
            // round.
            if (i < size && line[i] == u'<') {
                const int close = int(line.indexOf(u'>', i));
                const int stop = close < 0 ? size : close + 1;
                tokens.append({i, stop - i, TokenClass::String});
                i = stop;
            }
            continue;
        }
        if (c == u'"' || c == u'\'') {
            i = quotedEnd(line, i);
            tokens.append({from, i - from, TokenClass::String});
            continue;
        }
        if (isDigit(c) || (c == u'.' && i + 1 < size && isDigit(line[i + 1]))) {
            i = numberEnd(line, i);
            tokens.append({from, i - from, TokenClass::Number});
            continue;
        }
        if (isIdentifierStart(c)) {
            while (i < size && isIdentifierPart(line[i]))
                ++i;
            const QStringView word = line.mid(from, i - from);
            // The token starts at the prefix and not at the quote: u"ab" is one String of 5
            // characters. After a word that is no prefix, the quote is met afresh on the next
            // round.
            if (i < size && (line[i] == u'"' || line[i] == u'\'') && isLiteralPrefix(word)) {
                i = quotedEnd(line, i);
                tokens.append({from, i - from, TokenClass::String});
            } else if (keywords().contains(word)) {
                tokens.append({from, i - from, TokenClass::Keyword});
            } else if (isType(word)) {
                tokens.append({from, i - from, TokenClass::Type});
            }
            continue;
        }
        ++i;
    }
    *end = LineState::Code;
    return tokens;
}
