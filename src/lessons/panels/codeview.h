#pragma once

#include "windowreading.h"

#include <QKeySequence>
#include <QPlainTextEdit>

class QPainter;
class QTimer;
class SourceLayout;

class CodeView;

// A view of a source file, coloured as C++ and named for a screen reader by
// the file's name.
CodeView *sourceView(const QString &text, const QString &fileName, QWidget *parent);

// Source with its line numbers in a margin on the left, after the pattern of
// Qt's Code Editor example, read-only until made editable. Its text stays
// selectable by the keyboard, so that a learner without a mouse, and a
// screen reader, can move through it and copy from it.
class CodeView : public QPlainTextEdit
{
public:
    explicit CodeView(QWidget *parent = nullptr);

    // Whether the learner may type into it: with undo and redo from where
    // the editing starts, and Tab typing four spaces, Shift+Tab leaving.
    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }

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

    // The compiler's messages on their lines, numbered from 1: a sign on
    // the line's number and its range, by positions in the document,
    // underlined in the text.
    struct MessageMark
    {
        int line = 0;
        bool error = true; // a warning otherwise
        TextSpan range;
    };
    void setMessageMarks(const QList<MessageMark> &marks);
    const QList<MessageMark> &messageMarks() const { return m_messageMarks; }

    // Marks lines for a moment in a colour of their own, over the marks and
    // leaving them as they are: the handler that just ran. Repaints only
    // what of them is on view, so that a handler off view costs nothing.
    static constexpr int FlashMilliseconds = 1500;
    void flashLines(QList<int> lines);
    QList<int> flashedLines() const { return m_flashed; }

    // A key the lesson's window keeps for itself while the view has the
    // focus, where the editor would take it (Ctrl+E is also the end of a
    // line in the X11 bindings).
    void leaveKeyToWindow(const QKeySequence &key) { m_windowKeys << key; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Ctrl and the wheel zoom within the same bounds as the keys.
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateMargin();
    void updateLineNumberArea(const QRect &rect, int dy);
    void repaintOnView(const QList<int> &lines);
    void showSelections();
    void paintMessageSign(QPainter &painter, int line, const QRect &row);

    QWidget *m_lineNumbers;
    QList<int> m_marked;  // in order, each once
    QList<int> m_flashed; // the same
    QList<QTextEdit::ExtraSelection> m_rangeSelections;
    QList<MessageMark> m_messageMarks;
    QTimer *m_flashTimer = nullptr;
    SourceLayout *m_layout;
    QList<QKeySequence> m_windowKeys;
};
