#pragma once

class QAbstractButton;
class QKeyEvent;
class QPoint;
class QString;
class QWidget;

// The ways a learner asks for a sample's lesson, and the hint that tells of
// them.

// Tells the learner how to reach the lesson the control leads to: its
// tooltip, and its description for a screen reader.
void hintAtLesson(QWidget *control);

// The context menu of the menu's button that opens the form: "open the
// program", as a click does, and "view the lesson" of the form.
void showLessonMenu(QAbstractButton *button, const QString &form, const QPoint &at);

// Shift+F10, which asks for the focused control's context menu as the Menu
// key does: the desktops' other key for it, which Qt leaves to the program.
bool asksForContextMenu(const QKeyEvent *key);

// Lets the sample window open its lesson on F1, from whichever control has
// the focus, and offer it in the context menu of a right-click, the Menu key
// or Shift+F10 that no control keeps for a menu of its own; and hints at
// them. The window's own handlers never see those keys: they type no
// character.
void offerLessonIn(QWidget *sample);
