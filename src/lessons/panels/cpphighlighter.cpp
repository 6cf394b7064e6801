#include "cpphighlighter.h"

#include <QColor>

CppHighlighter::CppHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    for (int cls = 0; cls < 6; ++cls)
        m_formats[cls] = formatFor(static_cast<TokenClass>(cls));
}

// Colours that keep at least 4.5:1 against white, so that each class stays
// readable for weak sight as well as telling apart. Colour alone tells the
// classes apart: a bold or italic class would load two more faces of the
// font, and draw their glyphs, before the first lesson could show.
QTextCharFormat CppHighlighter::formatFor(TokenClass cls)
{
    QTextCharFormat format;
    switch (cls) {
    case TokenClass::Keyword:
        format.setForeground(QColor(0x00, 0x00, 0xA0));
        break;
    case TokenClass::Type:
        format.setForeground(QColor(0x80, 0x00, 0x80));
        break;
    case TokenClass::String:
        format.setForeground(QColor(0x00, 0x70, 0x00));
        break;
    case TokenClass::Comment:
        format.setForeground(QColor(0x6A, 0x4A, 0x00));
        break;
    case TokenClass::Number:
        format.setForeground(QColor(0xA0, 0x30, 0x00));
        break;
    case TokenClass::Preprocessor:
        format.setForeground(QColor(0x00, 0x60, 0x80));
        break;
    }
    format.setProperty(QTextFormat::UserProperty, static_cast<int>(cls));
    return format;
}

void CppHighlighter::highlightBlock(const QString &text)
{
    const auto start = previousBlockState() == static_cast<int>(LineState::InComment)
                           ? LineState::InComment
                           : LineState::Code;
    LineState end = LineState::Code;
    for (const Token &token : classifyLine(text, start, &end))
        setFormat(token.start, token.length, m_formats[static_cast<int>(token.cls)]);
    setCurrentBlockState(static_cast<int>(end));
}
