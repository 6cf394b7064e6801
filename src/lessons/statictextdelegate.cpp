/*
 * Paints a row of an item view from a cached QStaticText, so that repaints of the same text reuse
 * its layout. paint() first lets the model fill the style option, then fetches the text for it,
 * because the laid-out width decides which of two paths is taken. Rows drawn here still go through
 * the style for their background and focus frame; the rest go whole to QStyledItemDelegate.
 */
#include "statictextdelegate.h"

#include <QApplication>
#include <QPainter>

// The reference points into the hash, so it holds only until the next call, which may insert or
// clear.
const QStaticText &StaticTextDelegate::laidOut(const QString &text, const QFont &font) const
{
    // A layout belongs to one font, so a change of font empties the cache.
    if (font != m_font) {
        m_texts.clear();
        m_font = font;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(text, laid);
    }
    return *found;
}

void StaticTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The margin QCommonStyle keeps on each side of an entry's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText &text = laidOut(item.text, item.font);
    if (!item.icon.isNull() || item.features & QStyleOptionViewItem::HasCheckIndicator ||
        text.size().width() > textRect.width()) {
        // The base gets the untouched option, as it runs initStyleOption() on its own copy.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // In the style's order: the row's background and selection, the text,
    // and the focus frame over them.
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : item.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(item.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    const QRect placed =
        QStyle::alignedRect(item.direction, item.displayAlignment, text.size().toSize(), textRect);
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(placed.topLeft(), text);
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The qualified assignment copies just the QStyleOption part, such as the state, rect and
        // palette; item is of another subclass.
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
