/*
 * Paints a rectangle whose kind and border are fixed at construction, while setFill swaps the
 * colour later and schedules the repaint in which paintEvent reads it.
 */
#include "shapewidget.h"

#include <QPainter>

using LayoutTable::ShapeKind;

namespace {

Qt::PenStyle penStyle(int borderStyle)
{
    return borderStyle == LayoutTable::DashDotDotLine ? Qt::DashDotDotLine : Qt::SolidLine;
}

} // namespace

ShapeWidget::ShapeWidget(ShapeKind kind, std::optional<QColor> fill, int borderStyle,
                         int borderWidth, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_fill(fill), m_borderStyle(borderStyle),
      m_borderWidth(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setFill(std::optional<QColor> fill)
{
    // An unchanged fill returns early, which saves a repaint when the same colour is set again.
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::WindowText), m_borderWidth, penStyle(m_borderStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));

    // The outline lies inside the shape's rectangle.
    const qreal inset = m_borderWidth / 2.0;
    // A pen is centred on the path it strokes, so half its width falls outside. A border of 3
    // moves the path in by 1.5 on each side, which keeps the stroke from being clipped at the
    // widget's edge.
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == ShapeKind::RoundedRectangle) {
        const qreal radius = qMin(outline.width(), outline.height()) / 4;
        painter.drawRoundedRect(outline, radius, radius);
    } else {
        painter.drawRect(outline);
    }
}
