#pragma once

#include "windowreading.h"

#include <QString>

// What a lesson shows of one sample window: its two files, and what they
// say of the window and its controls.
struct LessonSource
{
    QString form;
    QString cppName;
    QString headerName;
    QString cpp;
    QString header;
    QString title;       // the opening comment's first line
    QString explanation; // the comment's lines after its blank one
    WindowReading reading;
};

// Reads the lesson of a form from the sources embedded in the program, or
// returns an empty one (form empty) when the form has none.
LessonSource loadLessonSource(const QString &form);
