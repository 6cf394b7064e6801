#include "commandline.h"
#include "displaycheck.h"
#include "failure.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonloader.h"
#include "toolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>

namespace {

// Writes the text on the standard output and closes it, so that a write the
// output refuses (a full disk, a closed descriptor) is seen here and not lost
// at exit; returns the status to end with, 1 when it was refused.
int printAndEnd(const QString &text, int status)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0;
    const int writeError = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed)
        return status;
    std::fputs(QStringLiteral("เขียนผลออกทางเอาต์พุตมาตรฐานไม่ได้\n"
                              "The standard output cannot be written: %1.\n")
                   .arg(qt_error_string(written ? errno : writeError))
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // What it prints needs no display. The forms are named by a registry of
    // their own, gone before the application is made: the windows' registry
    // must go before the application does.
    StartRequest request;
    {
        FormRegistry named;
        addForms(named);
        request = readCommandLine(arguments, sampleNames(named));
    }
    if (request.action == StartRequest::Action::Save) {
        const ProjectSaving saving =
            saveProjectOf(request.save, request.folder,
                          request.plainQt ? ProjectKind::PlainQt : ProjectKind::Platform);
        const QString message = saving.text();
        if (saving.result != ProjectSaving::Result::Saved) {
            std::fputs(message.toLocal8Bit().constData(), stderr);
            return saving.result == ProjectSaving::Result::NoLesson ? 2 : 1;
        }
        // With nothing to say, a closed standard output loses nothing.
        return message.isEmpty() ? 0 : printAndEnd(message, 0);
    }
    if (request.action == StartRequest::Action::Check) {
        // The build and the program checked are processes of their own, and
        // need an event loop but no display.
        QCoreApplication app(argc, argv);
        const CodeChecking checking = checkCodeOf(request.check, request.file);
        return printAndEnd(checking.text, checking.status);
    }
    if (request.action == StartRequest::Action::Print)
        return printAndEnd(request.text, request.status);
    if (request.action == StartRequest::Action::Refuse) {
        std::fputs(request.text.toLocal8Bit().constData(), stderr);
        return request.status;
    }

    // The toolkit sees only the program's name: the options are the
    // program's own.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    beginDisplayCheck();
    QApplication app(toolkitArgc, toolkitArgv);
    endDisplayCheck();
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thai_samples.ThaiSamples"));

    FormRegistry forms;
    addForms(forms);
    try {
        setUpToolkit();
        openRequested(request, forms);
    } catch (const Failure &failure) {
        QMessageBox::critical(nullptr, QStringLiteral("เกิดข้อผิดพลาด"), failure.message());
        return 1;
    }
    return app.exec();
}
