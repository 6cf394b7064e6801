#pragma once

#include "exercises.h"
#include "windowreading.h"

#include <QList>
#include <QString>

// A paragraph of a lesson's explanation, or an item of one of its lists.
struct LessonParagraph
{
    QString text;
    bool listItem = false;

    friend bool operator==(const LessonParagraph &, const LessonParagraph &) = default;
};

// The explanation's paragraphs from the lines of its comment: a blank line
// ends a paragraph or an item, a line that starts with "- " starts an item
// of a list, and any other line goes on with what is above it. The lines of
// one paragraph or item are joined by a space, as Thai separates phrases.
// The exercises' heading ends the explanation: they show in a list of their
// own (see exercises.h).
QList<LessonParagraph> lessonParagraphs(const QStringList &lines);

// The line that heads the things to try in the sample, one list item each.
inline constexpr char16_t TryHeading[] = u"ลองทำ";

// What a lesson shows of one sample window: its two files, and what they
// say of the window and its controls.
struct LessonSource
{
    QString form;
    QString cppName;
    QString headerName;
    QString cpp;
    QString header;
    QString title;                     // the opening comment's first line
    QString explanation;               // the comment's lines after its blank one
    QList<LessonParagraph> paragraphs; // the same, as paragraphs and items
    QList<Exercise> exercises;         // what follows, under its heading
    WindowReading reading;
};

// Reads the lesson of a form from the sources embedded in the program, or
// returns an empty one (form empty) when the form has none.
LessonSource loadLessonSource(const QString &form);
