// form-titles: prints "NAME<tab>TITLE" for each form of the program, in the
// registry's order, built on Qt's offscreen platform, so that a test reading
// the running program from outside knows which window title each menu
// button leads to.
//
// form-titles --menu-buttons: prints the caption of each of the menu's
// buttons instead, Command1 first, one a line.

#include "form.h"
#include "formregistry.h"
#include "forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool menuButtons = argc == 2 && std::strcmp(argv[1], "--menu-buttons") == 0;
    QApplication app(argc, argv);
    FormRegistry forms;
    addForms(forms);
    if (menuButtons) {
        Form *menu = forms.open(forms.names().first());
        for (int i = 1;; ++i) {
            auto *button = menu->findChild<QAbstractButton *>(QStringLiteral("Command%1").arg(i));
            if (!button)
                break;
            std::printf("%s\n", qPrintable(button->text()));
        }
        return 0;
    }
    for (const QString &name : forms.names())
        std::printf("%s\t%s\n", qPrintable(name), qPrintable(forms.open(name)->windowTitle()));
    return 0;
}
