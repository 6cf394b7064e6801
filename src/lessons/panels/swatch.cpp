/*
 * Fills a pixmap with the colour, then draws a grey frame, at size - 1 to stay inside.
 */
#include "swatch.h"

#include <QPainter>
#include <QPixmap>

QIcon swatch(const QColor &colour, int size)
{
    QPixmap square(size, size);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(square);
}
