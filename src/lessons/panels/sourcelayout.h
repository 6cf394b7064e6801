#pragma once

#include <QPlainTextEdit>

// Lays out C++ source for a plain text view that wraps at its width, as
// QPlainTextDocumentLayout does, a line at a time and only the lines asked
// for, but ends a line that does not fit between two of its pieces, never
// inside a number, a name or a string: after the last field that fits of
// the outermost list on it, so that a table row goes on with whole fields.
// A comment wraps as prose. A line's continuations start indented, so that
// its first line stands out as the start of it. The text is left as it is:
// what is copied, found or read aloud is the file's own.
class SourceLayout : public QPlainTextDocumentLayout
{
public:
    explicit SourceLayout(QTextDocument *document);

    // Lays the line out at its first use. The base lays a line out by its
    // own rule only when that line alone changes or is ensured a layout,
    // which a view whose text is set whole, as the lessons' is, never asks.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Whether the view is told at once when a line laid out takes more or
    // fewer lines than before, as it scrolls by them. While it sizes its
    // scroll bars it counts the lines it lays out itself, and being told
    // would only make it size them again; it is not told either while it is
    // being told.
    void setSizeReported(bool reported);

private:
    void layoutLine(const QTextBlock &block) const;

    mutable bool m_sizeReported = true;
};
