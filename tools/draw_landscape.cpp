// draw-landscape FILE: paints the 400 x 400 cartoon landscape behind the
// sales-tax window (sky, snow-capped mountains, hills with fir trees and a
// wooden fence) and writes it as a PNG. Run by hand; the result is kept in
// assets/landscape.png.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Both the width and the height. Most of the scene is placed with literal coordinates meant for
// 400, so changing this alone leaves mountains, firs and rails where they are.
constexpr int Size = 400;

void drawSky(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(0x3a, 0x8e, 0xe6));
    sky.setColorAt(1, QColor(0xb8, 0xe2, 0xff));
    // The gradient ends at y = 260, and below that the fill keeps its last colour. Filling the
    // full square also gives every pixel of the new image a defined value.
    painter.fillRect(0, 0, Size, Size, sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe0, 0x4a));
    painter.drawEllipse(QPointF(330, 62), 30, 30);

    painter.setBrush(Qt::white);
    // Four overlapping ellipses of one colour, drawn without an outline, merge into a single
    // cloud.
    for (const QPointF &cloud : {QPointF(70, 55), QPointF(210, 35)}) {
        painter.drawEllipse(cloud, 30, 16);
        painter.drawEllipse(cloud + QPointF(-26, 6), 20, 12);
        painter.drawEllipse(cloud + QPointF(26, 6), 22, 12);
        painter.drawEllipse(cloud + QPointF(4, -10), 18, 14);
    }
}

// Sets only the brush, so the caller's pen decides whether there is an outline. The base must lie
// below the peak (a larger y), as their difference is a divisor.
void drawMountain(QPainter &painter, QPointF peak, qreal halfWidth, qreal base, const QColor &rock)
{
    QPainterPath mountain;
    mountain.moveTo(peak.x() - halfWidth, base);
    mountain.lineTo(peak);
    mountain.lineTo(peak.x() + halfWidth, base);
    mountain.closeSubpath();
    painter.setBrush(rock);
    painter.drawPath(mountain);

    // The snow cap covers the top third, with a wavy lower edge.
    const qreal depth = (base - peak.y()) / 3;
    // Similar triangles keep the cap's corners on the slopes: peak (110, 95), half width 150 and
    // base 290 give depth 65 and spread 50.
    const qreal spread = halfWidth * depth / (base - peak.y());
    QPainterPath snow;
    snow.moveTo(peak);
    snow.lineTo(peak.x() + spread, peak.y() + depth);
    // The edge runs from right to left. Control points above the end points bow each stretch
    // upwards, which makes the waves.
    snow.quadTo(peak.x() + spread / 2, peak.y() + depth * 0.7, peak.x() + spread / 4,
                peak.y() + depth);
    snow.quadTo(peak.x() - spread / 4, peak.y() + depth * 0.7, peak.x() - spread / 2,
                peak.y() + depth);
    snow.quadTo(peak.x() - spread * 0.8, peak.y() + depth * 0.8, peak.x() - spread,
                peak.y() + depth);
    snow.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(snow);
}

// With top 245 the control point is at y = 90, and the curve's middle is (400 + 2 * 90 + 400) / 4
// = 245. The feet may lie outside the picture.
void drawHill(QPainter &painter, qreal top, qreal left, qreal right, const QColor &grass)
{
    QPainterPath hill;
    hill.moveTo(left, Size);
    // The control point twice as high as the crest puts the crest at top.
    hill.quadTo((left + right) / 2, 2 * top - Size, right, Size);
    hill.closeSubpath();
    painter.setBrush(grass);
    painter.drawPath(hill);
}

struct Fir
{
    qreal x, y; // the foot of the trunk
    // The top tier's tip ends slightly higher, at 1.05 times this above the foot.
    qreal height;
};

void drawFir(QPainter &painter, const Fir &fir)
{
    const QPointF foot(fir.x, fir.y);
    const qreal height = fir.height;
    const qreal width = height * 0.5;
    painter.setBrush(QColor(0x6b, 0x42, 0x1e));
    painter.drawRect(
        QRectF(foot.x() - width / 10, foot.y() - height * 0.2, width / 5, height * 0.2));
    painter.setBrush(QColor(0x1d, 0x6b, 0x2c));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.15, 0.40 and 0.65 of the height and are 0.4 tall, so each overlaps the
        // one below; the lowest also covers the trunk's top.
        const qreal bottom = foot.y() - height * (0.15 + tier * 0.25);
        const qreal half = width / 2 * (1 - tier * 0.22);
        const QPointF triangle[] = {{foot.x() - half, bottom},
                                    {foot.x(), bottom - height * 0.4},
                                    {foot.x() + half, bottom}};
        painter.drawPolygon(triangle, 3);
    }
}

void drawFence(QPainter &painter)
{
    const QColor wood(0xa0, 0x6a, 0x32);
    const QColor edge(0x5c, 0x3a, 0x16);
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(wood);
    // The rails run past both sides so that their end outlines fall outside the picture.
    painter.drawRect(QRectF(-2, 338, Size + 4, 9));
    painter.drawRect(QRectF(-2, 366, Size + 4, 9));
    // Posts are 18 wide with gaps of 18, the last at x = 366. Drawn after the rails, they stand in
    // front of them.
    for (int x = 6; x < Size; x += 36) {
        const QPointF post[] = {
            {qreal(x), 392}, {qreal(x), 326}, {x + 9.0, 316}, {x + 18.0, 326}, {x + 18.0, 392}};
        painter.drawPolygon(post, 5);
    }
    // Without this, the grass strip painted next would get the fence's outline.
    painter.setPen(Qt::NoPen);
}

// Paints from back to front, so the order of calls decides what hides what.
QImage landscape()
{
    QImage image(Size, Size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSky(painter);

    painter.setPen(Qt::NoPen);
    drawMountain(painter, {110, 95}, 150, 290, QColor(0x7b, 0x86, 0x9c));
    drawMountain(painter, {290, 75}, 170, 290, QColor(0x6a, 0x74, 0x8c));
    drawMountain(painter, {200, 135}, 110, 290, QColor(0x8c, 0x96, 0xab));

    drawHill(painter, 245, -160, 300, QColor(0x6c, 0xc0, 0x4a));
    drawHill(painter, 250, 100, 560, QColor(0x58, 0xb0, 0x3c));
    for (const Fir &fir :
         {Fir{40, 268, 50}, {78, 262, 62}, {300, 266, 56}, {340, 272, 46}, {372, 264, 60}})
        drawFir(painter, fir);
    // Drawn after the rear firs and before the front pair, whose feet stand on it.
    drawHill(painter, 295, -100, 500, QColor(0x48, 0x9c, 0x30));
    for (const Fir &fir : {Fir{150, 318, 72}, {196, 322, 58}})
        drawFir(painter, fir);

    drawFence(painter);
    painter.setBrush(QColor(0x3c, 0x8a, 0x28));
    painter.drawRect(0, 392, Size, 8);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting shapes on an image needs no display, so there is no
    // application object.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-landscape FILE.png\n");
        return 2;
    }
    // The format is fixed as PNG whatever the file's suffix. A failed save returns 1, wrong usage
    // 2.
    if (!landscape().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "draw-landscape: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
