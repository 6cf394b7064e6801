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
    // Laid out on one line, or wrapped at `width` when that is not negative,
    // for an entry of a list of `entries`.
    const QStaticText &laidOut(const QString &text, const QFont &font, int width,
                               qsizetype entries) const;
    void useFont(const QFont &font) const;
    static int textMargin(const QWidget *widget);

    // Two generations: when the newer is full it becomes the older, and a
    // text still shown moves back from there, so that a list whose entries
    // keep coming never lays out again all those it shows at once. The newer
    // holds twice the list's entries, and a few more: room for the rest of
    // one pass over them and a whole next one. What is no longer shown, as a
    // clock's line rewritten at every tick, goes with the older.
    static constexpr qsizetype SpareTexts = 32;
    using Texts = QHash<std::pair<QString, int>, QStaticText>;
    mutable Texts m_texts;
    mutable Texts m_olderTexts;
    mutable QFont m_font;
    mutable int m_padding = -1; // what the style adds to a line's height
};
