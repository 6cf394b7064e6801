#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What a piece of C++ source is, as the scanner reads it. Blanks and line
// breaks lie between pieces and belong to none.
enum class Lexeme
{
    Word, // a name or a keyword
    Number,
    String, // a string or character literal, its prefix included
    Comment,
    Directive,    // `#` and the directive's name
    IncludedFile, // what `#include <...>` names
    Punctuation,  // one character, or `::` and `->`
};

struct Lexed
{
    Lexeme kind;
    int start;
    int length;

    friend bool operator==(const Lexed &, const Lexed &) = default;
};

// Whether a line starts or ends inside a /* */ comment: the only state that
// crosses lines in the sources the lessons show.
enum class LineState
{
    Code = 0,
    InComment = 1,
};

// The pieces of a whole text, in order. Nothing is left out but blanks, and
// any text gives an answer: an unclosed literal ends with its line, an
// unclosed comment with the text. A text that starts inside a comment, as
// one line of a file may, is read from there.
QList<Lexed> lexText(QStringView text, LineState start = LineState::Code);

// What a string literal holds: its prefix and quotes gone, its escapes
// undone.
QString stringLiteralValue(QStringView literal);

// Whether the character ends a line, as QTextDocument breaks its blocks: a
// line feed, a carriage return (alone or before a line feed), or Unicode's
// paragraph separator.
inline bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// What a stretch of C++ source is, for colouring it. Text that is none of
// these (names, operators, blanks) is left plain.
enum class TokenClass
{
    Keyword,
    Type,
    String,
    Comment,
    Number,
    Preprocessor,
};

struct Token
{
    int start;
    int length;
    TokenClass cls;

    friend bool operator==(const Token &, const Token &) = default;
};

// The classed tokens of one line, in order. A block comment left open at the
// end of the line sets *end to InComment.
QList<Token> classifyLine(QStringView line, LineState start, LineState *end);
