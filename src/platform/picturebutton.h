#pragma once

#include <QToolButton>

// A graphical button: the picture centred in the room above the caption and
// the caption on the bottom line of the face. QToolButton's own layout puts
// the caption in whatever the picture leaves free and clips it there, which
// cuts off the Thai vowels and tone marks when the picture nearly fills the
// face; here a large picture reaches under the caption instead.
class PictureButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
