// thai-appicon DIR: draws the application icon, the menu window (a title bar
// over a heading and two columns of buttons), and writes it as DIR/ID.svg and
// as DIR/SIZE/ID.png for the fixed sizes of the icon theme. One list of
// shapes drives both, so the scalable icon and the pixel ones agree.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

namespace {

// Turns one ordered list of shapes into two kinds of output: SVG text, built element by element,
// and bitmaps, painted at each pixel size. Both walk the list from first to last, so a later shape
// covers an earlier one. Each drawing step therefore has a twin in the other format, and a new
// shape property has to be handled in both. The entry point makes the folders, writes the SVG
// first and then the bitmaps, and reports through its exit code.
const char *const AppId = "io.github.thai_samples.ThaiSamples";
constexpr int Grid = 128; // the design's units
const int PixelSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct Shape
{
    enum Kind
    {
        Box,
        Dot
    } kind;
    QRectF rect;
    // Corner radius in design units, read only for a Box.
    qreal radius = 0;
    // A null fill or stroke leaves that part unpainted.
    const char *fill = nullptr;
    const char *stroke = nullptr;
    qreal strokeWidth = 0;
    // The title bar has square corners, which would stick out past the rounded corners of the
    // window without this.
    bool insideFrame = false; // cut off at the window's rounded edge
};

const QRectF Frame(8, 12, 112, 104);
constexpr qreal FrameRadius = 10;

// clang-format off
const std::vector<Shape> shapes = {
    {Shape::Box, Frame,                    FrameRadius, "#f4f1e8", nullptr,   0},
    {Shape::Box, {8, 12, 112, 22},         0,  "#3c4a6b", nullptr,   0, true},
    {Shape::Box, Frame,                    FrameRadius, nullptr,   "#3c4a6b", 4},
    {Shape::Dot, {100, 19, 8, 8},          0,  "#e8b04a", nullptr,   0},
    {Shape::Box, {22, 44, 84, 10},         3,  "#c8453b", nullptr,   0},
    {Shape::Box, {20, 62, 40, 14},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {68, 62, 40, 14},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {20, 80, 40, 14},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {68, 80, 40, 14},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {20, 98, 40, 10},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {68, 98, 40, 10},         3,  "#ffffff", "#3c4a6b", 3},
    {Shape::Box, {26, 67, 22, 4},          2,  "#3c4a6b", nullptr,   0},
    {Shape::Box, {74, 67, 26, 4},          2,  "#3c4a6b", nullptr,   0},
    {Shape::Box, {26, 85, 28, 4},          2,  "#3c4a6b", nullptr,   0},
    {Shape::Box, {74, 85, 20, 4},          2,  "#3c4a6b", nullptr,   0},
};
// clang-format on

QString svgElement(const Shape &shape)
{
    // The circle's radius comes from the width alone while the bitmap draws an ellipse in the
    // whole rectangle, so a Dot must be square for the two to agree: {100, 19, 8, 8} gives centre
    // 104, 23 and radius 4.
    const QRectF &r = shape.rect;
    QString element =
        shape.kind == Shape::Dot
            ? QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"")
                  .arg(r.center().x())
                  .arg(r.center().y())
                  .arg(r.width() / 2)
            : QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
                  .arg(r.x())
                  .arg(r.y())
                  .arg(r.width())
                  .arg(r.height())
                  .arg(shape.radius);
    // SVG fills a shape with black when the attribute is absent, so an outline needs an explicit
    // none.
    element += QStringLiteral(" fill=\"%1\"").arg(shape.fill ? shape.fill : "none");
    if (shape.stroke)
        element += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                       .arg(shape.stroke)
                       .arg(shape.strokeWidth);
    if (shape.insideFrame)
        element += QStringLiteral(" clip-path=\"url(#frame)\"");
    return element + QStringLiteral("/>");
}

QByteArray svg()
{
    // The clip path's id must stay the one svgElement refers to. Each arg call replaces every
    // occurrence of the lowest marker, so Grid fills all four uses of %1.
    QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n"
                       "  <clipPath id=\"frame\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                       "height=\"%5\" rx=\"%6\"/></clipPath>\n")
            .arg(Grid)
            .arg(Frame.x())
            .arg(Frame.y())
            .arg(Frame.width())
            .arg(Frame.height())
            .arg(FrameRadius);
    for (const Shape &shape : shapes)
        text += QStringLiteral("  ") + svgElement(shape) + QLatin1Char('\n');
    return (text + QStringLiteral("</svg>\n")).toUtf8();
}

QImage png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the shapes do not cover the corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes stay in design units: at size 32 the factor is 0.25, so the frame's outline of 4
    // units becomes one pixel wide.
    painter.scale(qreal(size) / Grid, qreal(size) / Grid);
    QPainterPath frame;
    frame.addRoundedRect(Frame, FrameRadius, FrameRadius);
    for (const Shape &shape : shapes) {
        // Save and restore keep the title bar's clip from cutting the shapes after it.
        painter.save();
        if (shape.insideFrame)
            painter.setClipPath(frame);
        painter.setBrush(shape.fill ? QBrush(QColor(shape.fill)) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke ? QPen(QColor(shape.stroke), shape.strokeWidth)
                                    : QPen(Qt::NoPen));
        if (shape.kind == Shape::Dot)
            painter.drawEllipse(shape.rect);
        else
            painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
        painter.restore();
    }
    return image;
}

bool write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // A short write counts as a failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: thai-appicon DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLatin1(AppId);
    // Making "." creates DIR itself, with any missing parents.
    bool written = dir.mkpath(".") && write(dir.filePath(name + ".svg"), svg());
    for (int size : PixelSizes) {
        const QString sub = QString::number(size);
        // After the first failure the && skips the remaining sizes; files already written stay in
        // place.
        written =
            written && dir.mkpath(sub) && png(size).save(dir.filePath(sub + '/' + name + ".png"));
    }
    if (!written) {
        std::fprintf(stderr, "thai-appicon: cannot write to %s\n", argv[1]);
        // Exit code 1 means a failed write, 2 a wrong argument count.
        return 1;
    }
    return 0;
}
