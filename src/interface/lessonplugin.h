#pragma once

#include "lessonhost.h"

#include <QString>
#include <QtPlugin>

class QWidget;

// Which project of a sample is written: its window on the collection's
// platform, as its lesson shows it, or its twin, the same window written in
// Qt alone.
enum class ProjectKind
{
    Platform,
    PlainQt,
};

// What writing a sample's project came to.
struct ProjectSaving
{
    enum class Result
    {
        Saved,
        Refused,  // nothing was written
        NoLesson, // the form has no lesson, and so no project
    };
    Result result = Result::Saved;
    // Why it was refused, a sentence in Thai and one in English; after a
    // save, what the machine lacks to build the project, in Thai, if
    // anything.
    QString thai;
    QString english;

    // The sentences, each on a line of its own; empty when there is
    // nothing to tell.
    QString text() const
    {
        QString text;
        for (const QString &sentence : {thai, english})
            if (!sentence.isEmpty())
                text += sentence + u'\n';
        return text;
    }
};

// What checking a learner's window file against its form's code exercises
// came to: the lines to print, and the status the program exits with (0
// every exercise passed, 1 one failed, 3 the file does not build, 4 the
// machine lacks a build tool, 2 the form has no lesson).
struct CodeChecking
{
    int status = 0;
    QString text;
};

// The lessons' library as the program loads it: a Qt plugin whose root
// object implements this. Its identifier ends in the interface's version,
// which the program reads before it loads the library, so that a library
// built for another version is refused before any of its code runs.
class LessonPlugin
{
public:
    virtual ~LessonPlugin() = default;

    // Opens the form's lesson, or brings it to the front if it is open, and
    // returns it; nullptr for a form that has no lesson (the menu). The
    // lesson reaches its sample through the host, which outlives it.
    virtual QWidget *openLesson(const QString &form, const LessonHost &host) = 0;

    // Writes the form's project of that kind, its files as the repository
    // holds them, into the folder, which must be empty or new.
    virtual ProjectSaving saveProject(const QString &form, const QString &folder,
                                      ProjectKind kind) = 0;

    // Builds the file as the form's .cpp and runs the form's code exercises
    // on it without a display, waiting until they are done.
    virtual CodeChecking checkCode(const QString &form, const QString &file) = 0;
};

#define LessonPlugin_iid "org.thai-samples.LessonPlugin/3"
Q_DECLARE_INTERFACE(LessonPlugin, LessonPlugin_iid)
