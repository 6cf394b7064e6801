#pragma once

#include "windowreading.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Where the twin's code does what plain Qt would not do by itself, as one
// of its comments says: the comment's first line and its words.
struct TwinDifference
{
    int line = 0;
    QString text;
    friend bool operator==(const TwinDifference &, const TwinDifference &) = default;
};

// The comment that opens a difference: "// ความต่าง: ..." on a line of its
// own, its text going on over the comment lines right under it.
inline constexpr char16_t DifferenceMark[] = u"ความต่าง:";

// A sample's twin: the same window written in Qt alone, as the lessons'
// library holds its two files, and what they say.
struct TwinSource
{
    QString form;      // the sample's form, the name of the twin's window
    QString className; // the class its header declares
    QString cppName;
    QString headerName;
    QString cpp;
    QString header;
    WindowReading reading;
    QList<TwinDifference> differences;
    QStringList pictures; // the pictures its code shows, as images/NAME.png
};

// The differences the comments of the text name, in the order they stand;
// a difference's lines are joined by a space.
QList<TwinDifference> twinDifferences(QStringView cpp);

// The pictures the code names as :/images/NAME, once each, in the order it
// first names them, as images/NAME.
QStringList picturesShown(QStringView cpp);

// The class that a header declares first, deriving from a Qt class.
QString declaredClass(QStringView header);

// The twin of the form among the files embedded in the library, or one
// without a form when the form has none.
TwinSource loadTwinSource(const QString &form);
