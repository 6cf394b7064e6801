#pragma once

#include "lessonsource.h"
#include "twinsource.h"

#include <QList>
#include <QString>

// One file of a project the learner takes home, by its name in the folder:
// its text, or, for a picture, its bytes.
struct ProjectFile
{
    QString name;
    QString text;
    QByteArray bytes;
};

// What a project of the sample's own holds, and nothing else: its .cpp
// (the text given, which holds the changes the learner tried in the lesson)
// and its .h; a main.cpp that opens that one window; a CMakeLists.txt that
// finds Qt 6 and the window platform; and a README.md in Thai with the
// commands that build and run it and the lines worth changing first.
QList<ProjectFile> projectFiles(const LessonSource &source, const QString &cpp);

// What a project of the sample's twin holds, the window written in Qt
// alone: its .cpp and .h, a main.cpp that shows it, each picture it shows,
// a CMakeLists.txt that finds Qt 6 Widgets and nothing else, and a
// README.md in Thai that says how to build it with cmake and how to open it
// in Qt Creator.
QList<ProjectFile> plainQtProjectFiles(const TwinSource &twin);
