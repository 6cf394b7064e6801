#pragma once

#include "lessonsource.h"

#include <QGlyphRun>
#include <QLabel>
#include <QScrollArea>
#include <QTextLayout>

#include <memory>
#include <vector>

// A lesson's explanation: its paragraphs and list items wrapped to the
// label's width. Each is shaped once, as one line, and broken into lines
// for a width by this label itself, at the places Qt's line breaker allows,
// from the widths that one shaping gives: a QTextLayout shapes its text
// anew each time it is laid out, and a rich-text QLabel lays its whole
// document out for every width the layouts ask about; for Thai that is the
// shaper and the word breaker each time. The label's text is the
// explanation as plain text, for screen readers.
class ProseLabel : public QLabel
{
public:
    ProseLabel(const QList<LessonParagraph> &paragraphs, QWidget *parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text of each line as drawn at the label's width, a paragraph's
    // lines one after another.
    QStringList lines() const;
    // Where the paragraph that reads `heading` and the list items after it
    // are drawn at the label's width; null when no paragraph reads so.
    QRect sectionRect(const QString &heading) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Line
    {
        int from;
        int length;
        qreal x; // where it starts on the paragraph's one shaped line
        qreal y;
        qreal left;
    };
    struct Paragraph
    {
        QString text;
        bool listItem;
        std::unique_ptr<QTextLayout> shaped; // the whole paragraph as one line
        QList<int> breaks;                   // where a line may start, 0 first
        QList<qreal> xs;                     // the x of each of those
        QList<qreal> inkEnds;                // where the piece from each ends, blanks left out
        std::vector<Line> lines;             // for the width laid out last
    };

    void shape() const;
    // Breaks every paragraph into lines for a width of the text, once per
    // width; returns the height they take.
    qreal layOut(qreal width) const;
    qreal indent() const;
    qreal paragraphGap() const;

    mutable std::vector<Paragraph> m_paragraphs;
    mutable bool m_shaped = false;
    mutable qreal m_lineHeight = 0;
    mutable qreal m_ascent = 0;
    mutable qreal m_laidOutWidth = -1;
    mutable qreal m_height = 0;
};

// Where a long explanation scrolls: by the keys once Tab reaches it, and
// then framed, so that the learner sees where the focus went.
class ProseArea : public QScrollArea
{
public:
    explicit ProseArea(ProseLabel *prose, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
