/*
 * Shows a lesson's paragraphs by breaking and painting one text layout for each, in place of the
 * base label's own drawing. The size queries and the painting share one line-breaking step, which
 * remembers the last width and height and does its work again only for another width. Those two
 * remembered values and the lines inside the layouts must stay in step, so whatever alters the
 * shaping has to reset the remembered width.
 */
#include "proselabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>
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
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    for (const LessonParagraph &paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph.text, font());
        layout->setTextOption(wrapping);
        layout->setCacheEnabled(true);
        m_blocks.push_back({std::move(layout), paragraph.listItem});
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Asked of the policy, not of hasHeightForWidth(), by a scroll area.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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
    // Keeps list items at least one indent wide: at the smallest width, 2 × indent, their lines
    // get 2 × indent − indent.
    width = qMax(width, indent() * 2);
    if (width == m_laidOutWidth)
        return m_height;
    m_laidOutWidth = width;
    qreal y = 0;
    bool first = true;
    for (const Block &block : m_blocks) {
        // The gap goes before a paragraph, not before a list item or the first block: paragraph,
        // item, item, paragraph has a single gap, above the last.
        if (!first && !block.listItem)
            y += paragraphGap();
        first = false;
        const qreal left = block.listItem ? indent() : 0;
        QTextLayout &layout = *block.layout;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width - left);
            line.setPosition(QPointF(left, y));
            y += line.height();
        }
        layout.endLayout();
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
// the height, so the hints break no lines of their own but reuse the last.
QSize ProseLabel::sizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 80;
    return {width, m_laidOutWidth < 0 ? heightForWidth(width) : qCeil(m_height)};
}

QSize ProseLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, sizeHint().height()};
}

// The base class is not called, as it would draw the plain text over these lines.
void ProseLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    // A size query may have left the lines broken for another width, so they are brought back to
    // the painted one first.
    layOut(area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QPointF origin = area.topLeft();
    for (const Block &block : m_blocks) {
        block.layout->draw(&painter, origin);
        if (block.listItem && block.layout->lineCount() > 0) {
            const QTextLine first = block.layout->lineAt(0);
            painter.setFont(font());
            // drawText() places text by its baseline, hence the ascent; the bullet stands a third
            // of the way into the indent, beside the item's first line only.
            painter.drawText(origin + QPointF(indent() / 3, first.y() + first.ascent()), Bullet);
        }
    }
}

// A new font is shaped anew, at the next layout.
void ProseLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    for (const Block &block : m_blocks) {
        block.layout->setFont(font());
        block.layout->clearLayout();
    }
    // No real width equals -1, so the next layout cannot return the old font's height.
    m_laidOutWidth = -1;
    updateGeometry();
}
