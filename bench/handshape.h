#pragma once

#include <QPainter>
#include <QWidget>

// A rectangle drawn on its window with QPainter: outlined in a pen of some
// style and width, filled when given a valid colour, and rounded or square.
// Clicks go through it to what lies under it.
class Shape : public QWidget
{
public:
    Shape(QWidget *parent, QColor fill, Qt::PenStyle outline, int width, bool rounded = false)
        : QWidget(parent), m_fill(fill), m_outline(outline), m_width(width), m_rounded(rounded)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, m_width, m_outline));
        if (m_fill.isValid())
            painter.setBrush(m_fill);
        // The outline lies inside the widget.
        const qreal inset = m_width / 2.0;
        const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (m_rounded)
            painter.drawRoundedRect(area, 8, 8);
        else
            painter.drawRect(area);
    }

private:
    QColor m_fill;
    Qt::PenStyle m_outline;
    int m_width;
    bool m_rounded;
};
