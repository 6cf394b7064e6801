#pragma once

#include "layout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Lines of a source file, numbered from 1, first and last included.
struct LineRange
{
    int first = 0;
    int last = 0;

    bool contains(int line) const { return line >= first && line <= last; }
    friend bool operator==(const LineRange &, const LineRange &) = default;
};

enum class SourceFile
{
    Cpp,
    Header,
};

// What a place in a window's source does with one of its controls.
enum class PlaceKind
{
    Row,        // its row in the layout table, or where a window without one makes it
    Connection, // a statement connecting one of its signals to a handler
    KeyFilter,  // a statement that filters what is typed into it
    Handler,    // the definition of a handler connected to it, or the lambda
    Called,     // a function of the window that one of its handlers calls
    Member,     // the header's member variable that stands for it
    Read,       // an expression in a function that reads its state
    Write,      // an expression that changes it, or hands it to a function
};

struct SourcePlace
{
    PlaceKind kind;
    SourceFile file;
    LineRange lines;
    QString control;
    // The handler a connection names, the handler or called function
    // defined there, or the function that reads or writes; empty for a row,
    // a member and a lambda.
    QString function;
    // The signal a connection connects, by its name in Qt (clicked,
    // timeout): what tells the handler a run of the control's ran. Empty for
    // every other place, a key filter's included.
    QString signal;

    friend bool operator==(const SourcePlace &, const SourcePlace &) = default;
};

// Characters of a source text, from start up to end.
struct TextSpan
{
    int start = 0;
    int end = 0;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// One control's row of the layout table.
struct TableRow
{
    QString control;
    LayoutTable::Kind kind = LayoutTable::Kind::Label;
    QString caption;    // the caption or text, its literal's escapes undone
    QStringList fields; // each field as the source writes it, blanks between tokens made one
    LineRange lines;
    QList<TextSpan> fieldSpans; // where each field stands in the .cpp
    int closing = 0;            // where the brace that closes the row stands
};

// What a window's .cpp and .h say of its controls, read from their C++
// tokens: comments and strings never count as code, braces are matched
// wherever the lines break.
struct WindowReading
{
    QString windowName;  // the first field of the table's window row, or what setObjectName names
    QString windowTitle; // its caption
    // Its client area's size in twips, where the row writes it as numbers.
    int windowWidth = 0;
    int windowHeight = 0;
    // The lines of the comment that opens the .cpp, without their slashes.
    QStringList openingComment;
    QList<TableRow> rows; // in table order
    // Every place, control by control in table order; for each control its
    // row, its connections in file order, their handlers in the order the
    // file defines them, the functions those call as they are reached, its
    // member, then its reads and writes in file order.
    QList<SourcePlace> places;

    QList<SourcePlace> placesOf(const QString &control) const;
};

// Reads any text: what it cannot make sense of, it leaves out.
WindowReading readWindow(QStringView cpp, QStringView header);
