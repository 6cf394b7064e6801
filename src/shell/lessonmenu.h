#pragma once

class QAbstractButton;
class QString;

// Gives the menu's button that opens the form a context menu, by right
// click, the Menu key or Shift+F10: "open the program", as a click does,
// and "view the lesson" of the form. Everything else the button does stays.
void offerLesson(QAbstractButton *button, const QString &form);
