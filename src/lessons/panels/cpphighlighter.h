#pragma once

#include "cpptokens.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours C++ by classifyLine(), a line at a time; a block's state carries
// an open /* */ comment on to the next line.
class CppHighlighter : public QSyntaxHighlighter
{
public:
    explicit CppHighlighter(QTextDocument *document);

    // The format each token class is drawn in.
    static QTextCharFormat formatFor(TokenClass cls);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_formats[6];
};
