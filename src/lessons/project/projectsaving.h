#pragma once

#include "lessonplugin.h"
#include "projectfiles.h"

#include <QString>

// How saving a project into a folder went.
struct SaveOutcome
{
    enum class Result
    {
        Saved,
        FolderHoldsFiles, // refused: nothing was written; asks to replace
        NotWritable,      // the folder, or a file in it, cannot be written
        NoFolder,         // no folder was named
        DiskFull,
    };
    // One of the project's files the folder already holds.
    struct Held
    {
        QString name;
        QString linkTarget; // where it points, when it is a link
    };
    Result result = Result::Saved;
    // What went wrong in Thai and in English, a sentence each, naming the
    // folder or the file; empty when saved.
    QString thai;
    QString english;
    // With FolderHoldsFiles, the files that saving over it replaces. A link
    // among them is replaced itself, never what it points to.
    QList<Held> replaced;
};

// Writes the files into the folder, making it if it does not exist, whole or
// not at all: each is written under a name of its own, and only then are all
// put in place, so that a failure leaves the folder as it was. A folder that
// already holds anything is refused, unless `replace` says the learner
// agreed to it; then only the project's own files are replaced, and nothing
// else in it is touched. Nothing is written through a link: a link where a
// file goes is itself replaced, and a folder that is a link is refused.
SaveOutcome saveProject(const QList<ProjectFile> &files, const QString &folder, bool replace);

// What a project of that kind needs to build that this machine lacks, in
// Thai, with the command that installs it; empty when it has everything.
QString missingBuildTools(ProjectKind kind);
