#pragma once

class QString;
class QWidget;

// Opens the form's lesson, loading the lessons' library the first time;
// returns the lesson window, or nullptr for a form without one or when the
// library is not installed.
QWidget *openLessonOf(const QString &form);

// Loads the lessons' library, with the sources it holds, without opening a
// lesson; false when it is not installed.
bool loadLessons();

// Lets F1 in the sample window open its lesson. The window's own handlers
// never see the key: it types no character.
void installLessonKey(QWidget *sample);
