#pragma once

#include <QString>

class LessonWindow;
class QWidget;

// The lessons of the sample windows, one window per sample, built the first
// time it is asked for: nothing of them is read before.

// Opens the form's lesson, or brings it to the front if it is open; returns
// nullptr for a form that has no lesson (the menu).
LessonWindow *openLesson(const QString &form);

// The form's open lesson, or nullptr.
LessonWindow *lessonWindow(const QString &form);

// Lets F1 in the sample window open its lesson. The window's own handlers
// never see the key: it types no character.
void installLessonKey(QWidget *sample);
