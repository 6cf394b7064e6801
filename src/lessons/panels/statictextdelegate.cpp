/*
 * Measures and paints list entries through one store of laid-out texts, keyed by text and width.
 * Both sizeHint and paint fill a copy of the option with initStyleOption, then take the text from
 * laidOut, so a row is measured and drawn from one layout when both ask for the same width. The
 * store and the measured padding hold for a single font, which useFont checks before either is
 * read.
 */
#include "statictextdelegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QtMath>

namespace {

// False for a null widget too, and for a view that is no QListView.
bool wraps(const QWidget *widget)
{
    const auto *list = qobject_cast<const QListView *>(widget);
    return list && list->wordWrap();
}

} // namespace

// The reference points into m_texts, which a later call may rehash or clear, so it must be used
// before the next text is asked for. With 10 entries the newer generation is full at 2 * 10 + 32 =
// 52 texts, and the next one missing from it starts a new generation.
const QStaticText &StaticTextDelegate::laidOut(const QString &text, const QFont &font, int width,
                                               qsizetype entries) const
{
    useFont(font);
    const std::pair<QString, int> key{text, width};
    auto found = m_texts.find(key);
    if (found != m_texts.end())
        return *found;
    // A list whose entries keep coming, as the trace's do, would keep every
    // text it ever showed.
    if (m_texts.size() >= 2 * entries + SpareTexts)
        m_olderTexts = std::exchange(m_texts, {});
    const auto older = m_olderTexts.constFind(key);
    // QStaticText is implicitly shared, so the copy brings its layout along.
    if (older != m_olderTexts.cend())
        return *m_texts.insert(key, *older);
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    if (width >= 0)
        laid.setTextWidth(width);
    // Prepared for the font here because size() would otherwise measure in the default one.
    laid.prepare(QTransform(), font);
    return *m_texts.insert(key, laid);
}

// What was laid out in another font, and measured for it, is forgotten.
void StaticTextDelegate::useFont(const QFont &font) const
{
    if (font == m_font)
        return;
    // The keys carry no font, so texts of the old one would still be found.
    m_texts.clear();
    m_olderTexts.clear();
    m_font = font;
    m_padding = -1;
}

// The margin QCommonStyle keeps on each side of an entry's text.
int StaticTextDelegate::textMargin(const QWidget *widget)
{
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

QSize StaticTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const auto *list = qobject_cast<const QListView *>(option.widget);
    if (!wraps(option.widget))
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The style's height for one line of the font, once for it.
    useFont(item.font);
    // For a styled line of 22 over a font height of 17 the padding is 5, and three wrapped lines
    // of 17 make a row of 51 + 5 = 56.
    if (m_padding < 0) {
        QStyleOptionViewItem line = item;
        line.text = QStringLiteral("x");
        line.features &= ~QStyleOptionViewItem::WrapText;
        const QStyle *style = list->style();
        const int styled =
            style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), list).height();
        m_padding = styled - QFontMetrics(item.font).height();
    }
    // At least 1 below, since a negative width would mean no wrapping.
    const int width = list->viewport()->width() - 2 * textMargin(list);
    const QSizeF size =
        laidOut(item.text, item.font, qMax(1, width), index.model()->rowCount()).size();
    return {list->viewport()->width(), qCeil(size.height()) + m_padding};
}

void StaticTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = textMargin(widget);
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText &text =
        laidOut(item.text, item.font, wraps(widget) ? qMax(1, textRect.width()) : -1,
                index.model()->rowCount());
    // Tested before anything is drawn, so the style paints the whole row or none of it. It gets
    // the untouched option, which it fills in itself.
    if (!item.icon.isNull() || item.features & QStyleOptionViewItem::HasCheckIndicator ||
        text.size().width() > textRect.width()) {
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
    // The same font the text was prepared with; another would make drawStaticText lay it out
    // again.
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(placed.topLeft(), text);
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base part the two option types share, such as state and palette; the
        // frame's own rectangle follows.
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
