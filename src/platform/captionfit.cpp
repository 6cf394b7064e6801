#include "captionfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Below this a caption is no longer readable; it is clipped instead.
constexpr int SmallestPixelSize = 9;

// The width the control leaves for its caption's one line of text.
int captionRoom(const QWidget *control)
{
    const QStyle *style = control->style();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect().width();
    if (qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(control);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
    }
    if (qobject_cast<const QCheckBox *>(control))
        return control->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    if (qobject_cast<const QRadioButton *>(control))
        return control->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    return -1;
}

QString caption(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->wordWrap() ? QString() : label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Adding up the characters' own advances shapes no text, which would cost
// more than the rest of building the control; Thai and Latin captions come
// out at their shaped width, but for kerning.
int captionWidth(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

} // namespace

void fitCaption(QWidget *control)
{
    const QString text = caption(control);
    const int room = captionRoom(control);
    if (text.isEmpty() || room <= 0)
        return;
    QFont font = control->font();
    if (captionWidth(control->fontMetrics(), text) <= room)
        return;
    int size = QFontInfo(font).pixelSize();
    do
        font.setPixelSize(--size);
    while (size > SmallestPixelSize && captionWidth(QFontMetrics(font), text) > room);
    control->setFont(font);
}
