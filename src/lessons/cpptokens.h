#pragma once

#include <QList>
#include <QStringView>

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

// Whether a line starts or ends inside a /* */ comment: the only state that
// crosses lines in the sources the lessons show.
enum class LineState
{
    Code = 0,
    InComment = 1,
};

// The classed tokens of one line, in order. A block comment left open at the
// end of the line sets *end to InComment.
QList<Token> classifyLine(QStringView line, LineState start, LineState *end);
