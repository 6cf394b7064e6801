// form-titles: prints "NAME<tab>TITLE" for each form of the program, built
// on Qt's offscreen platform, so that a test reading the running program
// from outside knows which window title each menu button leads to.

#include "form.h"
#include "formregistry.h"
#include "forms.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormRegistry forms;
    addForms(forms);
    for (const QString &name : forms.names())
        std::printf("%s\t%s\n", qPrintable(name), qPrintable(forms.open(name)->windowTitle()));
    return 0;
}
