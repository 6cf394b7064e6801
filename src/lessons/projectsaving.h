#pragma once

#include "projectfiles.h"

#include <QString>

// How saving a project into a folder went.
struct SaveOutcome
{
    enum class Result
    {
        Saved,
        FolderHoldsFiles, // refused: nothing was written; asks to replace
        NotWritable,      // the folder cannot be made or written
        DiskFull,
    };
    Result result = Result::Saved;
    // What went wrong in Thai and in English, a sentence each, naming the
    // folder or the file; empty when saved.
    QString thai;
    QString english;
};

// Writes the files into the folder, making it if it does not exist. A
// folder that already holds anything is refused, unless `replace` says the
// learner agreed to it; then only the project's own files are written over,
// and nothing else in it is touched.
SaveOutcome saveProject(const QList<ProjectFile> &files, const QString &folder, bool replace);

// What the project needs to build that this machine lacks, in Thai, with the
// command that installs it; empty when it has everything.
QString missingBuildTools();
