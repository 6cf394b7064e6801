#pragma once

#include <QSet>
#include <QString>

#include <map>

// What the lessons keep while the program runs, whether a lesson is open
// or not; nothing of it is written down.
struct LessonMemory
{
    // By form, the tasks of its exercises the learner has done; an open
    // lesson holds its form's set, which a map keeps in its place.
    std::map<QString, QSet<QString>> doneExercises;
    // The panels the learner put on view beside the first view, by their
    // names in the panel registry: the next lesson opened shows the same.
    QSet<QString> shownPanels;
    // By form, the .cpp as the learner is editing it in the lesson: the
    // lesson opened again goes on editing it.
    std::map<QString, QString> editedCpp;
};
