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
// (Thai included) into the control of that name, a key at a time, and
// click:NAME clicks it; panel:NAME puts the lesson's panel of that name
// (row, places, trace, exercises) on view beside its first view. A message
// box that opens before the picture is taken is drawn over the window where
// it showed, and closed with its default button, as Enter closes it.

#include "failure.h"
#include "form.h"
#include "formaccess.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonloader.h"
#include "lessons.h"
#include "lessonwindow.h"
#include "sampledock.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The picture's background, between and around the windows.
const QColor Background(0x50, 0x50, 0x50);

// Types the text a key at a time, each key carrying its character:
// QTest::keyClicks takes only Latin-1 characters, and Thai is not among them.
void typeInto(QWidget *control, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A message box as it showed, in device pixels: its picture, and where it
// stood from the top left corner of the sample window.
struct ShownBox
{
    QImage picture;
    QPoint offset;
};

bool act(Form *sample, const QString &action)
{
    const QString how = action.section(u':', 0, 0);
    const QString what = action.section(u':', 1);
    const QString name = what.section(u'=', 0, 0);
    auto *control = qobject_cast<QWidget *>(FormAccess(*sample).tableControl(name));
    if (!control || (how != QLatin1String("type") && how != QLatin1String("click"))) {
        std::fprintf(stderr, "thai-snapshot: cannot do %s on %s\n", qPrintable(action),
                     qPrintable(sample->objectName()));
        return false;
    }
    if (how == QLatin1String("type"))
        typeInto(control, what.section(u'=', 1));
    else
        QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// The sample with the boxes it showed over it on the left, and its lesson on
// the right, composed in device pixels so that a picture at --scale 2 stays
// sharp.
QImage sideBySide(QWidget *sample, const QList<ShownBox> &boxes, QWidget *lesson)
{
    QImage left = sample->grab().toImage();
    QImage right = lesson->grab().toImage();
    const int gap = qRound(16 * left.devicePixelRatio());
    const int border = qRound(left.devicePixelRatio());
    left.setDevicePixelRatio(1);
    right.setDevicePixelRatio(1);
    // The window and the boxes over it, which may reach past its edges.
    QRect window(QPoint(0, 0), left.size());
    for (const ShownBox &box : boxes)
        window |= QRect(box.offset, box.picture.size()).adjusted(-border, -border, border, border);
    const QPoint origin = -window.topLeft();
    QImage both(window.width() + gap + right.width(), qMax(window.height(), right.height()),
                QImage::Format_RGB32);
    both.fill(Background);
    QPainter painter(&both);
    painter.drawImage(origin, left);
    for (const ShownBox &box : boxes) {
        const QRect shown(origin + box.offset, box.picture.size());
        // The offscreen platform draws no window frames: a line parts the box
        // from the window under it.
        painter.fillRect(shown.adjusted(-border, -border, border, border), Background);
        painter.drawImage(shown.topLeft(), box.picture);
    }
    painter.drawImage(window.width() + gap, 0, right);
    painter.end();
    return both;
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
    // Gone before the sample and the application, as a lesson the learner
    // closes is: what its lists laid out holds on to the application's fonts.
    const std::unique_ptr<LessonWindow> closing(lesson);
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
    // lesson is drawn at the size it opens at on a screen that holds it,
    // beside its sample, not holding it.
    if (SampleDock *dock = SampleDock::of(lesson))
        dock->giveBack();
    lesson->resize(LessonWindow::ReadingSize);
    lesson->controlList()->setFocus();
    lesson->chooseControl(int(chosen - controls.begin()));

    // A handler's message box waits for the learner inside the click: it is
    // drawn and closed from the event loop it runs.
    QList<ShownBox> boxes;
    QTimer boxCloser;
    boxCloser.setInterval(10);
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QImage picture = box->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        picture.setDevicePixelRatio(1);
        const QPoint offset = box->geometry().topLeft() - sample->geometry().topLeft();
        boxes << ShownBox{picture, (QPointF(offset) * ratio).toPoint()};
        QAbstractButton *close = box->defaultButton();
        (close ? close : box->buttons().constFirst())->click();
    });
    boxCloser.start();
    for (const QString &action : actions) {
        if (action.startsWith(QLatin1String("panel:"))) {
            const QString panel = action.section(u':', 1);
            lesson->showPanel(panel);
            if (!lesson->isPanelShown(panel)) {
                std::fprintf(stderr, "thai-snapshot: the lesson has no panel %s\n",
                             qPrintable(panel));
                return 1;
            }
        } else if (!act(sample, action)) {
            return 1;
        }
    }
    // Long enough for the trace to show what ran.
    QTest::qWait(400);
    boxCloser.stop();

    const QImage both = sideBySide(sample, boxes, lesson);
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
    // As the program sets it up: a message box drawn says "ตกลง", not "OK".
    try {
        setUpToolkit();
    } catch (const Failure &failure) {
        std::fprintf(stderr, "thai-snapshot: %s\n", qPrintable(failure.message()));
        return 1;
    }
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
