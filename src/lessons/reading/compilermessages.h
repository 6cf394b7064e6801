#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// GCC's messages as its -fdiagnostics-format=json writes them: one JSON
// array a compiler run, on a line of its own, each message an object with
// its kind, its text, its places ("locations": a caret, and a range's start
// and finish), its fix-it hints and its "children" notes.
//
// Columns: GCC 12 gives each place three columns, all 1-based: byte-column
// (bytes of the line's UTF-8 before it, plus one), display-column (where a
// terminal shows it: a tab runs to the next multiple of 8, a Thai vowel or
// tone mark above or below its letter takes no column) and column, the same
// as display-column. Here every column is in QString (UTF-16) units, 1-based,
// so that column - 1 is the place in the line's QString: read from
// byte-column with the file's text when the reader is given it, else
// byte-column as it is, exact for a line of ASCII, tabs included.

// A change GCC proposes: the text from `column` up to, not including,
// `endColumn` on `line` replaced by `replacement` (an insertion when the two
// are equal).
struct CompilerFixIt
{
    int line = 0;
    int column = 0;
    int endColumn = 0;
    QString replacement;
};

struct CompilerMessage
{
    enum class Severity
    {
        Error,
        Warning,
        Note
    };
    Severity severity = Severity::Error;
    QString file;        // as the compiler names it
    int line = 0;        // 1-based; 0 when the message has no place
    int column = 0;      // of the caret, 1-based
    int endColumn = 0;   // the last column of the caret's range, or == column
    int startColumn = 0; // the first column of the range, or == column
    QString option;      // the warning's option, "-Wreturn-type"; empty for an error
    QString text;        // the compiler's own message
    QString explanation; // the Thai explanation, empty when the table has none
    QList<CompilerFixIt> fixIts;
    // GCC's "children", and a note the compiler gives as a message of its
    // own right after the message it speaks of ("declared here").
    QList<CompilerMessage> notes;
};

// A file's text by the name the compiler gives it, for its columns.
using CompilerSources = QHash<QString, QString>;

// Every message of the JSON arrays found in a build's output (each GCC run
// writes one array on a line of its own; ninja's and cmake's other lines are
// skipped), explanations filled in.
QList<CompilerMessage> readCompilerMessages(const QByteArray &output);
QList<CompilerMessage> readCompilerMessages(const QByteArray &output,
                                            const CompilerSources &sources);

// The Thai explanation of one message from the table of data, or empty.
QString explainCompilerMessage(const CompilerMessage &message);
