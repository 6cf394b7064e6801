/*
 * Draws the picture once, in the constructor, and saves it as a PNG in a temporary directory that
 * is removed with the object.
 */
#include "fixturepicture.h"

#include <QImage>
#include <QPainter>

FixturePicture::FixturePicture(QSize size, QColor fill, QColor border)
    : m_path(m_dir.filePath(QStringLiteral("fixture.png")).toUtf8())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(border);
    // An outline of one-pixel pen covers one pixel more than its given size: 39 by 29 fills a 40
    // by 30 image to its edges.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    if (!image.save(QString::fromUtf8(m_path)))
        qFatal("cannot write %s", m_path.constData());
}
