#pragma once

#include "lessonhost.h"

#include <QString>

class LessonWindow;

// The lessons of the sample windows, one window per sample, built the first
// time it is asked for. They are a library of their own that the program
// loads as a plugin (lessonplugin.h) when the first lesson is asked for, so
// nothing of them is read or even mapped before.

// Opens the form's lesson, or brings it to the front if it is open; returns
// nullptr for a form that has no lesson (the menu). The lesson reaches its
// sample through the host.
LessonWindow *openLesson(const QString &form, const LessonHost &host);

// The form's open lesson, or nullptr.
LessonWindow *lessonWindow(const QString &form);

// Forgets what the lessons keep while the program runs, the exercises done,
// the panels on view and the code edited, as a program started afresh has
// nothing of it.
void forgetLessonMemory();
