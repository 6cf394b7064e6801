#pragma once

class QWidget;

// Shrinks the font of a button, check box, option button or one-line label
// whose caption is wider than the room the layout gives it, to the largest
// size at which the caption fits; a caption that fits keeps its font.
void fitCaption(QWidget *control);
