#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws a list's entries from text laid out once. The style's own drawing
// lays each entry out twice at every paint, once to see whether it must be
// cut short and once to draw it, and for Thai that is the word breaker and
// the shaper each time. Entries that do not fit their row are left to the
// style, which cuts them short with an ellipsis. For one-line entries with
// no icon or check box, as the lesson's lists have.
class StaticTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};
