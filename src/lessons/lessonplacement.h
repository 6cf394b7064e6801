#pragma once

class QWidget;

// Gives a new lesson a size within the available area of the screen it
// opens on, its window frame included, no larger than the size it asks for
// and no smaller than its layout's minimum; beside its sample, when that is
// open, it is placed where it lies wholly on the sample's screen. Without
// its sample the window system places it. A screen smaller than the
// lesson's minimum holds its top-left corner, as it does a sample's.
void fitLessonToScreen(QWidget *lesson, const QWidget *sample);

// Shows the window in front and active, restored if it was minimised, and
// maximised again if it was maximised before.
void bringToFront(QWidget *window);
