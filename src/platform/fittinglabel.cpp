#include "fittinglabel.h"

#include "captionfit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// The text laid out in a font as QLabel lays it out in its text rectangle:
// its widest line, its height and where its first line starts.
struct Laid
{
    std::shared_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
    QPointF origin;
};

Laid layOut(const QFont &font, const QString &text, int flags, const QRect &textRect)
{
    Laid laid{std::make_shared<QTextLayout>(text, font)};
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                       : flags & Qt::TextWordWrap   ? QTextOption::WordWrap
                                                    : QTextOption::NoWrap);
    laid.layout->setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid();
         line = laid.layout->createLine()) {
        line.setLineWidth(textRect.width());
        laid.height = qCeil(laid.height + leading);
        line.setPosition(QPointF(0, laid.height));
        laid.height += line.height();
        laid.width = qMax(laid.width, line.naturalTextWidth());
    }
    laid.layout->endLayout();

    laid.origin = textRect.topLeft();
    if (flags & Qt::AlignBottom)
        laid.origin.ry() += textRect.height() - laid.height;
    else if (flags & Qt::AlignVCenter)
        laid.origin.ry() += (textRect.height() - laid.height) / 2;
    return laid;
}

bool fitsAcross(const Laid &laid, const QRect &textRect)
{
    return laid.width <= textRect.width();
}

// Whether the text lies inside the bounds from top to bottom: at once where
// its lines do, else where its ink does. The ink is measured glyph by glyph
// in the faces that draw them, which for digits under a Thai locale is a
// Thai face far taller than the font's own metrics tell, and whose lines
// reach further down than its digits.
bool fitsDown(const Laid &laid, const QRect &bounds, qreal *inkBottom = nullptr)
{
    const qreal top = laid.origin.y();
    if (top >= bounds.top() && top + laid.height <= bounds.bottom() + 1)
        return true;
    QRectF ink;
    for (const QGlyphRun &run : laid.layout->glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(positions[i]);
    }
    ink.translate(laid.origin);
    if (inkBottom)
        *inkBottom = ink.bottom();
    return ink.isEmpty() || (ink.top() >= bounds.top() && ink.bottom() <= bounds.bottom() + 1);
}

} // namespace

FittingLabel::~FittingLabel() = default;

QFont FittingLabel::drawnFont() const
{
    QFont drawn = font();
    if (fit().pixelSize)
        drawn.setPixelSize(fit().pixelSize);
    return drawn;
}

// Where QLabel draws its text: inside the frame and margin, and, for a
// framed label without an indent of its own, half an "x" in from the edges
// its text is aligned to.
QRect FittingLabel::textRect() const
{
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int inset = indent() >= 0      ? indent()
                      : frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 - margin()
                                         : 0;
    const Qt::Alignment align = alignment();
    if (inset > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + inset);
        else if (align & Qt::AlignRight)
            rect.setRight(rect.right() - inset);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + inset);
        else if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - inset);
    }
    return rect;
}

int FittingLabel::textFlags() const
{
    return QStyle::visualAlignment(layoutDirection(), alignment()) |
           (wordWrap() ? Qt::TextWordWrap : 0);
}

const FittingLabel::Fit &FittingLabel::fit() const
{
    const Question question{font(), text(), size(), textFlags()};
    if (!m_answered || !(question == m_asked)) {
        m_asked = question;
        m_answered = true;
        m_fit = fitted();
    }
    return m_fit;
}

FittingLabel::Fit FittingLabel::fitted() const
{
    const QString shown = text();
    const int flags = textFlags();
    const QRect room = textRect();
    if (shown.isEmpty())
        return {};
    const auto fits = [&](const Laid &laid) {
        return fitsAcross(laid, room) && fitsDown(laid, rect());
    };

    // Text grows with its size about in proportion, so the size at which it
    // would just fit is a close first guess.
    const Laid own = layOut(font(), shown, flags, room);
    qreal scale = room.width() / qMax(own.width, qreal(1));
    qreal inkBottom = 0;
    if (fitsAcross(own, room)) {
        if (fitsDown(own, rect(), &inkBottom))
            return {0, true, own.layout, own.origin};
        scale = (rect().bottom() + 1 - room.top()) / (inkBottom - room.top());
    }
    const int ownSize = QFontInfo(font()).pixelSize();
    if (ownSize <= SmallestPixelSize)
        return {ownSize, false};

    // From the guess the search goes one size at a time, then halves what
    // is left, until the largest size that fits lies just below one that
    // does not.
    int fitting = SmallestPixelSize - 1;
    int tooLarge = ownSize;
    Laid best;
    int probe = std::clamp(qFloor(ownSize * scale), SmallestPixelSize, ownSize - 1);
    for (bool first = true; tooLarge - fitting > 1; first = false) {
        QFont trial = font();
        trial.setPixelSize(probe);
        Laid laid = layOut(trial, shown, flags, room);
        if (fits(laid)) {
            fitting = probe;
            best = std::move(laid);
            // Clearly too wide one size up: no need to lay that out.
            if (own.width * (probe + 1) / ownSize > 1.02 * room.width())
                break;
        } else {
            tooLarge = probe;
        }
        probe = first ? (probe == fitting ? probe + 1 : probe - 1) : (fitting + tooLarge) / 2;
        probe = std::clamp(probe, fitting + 1, tooLarge - 1);
    }
    if (fitting < SmallestPixelSize)
        return {SmallestPixelSize, false};
    return {fitting, true, best.layout, best.origin};
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    const Fit &drawn = fit();
    if (!drawn.layout && !drawn.pixelSize) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    if (drawn.whole) {
        drawn.layout->draw(&painter, drawn.origin);
        return;
    }
    // Cut off at the end: the last lines of a wrapping label, the last
    // characters of a one-line one.
    painter.setFont(drawnFont());
    int flags = textFlags();
    QString shown = text();
    if (wordWrap())
        flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    else
        shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, textRect().width());
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), shown,
                          foregroundRole());
}
