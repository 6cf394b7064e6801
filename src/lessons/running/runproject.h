#pragma once

#include <QString>

// The main.cpp of a project of one window: it opens the form and ends the
// program when that window closes. Linked to the lesson, it also reports
// the window's handler runs to the lesson that built it.
QString projectMainFile(const QString &form, bool linkedToLesson = false);

// Writes the project that builds the learner's edited window into `folder`:
// FORM.cpp, FORM.h, main.cpp, a header of FORM.cpp's includes that the
// build precompiles, and a CMakeLists.txt against the ThaiSamples package in
// `packageDir`. A file whose text is already there is not written again, so
// that ninja compiles only what changed. Returns false when a file cannot
// be written.
bool writeRunProject(const QString &folder, const QString &form, const QString &cpp,
                     const QString &header, const QString &packageDir);

// The header of FORM.cpp's includes in the run's folder, which the compiler
// is given with -include and picks up precompiled as NAME.gch when it is there.
QString includesHeaderPath(const QString &folder);
