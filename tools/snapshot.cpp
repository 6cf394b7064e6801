// thai-snapshot [--scale FACTOR] [--at-open] DIR [FORM...]: builds each
// window (every registered form when none is named) on Qt's offscreen
// platform, lets the clocks tick once, and writes DIR/FORM.png; with
// --at-open, each is drawn as it opens, before any clock has ticked, the
// same picture at every run. At --scale 2 (or under
// QT_SCALE_FACTOR=2) the windows are drawn as on a high-density screen: each
// picture has twice the pixels of the window's designed size.
//
// thai-snapshot --lesson DIR FORM CONTROL [ACTION...]: the window and its
// lesson side by side, the control chosen in the lesson, in
// DIR/FORM-lesson.png. Each action is done on the sample first, as a learner
// would, so that the lesson shows what ran: type:NAME=TEXT types the text
// into the control of that name, click:NAME clicks it.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonloader.h"
#include "lessons.h"
#include "lessonwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {

bool act(Form *sample, const QString &action)
{
    const QString how = action.section(u':', 0, 0);
    const QString what = action.section(u':', 1);
    const QString name = what.section(u'=', 0, 0);
    auto *control = qobject_cast<QWidget *>(sample->tableControl(name));
    if (!control || (how != QLatin1String("type") && how != QLatin1String("click"))) {
        std::fprintf(stderr, "thai-snapshot: cannot do %s on %s\n", qPrintable(action),
                     qPrintable(sample->objectName()));
        return false;
    }
    if (how == QLatin1String("type"))
        QTest::keyClicks(control, what.section(u'=', 1));
    else
        QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// The sample on the left and its lesson on the right, as a learner would
// set them out.
int snapshotLesson(const QDir &dir, const QString &form, const QString &controlName,
                   const QStringList &actions)
{
    FormRegistry forms;
    addForms(forms);
    Form *sample = forms.open(form);
    // Through the program's own loader, as F1 opens it.
    openLessonOf(form);
    LessonWindow *lesson = lessonWindow(form);
    if (!lesson) {
        std::fprintf(stderr, "thai-snapshot: %s has no lesson\n", qPrintable(form));
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(lesson)) {
        std::fprintf(stderr, "thai-snapshot: the lesson of %s was never shown\n", qPrintable(form));
        return 1;
    }
    const QList<TableRow> &controls = lesson->source().reading.rows;
    const auto chosen = std::find_if(controls.begin(), controls.end(), [&](const TableRow &row) {
        return row.control == controlName;
    });
    if (chosen == controls.end()) {
        std::fprintf(stderr, "thai-snapshot: %s has no control %s\n", qPrintable(form),
                     qPrintable(controlName));
        return 1;
    }
    // The offscreen platform's screen is smaller than most desktops': the
    // lesson is drawn at the size it opens at on a screen that holds it.
    lesson->resize(LessonWindow::ReadingSize);
    lesson->controlList()->setFocus();
    lesson->chooseControl(int(chosen - controls.begin()));
    for (const QString &action : actions)
        if (!act(sample, action))
            return 1;
    // Long enough for the trace to show what ran.
    QTest::qWait(400);

    // Composed in device pixels, so that a picture at --scale 2 stays sharp.
    QImage left = sample->grab().toImage();
    QImage right = lesson->grab().toImage();
    const int gap = qRound(16 * left.devicePixelRatio());
    left.setDevicePixelRatio(1);
    right.setDevicePixelRatio(1);
    QImage both(left.width() + gap + right.width(), qMax(left.height(), right.height()),
                QImage::Format_RGB32);
    both.fill(QColor(0x50, 0x50, 0x50));
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + gap, 0, right);
    painter.end();
    const QString file = dir.filePath(form + QStringLiteral("-lesson.png"));
    if (!both.save(file)) {
        std::fprintf(stderr, "thai-snapshot: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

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
    if (arguments.value(0) == QLatin1String("--lesson")) {
        if (arguments.size() < 4) {
            std::fprintf(stderr, "usage: thai-snapshot --lesson DIR FORM CONTROL [ACTION...]\n");
            return 2;
        }
        const QDir dir(arguments[1]);
        if (!dir.mkpath(".")) {
            std::fprintf(stderr, "thai-snapshot: cannot create %s\n", qPrintable(dir.path()));
            return 1;
        }
        return snapshotLesson(dir, arguments[2], arguments[3], arguments.mid(4));
    }
    const bool atOpen = arguments.value(0) == QLatin1String("--at-open");
    if (atOpen)
        arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: thai-snapshot [--scale FACTOR] [--at-open] DIR [FORM...]\n");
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
    if (!atOpen)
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
