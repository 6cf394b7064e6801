#pragma once

class QWidget;

// Draws a frame around the control on its window for a moment, over every
// other control, then goes; nothing while the control is not on view. It
// takes no focus and no mouse click, so the window and what it holds stay
// exactly as they were.
QWidget *outlineControl(QWidget *control);
// The same frame for as long as the pointer rests on the control, while a
// control is picked from its window: it stays until the next frame or
// removeOutline().
QWidget *outlineUnderPointer(QWidget *control);
void removeOutline();

// How long the frame stays, in milliseconds.
constexpr int OutlineMilliseconds = 1500;
// The property that tells the frame from its window's controls.
inline constexpr char OutlineProperty[] = "lessonOutline";
