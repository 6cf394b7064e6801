#pragma once

#include "lessonplugin.h"

// Builds the file as the form's .cpp beside the form's own header, runs the
// form's code exercises on it with CodeCheck and says how each went, one
// line a task and a summary, in Thai; waits until all is done.
CodeChecking checkLearnerFile(const QString &form, const QString &file);
