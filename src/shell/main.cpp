#include "displaycheck.h"
#include "failure.h"
#include "formregistry.h"
#include "forms.h"
#include "toolkit.h"

#include <QApplication>
#include <QMessageBox>

int main(int, char *argv[])
{
    // The program reads no command line: the toolkit sees only its name.
    int argc = 1;
    char *args[] = {argv[0], nullptr};
    beginDisplayCheck();
    QApplication app(argc, args);
    endDisplayCheck();
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thai_samples.ThaiSamples"));

    FormRegistry forms;
    addForms(forms);
    try {
        setUpToolkit();
        forms.open("Form_menu");
    } catch (const Failure &failure) {
        QMessageBox::critical(nullptr, QStringLiteral("เกิดข้อผิดพลาด"), failure.message());
        return 1;
    }
    return app.exec();
}
