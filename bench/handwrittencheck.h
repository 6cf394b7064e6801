#pragma once

#include <QString>

class QWidget;

// The first way in which the hand-written window differs from the
// program's window of that form, naming the form, the control and the
// field, or an empty string where it has the same controls, each of the
// same kind, caption, items, parent, place and size, font, colours and word
// wrap, and the same title, size and place.
// The program's window is the one the registry opened; the hand-written one
// is not shown and may be moved onto the program's screen, as the registry
// moves a window whose table places it off the screens.
//
// A caption the program draws smaller, to fit a control it is too wide for,
// is compared at the size the program would give the hand-written control's
// font: the hand-written windows clip such captions instead.
QString differenceFromProgram(const QString &form, const QWidget *program, QWidget *byHand);

// Ends the benchmark with a fatal error at that difference, if there is one.
void requireSameAsProgram(const QString &form, const QWidget *program, QWidget *byHand);
