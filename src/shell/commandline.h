#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class FormRegistry;

// A sample as the command line names it: its form, its Thai title, and
// the class of its twin, the same window written in Qt alone, if it has one.
struct SampleName
{
    QString form;
    QString title;
    QString twin;
};

// What the program is asked to do as it starts.
struct StartRequest
{
    enum class Action
    {
        Run,    // show the menu, and the sample or lesson asked for
        Print,  // print `text` on the standard output and end with `status`
        Refuse, // print `text` on the standard error and end with `status`
        Save,   // write the project of `save` into `folder` and end
        Check,  // check `file` against the code exercises of `check` and end
    };
    Action action = Action::Run;
    QString open;         // the sample to open beside the menu
    QString lesson;       // the sample whose lesson opens, beside its window
    QString save;         // the sample whose project is written
    QString folder;       // where
    bool plainQt = false; // the project of the sample's twin, in Qt alone
    QString check;        // the sample whose code exercises are checked
    QString file;         // the learner's .cpp of it
    QString text;
    int status = 0;

    friend bool operator==(const StartRequest &, const StartRequest &) = default;
};

// Reads the program's arguments, its own name first. With none, it runs as
// it always has; --help and --list print, and an option or form it does not
// know, a name left empty or options that do not go together are refused
// with status 2 and a sentence saying which, naming the forms;
// --save-project FORM DIR [--plain-qt] asks for the project and nothing else.
StartRequest readCommandLine(const QStringList &arguments, const QList<SampleName> &samples);

// The registry's samples, every form but the menu, with their titles.
QList<SampleName> sampleNames(const FormRegistry &forms);

// Opens the menu, then the sample and the lesson the request asks for, the
// lesson's sample beside the menu first, as F1 in it would.
void openRequested(const StartRequest &request, FormRegistry &forms);
