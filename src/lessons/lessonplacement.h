#pragma once

class LessonWindow;
class QWidget;

// Gives a new lesson a size within the available area of the screen it
// opens on, its window frame included, no larger than the size it asks for
// and no smaller than its layout's minimum. Beside its sample, when that is
// open, both lie wholly on the sample's screen without covering each other:
// the lesson takes the room the sample leaves, the sample moved to the
// screen's nearer edge when the lesson would be narrower than it asks for
// where the sample is; where the screen has no room for both side by side,
// the lesson holds the sample docked inside it (see SampleDock). Without
// its sample the window system places it. A screen smaller than the
// lesson's minimum holds its top-left corner, as it does a sample's.
void fitLessonToScreen(LessonWindow *lesson, QWidget *sample);

// Shows the window in front and active, restored if it was minimised, and
// maximised again if it was maximised before; a lesson that holds its
// sample shows its own page.
void bringToFront(QWidget *window);
