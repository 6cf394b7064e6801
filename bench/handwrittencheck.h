#pragma once

class QString;
class QWidget;

// Ends the benchmark with a fatal error, naming the form, the control and
// the field, unless the hand-written window has the controls of the
// program's window of that form, each of the same kind, caption, items,
// parent, place and size, font and word wrap, and its title, size and place.
// The program's window is the one the registry opened; the hand-written one
// is not shown and may be moved onto the program's screen, as the registry
// moves a window whose table places it off the screens.
//
// A caption the program draws smaller, to fit a control it is too wide for,
// is compared at the size the program would give the hand-written control's
// font: the hand-written windows clip such captions instead.
void requireSameAsProgram(const QString &form, const QWidget *program, QWidget *byHand);
