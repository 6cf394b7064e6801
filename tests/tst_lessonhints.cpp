// How a learner finds out that the samples have lessons: the hint a tooltip
// shows over each sample window and each of the menu's sample buttons, which
// a screen reader hears as their description, and the right-click on a
// sample window that the hint speaks of, through the program's own loader.

#include "formregistry.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

const QString Hint = u"F1 หรือคลิกขวา: ดูบทเรียน"_s;

// The tooltip shown for a pointer resting on the widget at that point of it,
// delivered as the window system delivers it, to the widget itself, or
// empty when none is shown.
QString toolTipAt(QWidget *widget, const QPoint &at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString description(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : u"(not accessible)"_s;
}

// A point of the window that no control covers.
QPoint background(const QWidget *window)
{
    for (int y = 2; y < window->height(); y += 4)
        for (int x = 2; x < window->width(); x += 4)
            if (!window->childAt(x, y))
                return {x, y};
    qFatal("%s has no background on view", qPrintable(window->objectName()));
}

// The controls of the window's layout table, each with its name; a tooltip,
// a window of its own, is no control.
QList<QWidget *> tableControls(const QWidget *window)
{
    QList<QWidget *> controls;
    for (auto *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && child->isVisible() && !child->isWindow())
            controls << child;
    return controls;
}

QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu *>(window))
            shown << window;
    return shown;
}

// Right-clicks the window at that point and returns the context menu that
// opens, or nullptr.
QMenu *rightClick(QWidget *window, const QPoint &at)
{
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
        return nullptr;
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QStringList entries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << entry->text();
    return texts;
}

} // namespace

class TestLessonHints : public ProgramSuite
{
    Q_OBJECT

private slots:
    void sampleWindowsHintAtTheirLesson_data();
    void sampleWindowsHintAtTheirLesson();
    void menuButtonsHintAtTheirSamplesLesson_data();
    void menuButtonsHintAtTheirSamplesLesson();
    void rightClickOnASampleOffersItsLesson_data();
    void rightClickOnASampleOffersItsLesson();
    void textBoxKeepsItsOwnContextMenu();
    void keysAskForTheLessonMenu_data();
    void keysAskForTheLessonMenu();
};

void TestLessonHints::sampleWindowsHintAtTheirLesson_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

void TestLessonHints::sampleWindowsHintAtTheirLesson()
{
    QFETCH(QString, form);
    Form *window = openForm(form);
    QCOMPARE(description(window), Hint);
    QCOMPARE(toolTipAt(window, background(window)), Hint);
    // Over every control as well, as none has a tooltip of its own; the
    // event goes to what lies under the pointer, a list's viewport included.
    for (QWidget *control : tableControls(window)) {
        const QPoint centre = control->mapTo(window, control->rect().center());
        QWidget *under = window->childAt(centre);
        QVERIFY2(under, qPrintable(control->objectName()));
        QToolTip::hideText();
        QCOMPARE(toolTipAt(under, under->mapFrom(window, centre)), Hint);
    }
}

void TestLessonHints::menuButtonsHintAtTheirSamplesLesson_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    // The menu numbers its buttons as the samples are listed; the one after
    // them closes the menu and leads to no lesson.
    for (int i = 1; i <= samples().size(); ++i)
        QTest::newRow(qPrintable(samples()[i - 1].form)) << u"Command%1"_s.arg(i) << Hint;
    QTest::newRow("exit") << u"Command%1"_s.arg(samples().size() + 1) << QString();
}

void TestLessonHints::menuButtonsHintAtTheirSamplesLesson()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    Form *menu = openForm(u"Form_menu"_s);
    auto *pushButton = control<QPushButton>(menu, qPrintable(button));
    QCOMPARE(description(pushButton), hint);
    QCOMPARE(toolTipAt(pushButton, pushButton->rect().center()), hint);
}

void TestLessonHints::rightClickOnASampleOffersItsLesson_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form << QString();
    // A button has no context menu: a right-click on it is the window's.
    QTest::newRow("form8's button") << u"form8"_s << u"Command1"_s;
}

void TestLessonHints::rightClickOnASampleOffersItsLesson()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    Form *sample = openForm(form);
    QVERIFY(QTest::qWaitForWindowActive(sample));
    QPoint at = background(sample);
    if (!control.isEmpty()) {
        auto *clicked = ::control<QWidget>(sample, qPrintable(control));
        at = clicked->mapTo(sample, clicked->rect().center());
    }
    QMenu *popup = rightClick(sample, at);
    QVERIFY(popup);
    QCOMPARE(entries(popup), QStringList{u"ดูบทเรียน"_s});

    const QWidgetList before = visibleWindows();
    const QList<ShownBox> boxes = dismissBoxes([popup] {
        popup->actions().first()->trigger();
        popup->close();
    });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
    const QWidgetList after = visibleWindows();
    QCOMPARE(after.size(), before.size() + 1);
    QWidget *lesson = nullptr;
    for (QWidget *window : after)
        if (!before.contains(window))
            lesson = window;
    QVERIFY(lesson);
    QVERIFY(lesson->windowTitle().startsWith(u"บทเรียน"));
    // It is this sample's lesson: F1 in the sample brings the same one
    // forward instead of opening another.
    sample->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sample));
    pressF1(sample);
    QCOMPARE(visibleWindows(), after);
    QTRY_VERIFY(lesson->isActiveWindow());
}

void TestLessonHints::textBoxKeepsItsOwnContextMenu()
{
    Form *sample = openForm(u"form8"_s);
    QVERIFY(QTest::qWaitForWindowActive(sample));
    auto *box = control<QLineEdit>(sample, "Text1");
    QMenu *popup = rightClick(sample, box->mapTo(sample, box->rect().center()));
    QVERIFY(popup);
    QVERIFY(!entries(popup).contains(u"ดูบทเรียน"_s));
    QVERIFY(entries(popup).size() > 1);
    popup->close();
}

// The keyboard's ways to a context menu, with the focus on a control: a
// button has no menu of its own, so the window's is offered; a text box
// keeps its own, as with a right-click.
void TestLessonHints::keysAskForTheLessonMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuKey");
    QTest::addColumn<bool>("lessonMenu");
    QTest::newRow("Menu key on a button") << u"Command1"_s << true << true;
    QTest::newRow("Shift+F10 on a button") << u"Command1"_s << false << true;
    QTest::newRow("Shift+F10 in a text box") << u"Text1"_s << false << false;
}

void TestLessonHints::keysAskForTheLessonMenu()
{
    QFETCH(QString, control);
    QFETCH(bool, menuKey);
    QFETCH(bool, lessonMenu);
    Form *sample = openForm(u"form8"_s);
    QVERIFY(QTest::qWaitForWindowActive(sample));
    auto *focused = ::control<QWidget>(sample, qPrintable(control));
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    if (menuKey) {
        // What the window system sends for the Menu key, as xcb does; the
        // offscreen platform has no keyboard of its own to send it.
        const QPoint centre = focused->rect().center();
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
        QApplication::sendEvent(focused, &asked);
    } else {
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    }
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(entries(popup).contains(u"ดูบทเรียน"_s), lessonMenu);
    if (lessonMenu)
        QCOMPARE(entries(popup), QStringList{u"ดูบทเรียน"_s});
    popup->close();
}

QTEST_MAIN(TestLessonHints)
#include "tst_lessonhints.moc"
