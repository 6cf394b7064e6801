#include "commandline.h"
#include "displaycheck.h"
#include "failure.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonloader.h"
#include "toolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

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
        QString message;
        const int status = saveProjectOf(request.save, request.folder, &message);
        std::fputs(message.toLocal8Bit().constData(), status == 0 ? stdout : stderr);
        return status;
    }
    if (request.action != StartRequest::Action::Run) {
        std::fputs(request.text.toLocal8Bit().constData(),
                   request.action == StartRequest::Action::Print ? stdout : stderr);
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
