/*
 * Paints the button in layers: the style draws it with text and icon removed, then the picture and
 * last the caption go on top, so a large picture cannot cover the words.
 */
#include "picturebutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    QRect face = rect().adjusted(frame, frame, -frame, -frame);
    // A pressed or checked button moves its contents by the style's own shift, along with its
    // drawn edge.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    QRect pictureRoom = face;
    // With a face bottom of 40 and a font height of 16, the picture is centred in the room ending
    // at 24.
    if (!caption.isEmpty())
        pictureRoom.setBottom(face.bottom() - fontMetrics().height());

    const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio(),
                                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemPixmap(pictureRoom, Qt::AlignCenter, pixmap);
    painter.drawItemText(face, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}
