#pragma once

#include "lessonsource.h"

#include <QList>
#include <QString>

// One file of a project the learner takes home, by its name in the folder.
struct ProjectFile
{
    QString name;
    QString text;
};

// What a project of the sample's own holds, and nothing else: its .cpp
// (the text given, which holds the changes the learner tried in the lesson)
// and its .h; a main.cpp that opens that one window; a CMakeLists.txt that
// finds Qt 6 and the window platform; and a README.md in Thai with the
// commands that build and run it and the lines worth changing first.
QList<ProjectFile> projectFiles(const LessonSource &source, const QString &cpp);
