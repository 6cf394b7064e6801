/*
 * Keeps one prepared layout that the size hints and paintEvent share, with the scale applied to
 * its measure and to the painter alike.
 */
#include "statictextlabel.h"

#include <QPainter>
#include <QtMath>

// The text layout breaks at a line separator, not at a newline.
StaticTextLabel::StaticTextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent), m_text(QString(text).replace(u'\n', QChar::LineSeparator))
{
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
}

const QStaticText &StaticTextLabel::laidOut() const
{
    // The flag covers the first call, when the default m_laidOutFont may already equal font().
    if (!m_prepared || m_laidOutFont != font()) {
        m_prepared = true;
        m_laidOutFont = font();
        m_text.prepare(QTransform(), m_laidOutFont);
    }
    return m_text;
}

void StaticTextLabel::setTextScale(qreal scale)
{
    m_scale = scale;
    updateGeometry();
    update();
}

QSize StaticTextLabel::minimumSizeHint() const
{
    // Rounded up after scaling: 100.4 wide at 1.5 is 150.6, so 151.
    const QSizeF size = laidOut().size() * m_scale;
    return QSize(qCeil(size.width()), qCeil(size.height())).grownBy(contentsMargins());
}

QSize StaticTextLabel::sizeHint() const
{
    return minimumSizeHint();
}

void StaticTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Moved before scaling, so the margins stay unscaled.
    painter.translate(contentsRect().topLeft());
    painter.scale(m_scale, m_scale);
    painter.drawStaticText(QPointF(0, 0), laidOut());
}
