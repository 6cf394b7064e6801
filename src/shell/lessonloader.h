#pragma once

#include "lessonplugin.h"

class QString;
class QWidget;

// Opens the form's lesson, loading the lessons' library the first time;
// returns the lesson window, or nullptr for a form without one. When the
// library cannot be loaded, it says so in a box that tells how to get the
// lessons back, logs why, and returns nullptr; the next call tries again.
QWidget *openLessonOf(const QString &form);

// Loads the lessons' library, with the sources it holds, without opening a
// lesson or saying anything; false when it cannot be loaded.
bool loadLessons();

// Writes the form's project into the folder through the lessons' library,
// with or without an application; refused, saying why, when the library
// cannot be loaded.
ProjectSaving saveProjectOf(const QString &form, const QString &folder, ProjectKind kind);
// Checks the learner's file against the form's code exercises, through the
// lessons' library, as --check asks.
CodeChecking checkCodeOf(const QString &form, const QString &file);
