// thai-snapshot [--scale FACTOR] DIR [FORM...]: builds each window (every
// registered form when none is named) on Qt's offscreen platform, lets the
// clocks tick once, and writes DIR/FORM.png. At --scale 2 (or under
// QT_SCALE_FACTOR=2) the windows are drawn as on a high-density screen: each
// picture has twice the pixels of the window's designed size.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scale has to be known before the application reads its screens.
    if (argc >= 3 && std::strcmp(argv[1], "--scale") == 0)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--scale")) {
        bool isNumber = false;
        if (arguments.value(1).toDouble(&isNumber) <= 0 || !isNumber) {
            std::fprintf(stderr, "thai-snapshot: --scale needs a factor above 0\n");
            return 2;
        }
        arguments.remove(0, 2);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: thai-snapshot [--scale FACTOR] DIR [FORM...]\n");
        return 2;
    }
    const QDir dir(arguments.takeFirst());
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "thai-snapshot: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    FormRegistry forms;
    addForms(forms);
    const QStringList names = arguments.isEmpty() ? forms.names() : arguments;
    try {
        for (const QString &name : names)
            forms.open(name);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "thai-snapshot: %s\n", qPrintable(failure.message()));
        return 1;
    }
    // The clocks show the time from their first tick on.
    QTest::qWait(800);

    int failures = 0;
    for (const QString &name : names) {
        const QString file = dir.filePath(name + ".png");
        if (!forms.window(name)->grab().save(file)) {
            std::fprintf(stderr, "thai-snapshot: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
