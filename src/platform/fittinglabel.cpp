#include "fittinglabel.h"

#include "captionfit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// Whether the text, laid out in the font as QLabel lays it out in textRect,
// is no wider than textRect and draws all its ink inside the label's
// bounds. The ink is measured glyph by glyph in the faces that draw them,
// which for digits under a Thai locale is a Thai face far taller than the
// font's own metrics tell.
bool fitsAt(const QFont &font, const QString &text, int flags, const QRect &textRect,
            const QRect &bounds)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                       : flags & Qt::TextWordWrap   ? QTextOption::WordWrap
                                                    : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRect.width());
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    if (width > textRect.width())
        return false;

    qreal top = textRect.top();
    if (flags & Qt::AlignBottom)
        top += textRect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (textRect.height() - height) / 2;
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink.isEmpty() ||
           (top + ink.top() >= bounds.top() && top + ink.bottom() <= bounds.bottom() + 1);
}

} // namespace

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
    const Question question{font(), text(), size(), wordWrap()};
    if (m_answered && question == m_asked)
        return m_fit;
    m_asked = question;
    m_answered = true;

    const QString shown = text();
    const int flags = textFlags();
    const QRect room = textRect();
    QFont trial = font();
    if (shown.isEmpty() || fitsAt(trial, shown, flags, room, rect())) {
        m_fit = {};
        return m_fit;
    }
    // The largest size that fits, found by halving the range of sizes
    // between the smallest and the label's own, which does not fit.
    int tooLarge = QFontInfo(trial).pixelSize();
    if (tooLarge <= SmallestPixelSize) {
        m_fit = {tooLarge, false};
        return m_fit;
    }
    int fits = SmallestPixelSize;
    trial.setPixelSize(fits);
    const bool whole = fitsAt(trial, shown, flags, room, rect());
    while (whole && tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        trial.setPixelSize(middle);
        (fitsAt(trial, shown, flags, room, rect()) ? fits : tooLarge) = middle;
    }
    m_fit = {fits, whole};
    return m_fit;
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    const Fit &drawn = fit();
    if (!drawn.pixelSize) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(drawnFont());
    int flags = textFlags();
    QString shown = text();
    if (!drawn.whole) {
        // Cut off at the end: the last lines of a wrapping label, the last
        // characters of a one-line one.
        if (wordWrap())
            flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
        else
            shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, textRect().width());
    }
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), shown,
                          foregroundRole());
}
