#include "codeview.h"

#include "cpphighlighter.h"
#include "lessonfonts.h"
#include "sourcelayout.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

class LineNumberArea : public QWidget
{
public:
    explicit LineNumberArea(CodeView *view) : QWidget(view), m_view(view) {}
    QSize sizeHint() const override { return {m_view->lineNumberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_view->paintLineNumbers(event); }

private:
    CodeView *m_view;
};

} // namespace

CodeView::CodeView(QWidget *parent)
    : QPlainTextEdit(parent), m_lineNumbers(new LineNumberArea(this))
{
    // Long lines, the table's rows above all, wrap at the view's width, as a
    // QPlainTextEdit does unless told otherwise: the whole row is read without
    // scrolling sideways, and a view that does not wrap lays out every line to
    // size its scroll bar, which doubled the time to open a lesson. They
    // wrap between the source's pieces, with their continuations indented.
    auto *source = new QTextDocument(this);
    m_layout = new SourceLayout(source);
    m_layout->setPaintDevice(viewport());
    source->setDocumentLayout(m_layout);
    source->setDefaultFont(font());
    setDocument(source);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The numbers are drawn, not text: a screen reader reads the source alone.
    m_lineNumbers->setAccessibleName(QStringLiteral("เลขบรรทัด"));
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargin(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeView::updateLineNumberArea);
    updateMargin();
}

void CodeView::setEditable(bool editable)
{
    if (editable == isEditable())
        return;
    // What the lesson wrote into the text before is not the learner's to undo.
    if (editable)
        document()->clearUndoRedoStacks();
    setReadOnly(!editable);
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

int CodeView::lineNumberAreaWidth() const
{
    int digits = 1;
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return fontMetrics().horizontalAdvance(u'9') * (digits + 1) + 6;
}

void CodeView::updateMargin()
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_lineNumbers->setGeometry(area.left(), area.top(), lineNumberAreaWidth(), area.height());
}

void CodeView::updateLineNumberArea(const QRect &rect, int dy)
{
    if (dy)
        m_lineNumbers->scroll(0, dy);
    else
        m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
}

void CodeView::setMarkedLines(QList<int> lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (lines == m_marked)
        return;
    m_marked = lines;
    viewport()->update();
}

namespace {

QTextCursor spanCursor(QTextDocument *document, const TextSpan &span)
{
    QTextCursor cursor(document);
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    return cursor;
}

QColor messageColor(bool error)
{
    return error ? QColor(0xD0, 0x20, 0x30) : QColor(0xE0, 0x90, 0x00);
}

} // namespace

void CodeView::setMarkedRanges(const QList<TextSpan> &ranges)
{
    m_rangeSelections.clear();
    QTextCharFormat mark;
    mark.setBackground(QColor(0xFF, 0xC8, 0x60));
    for (const TextSpan &range : ranges)
        m_rangeSelections.append({spanCursor(document(), range), mark});
    showSelections();
}

QList<TextSpan> CodeView::markedRanges() const
{
    QList<TextSpan> ranges;
    for (const QTextEdit::ExtraSelection &mark : m_rangeSelections)
        ranges.append({mark.cursor.selectionStart(), mark.cursor.selectionEnd()});
    return ranges;
}

void CodeView::setMessageMarks(const QList<MessageMark> &marks)
{
    m_messageMarks = marks;
    showSelections();
    m_lineNumbers->update();
}

// The messages' ranges over the rows' changed fields, in one list as the
// view takes them.
void CodeView::showSelections()
{
    QList<QTextEdit::ExtraSelection> selections = m_rangeSelections;
    for (const MessageMark &mark : std::as_const(m_messageMarks)) {
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        underline.setUnderlineColor(messageColor(mark.error));
        selections.append({spanCursor(document(), mark.range), underline});
    }
    setExtraSelections(selections);
}

void CodeView::flashLines(QList<int> lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (!m_flashTimer) {
        m_flashTimer = new QTimer(this);
        m_flashTimer->setSingleShot(true);
        m_flashTimer->setInterval(FlashMilliseconds);
        connect(m_flashTimer, &QTimer::timeout, this,
                [this] { repaintOnView(std::exchange(m_flashed, {})); });
    }
    // The lines flashed before lose it, unless they flash again: a handler
    // run again and again keeps its mark, and is not painted each time.
    if (lines != m_flashed || !m_flashTimer->isActive()) {
        repaintOnView(m_flashed);
        m_flashed = lines;
        repaintOnView(m_flashed);
    }
    m_flashTimer->start();
}

void CodeView::repaintOnView(const QList<int> &lines)
{
    if (lines.isEmpty())
        return;
    const QPointF offset = contentOffset();
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > bottom)
            break;
        if (std::binary_search(lines.cbegin(), lines.cend(), block.blockNumber() + 1))
            viewport()->update(
                QRectF(0, box.top(), viewport()->width(), box.height()).toAlignedRect());
    }
}

void CodeView::paintEvent(QPaintEvent *event)
{
    if (!m_marked.isEmpty() || !m_flashed.isEmpty()) {
        QPainter painter(viewport());
        const QColor mark(0xFF, 0xF0, 0xA0);
        const QColor flash(0xC4, 0xE0, 0xFF);
        const QPointF offset = contentOffset();
        const int bottom = event->rect().bottom();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(offset);
            if (box.top() > bottom)
                break;
            const int line = block.blockNumber() + 1;
            const QRectF row(0, box.top(), viewport()->width(), box.height());
            if (std::binary_search(m_flashed.cbegin(), m_flashed.cend(), line))
                painter.fillRect(row, flash);
            else if (std::binary_search(m_marked.cbegin(), m_marked.cend(), line))
                painter.fillRect(row, mark);
        }
    }
    // The text over them; the view paints no background of its own.
    QPlainTextEdit::paintEvent(event);
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    // The base lays the lines out again and sizes its scroll bars from them.
    m_layout->setSizeReported(false);
    QPlainTextEdit::resizeEvent(event);
    m_layout->setSizeReported(true);
    updateMargin();
}

// Zooming changes the font, and the margin must widen with the digits.
void CodeView::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMargin();
}

// Both of the redo keys learners know, whichever the desktop binds.
bool CodeView::event(QEvent *event)
{
    // Left unaccepted, the key goes to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        m_windowKeys.contains(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void CodeView::keyPressEvent(QKeyEvent *event)
{
    if (!isEditable()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QKeyCombination keys = event->keyCombination();
    if (keys == QKeyCombination(Qt::Key_Tab)) {
        insertPlainText(QStringLiteral("    "));
    } else if (event->key() == Qt::Key_Backtab || keys == QKeyCombination(Qt::SHIFT, Qt::Key_Tab)) {
        QAbstractScrollArea::focusNextPrevChild(false);
    } else if (keys == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
               keys == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
        redo();
    } else {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CodeView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A point for each notch of the wheel, as QPlainTextEdit zooms.
    setTextSize(font().pointSizeF() + event->angleDelta().y() / 120.0);
    event->accept();
}

void CodeView::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int right = m_lineNumbers->width() - 3;
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top()) {
            const int line = block.blockNumber() + 1;
            paintMessageSign(painter, line, QRect(0, top, m_lineNumbers->width(), height));
            painter.drawText(0, top, right, fontMetrics().height(), Qt::AlignRight,
                             QString::number(line));
        }
        top += height;
        block = block.next();
    }
}

// An error's line number on red, a warning's on amber, with a bar at the
// margin's edge that shows without colour too.
void CodeView::paintMessageSign(QPainter &painter, int line, const QRect &row)
{
    bool marked = false;
    bool error = false; // outweighs a warning on the same line
    for (const MessageMark &mark : std::as_const(m_messageMarks))
        if (mark.line == line) {
            marked = true;
            error = error || mark.error;
        }
    if (!marked)
        return;
    QColor background = messageColor(error);
    background.setAlpha(60);
    painter.fillRect(row, background);
    painter.fillRect(QRect(row.left(), row.top(), 3, row.height()), messageColor(error));
}

void CodeView::scrollToLine(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    // Put the line a few lines down from the top rather than at the very
    // edge, so that what leads to it shows too.
    // The scroll bar counts wrapped lines, not the file's.
    const QTextBlock above = document()->findBlockByNumber(qMax(0, line - 4));
    verticalScrollBar()->setValue(above.firstLineNumber());
    setTextCursor(QTextCursor(block));
}

void CodeView::revealCursor()
{
    // The whole of the cursor's line, and the line after it, are on view.
    const QRect line = cursorRect();
    const int below = fontMetrics().lineSpacing();
    if (line.top() >= 0 && line.bottom() + below < viewport()->height())
        return;
    const QTextBlock block = textCursor().block();
    const QTextBlock above = document()->findBlockByNumber(qMax(0, block.blockNumber() - 3));
    // The scroll bar counts wrapped lines. A match far down a line that
    // wraps over more rows than the view holds is then brought up to it.
    verticalScrollBar()->setValue(above.firstLineNumber());
    ensureCursorVisible();
}

void CodeView::setTextSize(qreal points)
{
    QFont bounded = font();
    bounded.setPointSizeF(qBound(SmallestTextSize, points, LargestTextSize));
    setFont(bounded);
}

int CodeView::currentLine() const
{
    return textCursor().blockNumber() + 1;
}

CodeView *sourceView(const QString &text, const QString &fileName, QWidget *parent)
{
    auto *view = new CodeView(parent);
    view->setFont(codeFont());
    // Highlighted as the text goes in, before anything lays it out: a
    // highlighter given a filled document colours it later and lays it out
    // a second time.
    new CppHighlighter(view->document());
    view->setPlainText(text);
    view->setAccessibleName(QStringLiteral("ซอร์สโค้ด ") + fileName);
    return view;
}
