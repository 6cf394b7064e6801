#pragma once

class QWidget;

// Draws a frame around the control on its window for a moment, over every
// other control, then goes. It takes no focus and no mouse click, so the
// window and what it holds stay exactly as they were.
QWidget *outlineControl(QWidget *control);

// How long the frame stays, in milliseconds.
constexpr int OutlineMilliseconds = 1500;
