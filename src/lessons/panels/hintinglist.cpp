/*
 * Paints a hint, and a focus frame when focused, on an empty list's viewport after the base class
 * has drawn. The focus handlers ask for a repaint because that frame depends on the focus.
 */
#include "hintinglist.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

HintingList::HintingList(const QString &emptyHint, QWidget *parent)
    : QListView(parent), m_emptyHint(emptyHint)
{}

int HintingList::rowCount() const
{
    // A list with no model yet counts as empty, so it shows the hint too.
    return model() ? model()->rowCount(rootIndex()) : 0;
}

void HintingList::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (rowCount() > 0)
        return;
    // An item view draws its contents on the viewport, so the painter opens there and not on the
    // list itself.
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     m_emptyHint);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = area.adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// A list repaints only its current entry when the focus comes or goes; an
// empty one has its mark to draw or wipe.
void HintingList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    if (rowCount() == 0)
        viewport()->update();
}

void HintingList::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    if (rowCount() == 0)
        viewport()->update();
}
