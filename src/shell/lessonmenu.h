#pragma once

class QAbstractButton;
class QPoint;
class QString;

// The context menu of the menu's button that opens the form: "open the
// program", as a click does, and "view the lesson" of the form.
void showLessonMenu(QAbstractButton *button, const QString &form, const QPoint &at);
