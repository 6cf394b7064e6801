#pragma once

#include "lessonsource.h"

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

// A lesson's explanation: its paragraphs and list items wrapped to the
// label's width. Each is shaped once, in a QTextLayout of its own, and only
// broken into lines again when the width changes: a rich-text QLabel lays
// its whole document out anew for every width its layout asks about, and
// for Thai that is the shaper and the word breaker each time. The label's
// text is the explanation as plain text, for screen readers.
class ProseLabel : public QLabel
{
public:
    ProseLabel(const QList<LessonParagraph> &paragraphs, QWidget *parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Block
    {
        std::unique_ptr<QTextLayout> layout;
        bool listItem;
    };

    // Breaks every block into lines for a width of the text, once per
    // width; returns the height they take.
    qreal layOut(qreal width) const;
    qreal indent() const;
    qreal paragraphGap() const;

    std::vector<Block> m_blocks;
    mutable qreal m_laidOutWidth = -1;
    mutable qreal m_height = 0;
};
