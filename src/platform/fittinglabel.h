#pragma once

#include <QLabel>
#include <memory>

class QTextLayout;

// A label that shows its whole text. Text wider or taller than the label,
// as a handler may write with setText, is drawn at the largest pixel size
// at which it fits, down to the smallest readable size, and only past that
// is it cut off, at its end: QLabel would clip a centred text on both sides
// and a tall face at its bottom, showing a number that is not the one set.
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    ~FittingLabel() override;

    // The font the text is drawn in: the label's own wherever it fits.
    QFont drawnFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Fit
    {
        int pixelSize = 0; // 0 where the text fits at the label's own size
        bool whole = true; // false where even the smallest size cuts it off
        // The whole text laid out as it is drawn, and where it is drawn.
        std::shared_ptr<QTextLayout> layout;
        QPointF origin;
    };
    const Fit &fit() const;
    Fit fitted() const;
    QRect textRect() const;
    int textFlags() const;

    // The answer for the text, font and size last asked about: a label is
    // painted far more often than its text changes.
    struct Question
    {
        QFont font;
        QString text;
        QSize size;
        int flags = 0;
        bool operator==(const Question &) const = default;
    };
    mutable Question m_asked;
    mutable Fit m_fit;
    mutable bool m_answered = false;
};
