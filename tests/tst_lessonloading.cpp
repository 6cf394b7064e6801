// The lessons as the program opens them: this test links nothing of the
// lessons' library, so that, as in the program, the shell's loader finds it,
// binds it against what the program exports and hands it the program's host.
// A call in the library that the program cannot satisfy, a lost entry point
// or a host that finds the wrong control fails here.

#include "formregistry.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

bool lessonsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libthai-lessons.so");
}

QWidget *lessonTitled(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

// Presses F1 in the sample and returns the lesson it opened, or nullptr with
// what went wrong in `why`: a box saying that the lessons are missing is
// dismissed rather than left waiting for a click.
QWidget *openWithF1(QWidget *sample, QString *why)
{
    const QList<ShownBox> boxes = dismissBoxes([sample] {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == sample ? focus : sample, Qt::Key_F1);
    });
    *why = boxes.isEmpty() ? u"no lesson was shown"_s : boxes[0].text;
    QWidget *lesson = lessonTitled(lessonTitle(sample->objectName()));
    return boxes.isEmpty() && lesson && QTest::qWaitForWindowExposed(lesson) ? lesson : nullptr;
}

// The lesson's list of controls, each entry the control's table name and
// its kind.
QListView *controlList(QWidget *lesson)
{
    for (auto *list : lesson->findChildren<QListView *>())
        if (list->accessibleName() == u"ตัวควบคุมในหน้าต่าง")
            return list;
    return nullptr;
}

// Chooses the control in the lesson as a learner does, by clicking its entry.
bool chooseInLesson(QWidget *lesson, const QString &name)
{
    QListView *list = controlList(lesson);
    if (!list)
        return false;
    for (int i = 0; i < entryCount(list); ++i) {
        if (entryText(list, i).section(u' ', 0, 0) != name)
            continue;
        clickEntry(list, i);
        return list->currentIndex().row() == i;
    }
    return false;
}

// Whether the lesson's outline, orange, is drawn just outside the control's
// left edge, halfway down, on a picture of its window.
bool outlinedOnItsWindow(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint edge = control->mapTo(window, QPoint(-3, control->height() / 2));
    const QColor seen = window->grab().toImage().pixelColor(edge);
    return qAbs(seen.red() - 0xE0) < 24 && qAbs(seen.green() - 0x60) < 24 && seen.blue() < 24;
}

} // namespace

class TestLessonLoading : public ProgramSuite
{
    Q_OBJECT

private slots:
    void initTestCase();

    void f1OpensEachLessonThroughTheLoader_data();
    void f1OpensEachLessonThroughTheLoader();
    void choosingAControlOutlinesItOnItsWindow_data();
    void choosingAControlOutlinesItOnItsWindow();
    void lessonOpenedFromTheMenuFindsItsSampleOnceOpen();
};

void TestLessonLoading::initTestCase()
{
    // Otherwise the test would not see what the program sees.
    QVERIFY2(!lessonsMapped(), "the test links the lessons' library");
}

void TestLessonLoading::f1OpensEachLessonThroughTheLoader_data()
{
    QTest::addColumn<QString>("form");
    // Every sample the program registers; the menu, first, has no lesson.
    for (const QString &form : programForms()->names().mid(1))
        QTest::newRow(qPrintable(form)) << form;
}

void TestLessonLoading::f1OpensEachLessonThroughTheLoader()
{
    QFETCH(QString, form);
    Form *sample = openForm(form);
    QVERIFY(QTest::qWaitForWindowActive(sample));
    QString why;
    QWidget *lesson = openWithF1(sample, &why);
    QVERIFY2(lesson, qPrintable(why));
    QVERIFY(lessonsMapped());
    QVERIFY(controlList(lesson));
}

void TestLessonLoading::choosingAControlOutlinesItOnItsWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::newRow("text box") << "form8"
                              << "Text1";
    QTest::newRow("option button") << "form3"
                                   << "Option2";
    QTest::newRow("label inside a frame") << "form9"
                                          << "Label4";
    QTest::newRow("button") << "Form11"
                            << "Command1";
}

void TestLessonLoading::choosingAControlOutlinesItOnItsWindow()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    Form *sample = openForm(form);
    QVERIFY(QTest::qWaitForWindowActive(sample));
    QString why;
    QWidget *lesson = openWithF1(sample, &why);
    QVERIFY2(lesson, qPrintable(why));

    auto *chosen = control<QWidget>(sample, qPrintable(name));
    QVERIFY(!outlinedOnItsWindow(chosen));
    QVERIFY(chooseInLesson(lesson, name));
    QVERIFY(outlinedOnItsWindow(chosen));
}

void TestLessonLoading::lessonOpenedFromTheMenuFindsItsSampleOnceOpen()
{
    Form *menu = openForm("Form_menu");
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto *button = control<QPushButton>(menu, "Command8");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    popup->setActiveAction(popup->actions().at(1));
    QVERIFY(dismissBoxes([popup] { QTest::keyClick(popup, Qt::Key_Return); }).isEmpty());

    QWidget *lesson = lessonTitled(lessonTitle(u"form8"_s));
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowExposed(lesson));
    // With its sample closed, choosing a control neither fails nor opens it.
    QVERIFY(chooseInLesson(lesson, "Command1"));
    QCOMPARE(forms().window("form8"), nullptr);

    Form *sample = openForm("form8");
    auto *text1 = control<QWidget>(sample, "Text1");
    QVERIFY(chooseInLesson(lesson, "Text1"));
    QVERIFY(outlinedOnItsWindow(text1));
}

QTEST_MAIN(TestLessonLoading)
#include "tst_lessonloading.moc"
