#pragma once

#include <QLabel>
#include <QStaticText>

// A label for a text that stays as it was made. QLabel lays plain text out
// for its size and again at every paint, and for Thai that is the word
// breaker and the shaper each time; this one lays its text out once, in a
// QStaticText, and both measures and paints that. Lines break only where
// the text breaks them.
class StaticTextLabel : public QLabel
{
public:
    StaticTextLabel(const QString &text, QWidget *parent);

    // Draws the text larger by `scale`, from the glyphs of its own font
    // rather than of a larger size of it: each size of a face is loaded and
    // its glyphs drawn anew, which costs a good part of a frame when a
    // lesson is first opened.
    void setTextScale(qreal scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QStaticText &laidOut() const;

    mutable QStaticText m_text;
    mutable QFont m_laidOutFont;
    mutable bool m_prepared = false;
    qreal m_scale = 1;
};
