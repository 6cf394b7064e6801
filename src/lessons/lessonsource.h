#pragma once

#include "layout.h"

#include <QList>
#include <QString>

// Lines of a source file, numbered from 1, first and last included.
struct LineRange
{
    int first = 0;
    int last = 0;

    bool contains(int line) const { return line >= first && line <= last; }
    friend bool operator==(const LineRange &, const LineRange &) = default;
};

// One control of the window as its source names it: its row in the layout
// table, and the lines of the .cpp that connect a handler to it and define
// that handler.
struct LessonControl
{
    QString name;
    Kind kind = Kind::Label;
    LineRange row;
    QList<LineRange> handlers; // each connecting statement, then each definition
    QStringList handlerPlaces; // what each of those lines is, in Thai
    // The window's functions those handlers call, which run on the same
    // event, each with its name.
    QList<LineRange> called;
    QStringList calledNames;
    int memberLine = 0; // in the header, 0 when it declares no member for it
};

// What a lesson shows of one sample window, read from its two files.
struct LessonSource
{
    QString form;
    QString cppName;
    QString headerName;
    QString cpp;
    QString header;
    QString title;                 // the opening comment's first line
    QString explanation;           // the comment's lines after its blank one
    QString windowTitle;           // the caption of the layout table's window row
    QList<LessonControl> controls; // in table order
};

// Reads the lesson of a form from the sources embedded in the program, or
// returns an empty one (form empty) when the form has none.
LessonSource loadLessonSource(const QString &form);

// The Thai name of a kind of control, as the lesson lists it.
QString kindName(Kind kind);
