#pragma once

#include "windowreading.h"

#include <QPlainTextEdit>

class SourceLayout;

// Read-only source with its line numbers in a margin on the left, after the
// pattern of Qt's Code Editor example. Its text stays selectable by the
// keyboard, so that a learner without a mouse, and a screen reader, can move
// through it and copy from it.
class CodeView : public QPlainTextEdit
{
public:
    explicit CodeView(QWidget *parent = nullptr);

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent *event);

    // Lines are numbered from 1, as the margin shows them.
    void scrollToLine(int line);
    int currentLine() const;
    // Brings the cursor's line on view a few lines below the top, as
    // scrollToLine() does, unless it is on view already with a line below it.
    void revealCursor();

    // The size of the source's text in points, kept between the smallest
    // that still reads and the largest at which a line holds a statement.
    static constexpr qreal SmallestTextSize = 7;
    static constexpr qreal LargestTextSize = 22;
    void setTextSize(qreal points);

    // Marks lines, numbered from 1, each whole however many times it wraps,
    // under their text. Drawn for the lines on view as they are painted: a
    // selection would lay out its ends' lines, far below the view as they
    // may be, to know what to repaint.
    void setMarkedLines(QList<int> lines);
    QList<int> markedLines() const { return m_marked; }

    // Marks characters of the text, by their positions in the document,
    // over the marked lines: the few pieces of a line that stand out.
    void setMarkedRanges(const QList<TextSpan> &ranges);
    QList<TextSpan> markedRanges() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Ctrl and the wheel zoom within the same bounds as the keys.
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateMargin();
    void updateLineNumberArea(const QRect &rect, int dy);

    QWidget *m_lineNumbers;
    QList<int> m_marked; // in order, each once
    SourceLayout *m_layout;
};
