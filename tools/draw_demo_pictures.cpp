// draw-demo-pictures DIR: paints the pictures of the demonstration windows
// and writes them to DIR (the repository's assets/ folder): the pencil on
// paper and the pie chart of the greeting window's buttons, and the
// clipboard behind the clock. Run by hand when the artwork changes; the PNG
// files are committed and embedded as resources.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// 59 x 54: a white sheet with two lines of writing and a yellow pencil
// writing the third.
QImage pencilOnPaper()
{
    QImage image = transparentImage(59, 54);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4, 10}, {40, 4}, {48, 46}, {12, 52}}));

    p.setPen(QPen(QColor(40, 70, 160), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 3; ++line) {
        const double y = 16 + line * 9;
        const double end = line == 2 ? 26 : 38;
        QPainterPath writing({9 + line * 1.2, y + 4});
        for (double x = 12 + line * 1.2; x < end; x += 4)
            writing.quadTo(x, y - 2 - (int(x) % 3), x + 2, y + 3 - 0.3 * (x - 10) / 4);
        p.setBrush(Qt::NoBrush);
        p.drawPath(writing);
    }

    // The pencil lies from the upper right down to its point on the third line.
    p.translate(27, 37);
    p.rotate(-50);
    p.setPen(QPen(QColor(120, 80, 10), 0.8));
    p.setBrush(QColor(250, 205, 30));
    p.drawRect(QRectF(9, -3.5, 26, 7));
    p.setBrush(QColor(230, 170, 20));
    p.drawRect(QRectF(9, 0.5, 26, 3));
    p.setBrush(QColor(170, 170, 185));
    p.drawRect(QRectF(35, -3.5, 4, 7));
    p.setBrush(QColor(240, 120, 140));
    p.drawRoundedRect(QRectF(39, -3.5, 5, 7), 1.5, 1.5);
    p.setBrush(QColor(240, 215, 170));
    p.drawPolygon(QPolygonF({{9, -3.5}, {9, 3.5}, {0, 0}}));
    p.setBrush(QColor(50, 50, 60));
    p.drawPolygon(QPolygonF({{3, -1.2}, {3, 1.2}, {0, 0}}));
    return image;
}

// 98 x 99: a tilted pie of four slices pulled apart from the centre. The
// colours stay clear of the grey that the button draws transparent.
QImage pieChart()
{
    struct Slice
    {
        double start;
        double sweep;
        QColor colour;
    };
    std::vector<Slice> slices = {
        {20, 110, QColor(40, 170, 60)},  // green
        {130, 80, QColor(245, 175, 20)}, // orange-yellow
        {210, 95, QColor(40, 90, 210)},  // blue
        {305, 75, QColor(215, 40, 40)},  // red
    };
    // Slices further back are painted first so that the front ones cover them.
    std::sort(slices.begin(), slices.end(), [](const Slice &a, const Slice &b) {
        const auto middle = [](const Slice &s) {
            return std::sin((s.start + s.sweep / 2) * M_PI / 180);
        };
        return middle(a) > middle(b);
    });

    QImage image = transparentImage(98, 99);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(8, 14, 82, 58);
    const int depth = 14;
    const double apart = 4;
    for (const Slice &slice : slices) {
        const double middle = (slice.start + slice.sweep / 2) * M_PI / 180;
        const QPointF shift(apart * std::cos(middle), -apart * 0.7 * std::sin(middle));
        const QRectF top = disc.translated(shift);
        QPainterPath wedge(top.center());
        wedge.arcTo(top, slice.start, slice.sweep);
        wedge.closeSubpath();

        p.setPen(Qt::NoPen);
        p.setBrush(slice.colour.darker(170));
        for (int dy = depth; dy > 0; --dy)
            p.drawPath(wedge.translated(0, dy));
        p.setPen(QPen(slice.colour.darker(130), 0.8));
        p.setBrush(slice.colour);
        p.drawPath(wedge);
    }
    return image;
}

// 128 x 128: a brown board with a blue clip at the top and a white sheet
// whose lower right corner is turned up.
QImage clipboard()
{
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(QColor(90, 50, 20), 1.5));
    p.setBrush(QColor(160, 100, 45));
    p.drawRoundedRect(QRectF(14, 12, 100, 112), 8, 8);

    const QPolygonF sheet({{24, 28}, {104, 28}, {104, 96}, {86, 114}, {24, 114}});
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.setBrush(QColor(225, 225, 230));
    p.drawPolygon(QPolygonF({{104, 96}, {86, 114}, {89, 99}}));

    p.setPen(QPen(QColor(120, 150, 200), 1.2));
    for (int y = 44; y <= 96; y += 10)
        p.drawLine(QLineF(32, y, y > 86 ? 84 : 96, y));

    p.setPen(QPen(QColor(20, 50, 120), 1.5));
    p.setBrush(QColor(40, 100, 210));
    p.drawRoundedRect(QRectF(40, 4, 48, 22), 5, 5);
    p.setBrush(QColor(160, 100, 45));
    p.drawEllipse(QRectF(58, 7, 12, 8));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-demo-pictures DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const struct
    {
        const char *file;
        QImage image;
    } pictures[] = {
        {"pencil.png", pencilOnPaper()},
        {"piechart.png", pieChart()},
        {"clipboard.png", clipboard()},
    };
    int failures = 0;
    for (const auto &picture : pictures) {
        const QString file = dir.filePath(QString::fromLatin1(picture.file));
        if (!picture.image.save(file)) {
            std::fprintf(stderr, "draw-demo-pictures: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
