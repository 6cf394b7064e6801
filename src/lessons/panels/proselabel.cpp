#include "proselabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QtMath>

namespace {

const QChar Bullet(0x2022);

QString plainText(const QList<LessonParagraph> &paragraphs)
{
    QStringList lines;
    for (const LessonParagraph &paragraph : paragraphs)
        lines << (paragraph.listItem ? Bullet + QStringLiteral(" ") : QString()) + paragraph.text;
    return lines.join(u'\n');
}

} // namespace

ProseLabel::ProseLabel(const QList<LessonParagraph> &paragraphs, QWidget *parent)
    : QLabel(plainText(paragraphs), parent)
{
    for (const LessonParagraph &paragraph : paragraphs)
        m_paragraphs.push_back({paragraph.text, paragraph.listItem});
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Asked of the policy, not of hasHeightForWidth(), by a scroll area.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProseLabel::shape() const
{
    if (m_shaped)
        return;
    m_shaped = true;
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    m_lineHeight = 0;
    for (Paragraph &paragraph : m_paragraphs) {
        paragraph.shaped = std::make_unique<QTextLayout>(paragraph.text, font());
        paragraph.shaped->setTextOption(oneLine);
        paragraph.shaped->setCacheEnabled(true);
        paragraph.shaped->beginLayout();
        QTextLine line = paragraph.shaped->createLine();
        paragraph.shaped->endLayout();
        if (!line.isValid())
            continue;
        m_lineHeight = qMax(m_lineHeight, line.height());
        m_ascent = qMax(m_ascent, line.ascent());
        // Where Qt would let a line break: after the blank between Thai
        // phrases, and between Thai words, which its word breaker finds.
        paragraph.breaks = {0};
        paragraph.xs = {0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph.text);
        for (int at = finder.toNextBoundary(); at > 0 && at < paragraph.text.size();
             at = finder.toNextBoundary()) {
            paragraph.breaks << at;
            paragraph.xs << line.cursorToX(at);
        }
        // Where each piece's ink ends: the blanks after it may run past the
        // edge, as they do in any wrapped text.
        const int pieces = int(paragraph.breaks.size());
        for (int piece = 0; piece < pieces; ++piece) {
            int end = piece + 1 < pieces ? paragraph.breaks[piece + 1] : int(paragraph.text.size());
            while (end > paragraph.breaks[piece] && paragraph.text.at(end - 1).isSpace())
                --end;
            paragraph.inkEnds << line.cursorToX(end);
        }
    }
    if (m_lineHeight == 0)
        m_lineHeight = QFontMetricsF(font()).height();
}

qreal ProseLabel::indent() const
{
    return fontMetrics().horizontalAdvance(Bullet) * 2.5;
}

qreal ProseLabel::paragraphGap() const
{
    return fontMetrics().height() / 3.0;
}

qreal ProseLabel::layOut(qreal width) const
{
    width = qMax(width, indent() * 2);
    if (width == m_laidOutWidth)
        return m_height;
    shape();
    m_laidOutWidth = width;
    qreal y = 0;
    bool first = true;
    for (Paragraph &paragraph : m_paragraphs) {
        if (!first && !paragraph.listItem)
            y += paragraphGap();
        first = false;
        const qreal left = paragraph.listItem ? indent() : 0;
        const qreal room = width - left;
        paragraph.lines.clear();
        // Each line takes as many pieces as fit; a piece wider than the
        // whole line goes on one of its own.
        const int pieces = int(paragraph.breaks.size());
        for (int start = 0; start < pieces;) {
            int end = start + 1;
            while (end < pieces && paragraph.inkEnds[end] - paragraph.xs[start] <= room)
                ++end;
            const int from = paragraph.breaks[start];
            const int to = end < pieces ? paragraph.breaks[end] : int(paragraph.text.size());
            paragraph.lines.push_back({from, to - from, paragraph.xs[start], y, left});
            y += m_lineHeight;
            start = end;
        }
    }
    m_height = y;
    return y;
}

int ProseLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return qCeil(layOut(width - margins.left() - margins.right())) + margins.top() +
           margins.bottom();
}

// Eighty characters wide, the most a line of prose reads well at; the
// layout gives the label the width there is and asks heightForWidth() for
// the height.
QSize ProseLabel::sizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 80;
    return {width, heightForWidth(width)};
}

QSize ProseLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, qCeil(m_lineHeight)};
}

QRect ProseLabel::sectionRect(const QString &heading) const
{
    const QRect area = contentsRect();
    layOut(area.width());
    qreal top = -1;
    qreal bottom = -1;
    for (const Paragraph &paragraph : m_paragraphs) {
        if (top < 0 && !paragraph.listItem && paragraph.text == heading)
            top = paragraph.lines.empty() ? 0 : paragraph.lines.front().y;
        else if (top >= 0 && !paragraph.listItem)
            break;
        if (top >= 0 && !paragraph.lines.empty())
            bottom = paragraph.lines.back().y + m_lineHeight;
    }
    if (top < 0)
        return {};
    return QRect(area.left(), area.top() + qFloor(top), area.width(), qCeil(bottom - top));
}

QStringList ProseLabel::lines() const
{
    layOut(contentsRect().width());
    QStringList texts;
    for (const Paragraph &paragraph : m_paragraphs)
        for (const Line &line : paragraph.lines)
            texts << paragraph.text.mid(line.from, line.length).trimmed();
    return texts;
}

void ProseLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    layOut(area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    for (const Paragraph &paragraph : m_paragraphs) {
        for (const Line &line : paragraph.lines) {
            const QPointF at = QPointF(area.topLeft()) + QPointF(line.left - line.x, line.y);
            for (const QGlyphRun &run : paragraph.shaped->glyphRuns(line.from, line.length))
                painter.drawGlyphRun(at, run);
        }
        if (paragraph.listItem && !paragraph.lines.empty())
            painter.drawText(QPointF(area.topLeft()) +
                                 QPointF(indent() / 3, paragraph.lines.front().y + m_ascent),
                             Bullet);
    }
}

// A new font is shaped anew, at the next layout.
void ProseLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    m_shaped = false;
    m_laidOutWidth = -1;
    // QLabel takes the height for a width off the policy of a label that
    // does not wrap, as it does on a new font: without it, a scroll area
    // gives the label the height of its widest lines.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    updateGeometry();
}

ProseArea::ProseArea(ProseLabel *prose, QWidget *parent) : QScrollArea(parent)
{
    setWidget(prose);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::TabFocus);
}

void ProseArea::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    setFrameShape(QFrame::StyledPanel);
}

void ProseArea::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    setFrameShape(QFrame::NoFrame);
}
