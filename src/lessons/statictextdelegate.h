#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <utility>

// Draws a list's entries from text laid out once. The style's own drawing
// lays each entry out twice at every paint, once to see whether it must be
// cut short and once to draw it, and for Thai that is the word breaker and
// the shaper each time. Entries that do not fit their row are left to the
// style, which cuts them short with an ellipsis. In a list that wraps its
// entries, each is laid out for the width of the list, and takes the height
// that needs. For entries with no icon or check box, as the lesson's lists
// have.
class StaticTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Laid out on one line, or wrapped at `width` when that is not negative.
    const QStaticText &laidOut(const QString &text, const QFont &font, int width = -1) const;
    void useFont(const QFont &font) const;
    static int textMargin(const QWidget *widget);

    // Two generations: when the newer is full it becomes the older, and a
    // text still shown moves back from there, so that a list whose entries
    // keep coming never lays out again all those it shows at once.
    static constexpr qsizetype MostTexts = 1000;
    using Texts = QHash<std::pair<QString, int>, QStaticText>;
    mutable Texts m_texts;
    mutable Texts m_olderTexts;
    mutable QFont m_font;
    mutable int m_padding = -1; // what the style adds to a line's height
};
