// Picking a control from the sample window for its lesson: the click that
// picks reaches no handler, Escape ends the pick and the next click is the
// sample's again, a part of a control picks the control, and a click
// outside the sample leaves the pick going. Driven with the mouse on the
// real sample, its lesson opened through the program's loader.

#include "form.h"
#include "formregistry.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "outline.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// The frame drawn over the sample, or nullptr.
QWidget *outlineOn(QWidget *sample)
{
    for (QWidget *child : sample->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property(OutlineProperty).toBool() && child->isVisible())
            return child;
    return nullptr;
}

// A pointer moved over the widget, as the window system tells it.
void moveOver(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

int rowOf(LessonWindow *lesson, const QString &control)
{
    const QList<TableRow> &rows = lesson->source().reading.rows;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].control == control)
            return i;
    return -1;
}

} // namespace

class TestPick : public LessonSuite
{
    Q_OBJECT

private slots:
    void buttonSaysItsKeys();
    void pickedClickRunsNoHandler();
    void escapeEndsThePick_data();
    void escapeEndsThePick();
    void partOfAControlPicksTheControl_data();
    void partOfAControlPicksTheControl();
    void clickOutsideKeepsPicking();
    void pickOpensTheSample();
};

void TestPick::buttonSaysItsKeys()
{
    fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QPushButton *pick = lesson->pickButton();
    QCOMPARE(pick->text(), u"เลือกจากหน้าต่าง");
    QVERIFY(pick->toolTip().contains(u"Ctrl+Shift+C"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pick);
    QVERIFY(accessible->text(QAccessible::Description).contains(u"Ctrl+Shift+C"));
    // The key, in the lesson, starts the pick.
    lesson->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    QTest::keyClick(lesson, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(pick->isChecked());
}

// form8's grade button picked: chosen in the lesson, outlined on the
// sample, and Label3 left as it was.
void TestPick::pickedClickRunsNoHandler()
{
    Form *sample = fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    auto *score = control<QLineEdit>(sample, "Text1");
    QTest::keyClicks(score, "65");
    auto *grade = control<QLabel>(sample, "Label3");
    const QString before = grade->text();

    click(lesson->pickButton());
    QVERIFY(lesson->pickButton()->isChecked());
    auto *button = control<QPushButton>(sample, "Command1");
    moveOver(button);
    QWidget *frame = outlineOn(sample);
    QVERIFY(frame);
    // It stays while the pointer rests there.
    QTest::qWait(OutlineMilliseconds + 200);
    QCOMPARE(outlineOn(sample), frame);

    click(button);
    QCOMPARE(grade->text(), before);
    QCOMPARE(lesson->chosenControl(), rowOf(lesson, u"Command1"_s));
    QVERIFY(!lesson->pickButton()->isChecked());
    QVERIFY(outlineOn(sample));
    // The second half of a double click is the pick's as well.
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(grade->text(), before);
    // Once the double click is over, the button is the sample's again.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    click(button);
    QCOMPARE(grade->text(), u"Grade = C");
}

void TestPick::escapeEndsThePick_data()
{
    QTest::addColumn<bool>("inSample");
    QTest::newRow("Escape in the sample") << true;
    QTest::newRow("Escape in the lesson") << false;
}

void TestPick::escapeEndsThePick()
{
    QFETCH(bool, inSample);
    Form *sample = fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QTest::keyClicks(control<QLineEdit>(sample, "Text1"), "65");
    const int chosen = lesson->chosenControl();
    click(lesson->pickButton());
    auto *button = control<QPushButton>(sample, "Command1");
    moveOver(button);
    QVERIFY(outlineOn(sample));
    QTest::keyClick(inSample ? static_cast<QWidget *>(button) : lesson->controlList(),
                    Qt::Key_Escape);
    QVERIFY(!lesson->pickButton()->isChecked());
    QVERIFY(!outlineOn(sample));
    click(button);
    QCOMPARE(control<QLabel>(sample, "Label3")->text(), u"Grade = C");
    QCOMPARE(lesson->chosenControl(), chosen);
}

void TestPick::partOfAControlPicksTheControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("part");
    QTest::newRow("a combo box's text field") << u"Combo1"_s << u"edit"_s;
    QTest::newRow("a list's viewport") << u"List1"_s << u"viewport"_s;
}

void TestPick::partOfAControlPicksTheControl()
{
    QFETCH(QString, control);
    QFETCH(QString, part);
    Form *sample = fixture.openSample(u"form5"_s);
    LessonWindow *lesson = fixture.openLesson(u"form5"_s);
    QVERIFY(lesson);
    QWidget *inner = nullptr;
    if (part == u"edit")
        inner = ::control<QComboBox>(sample, "Combo1")->lineEdit();
    else
        inner = ::control<QListWidget>(sample, "List1")->viewport();
    const QString labelBefore = ::control<QLabel>(sample, "Label1")->text();
    click(lesson->pickButton());
    moveOver(inner);
    QVERIFY(outlineOn(sample));
    click(inner);
    QCOMPARE(lesson->chosenControl(), rowOf(lesson, control));
    // No day was chosen by the click on the list.
    QCOMPARE(::control<QLabel>(sample, "Label1")->text(), labelBefore);
}

// A click in the lesson is the lesson's, and the pick goes on until a
// control of the sample is clicked.
void TestPick::clickOutsideKeepsPicking()
{
    Form *sample = fixture.openSample(u"form9"_s);
    LessonWindow *lesson = fixture.openLesson(u"form9"_s);
    QVERIFY(lesson);
    click(lesson->pickButton());
    const int second = 1;
    clickEntry(lesson->controlList(), second);
    QCOMPARE(lesson->chosenControl(), second);
    QVERIFY(lesson->pickButton()->isChecked());
    // A click on the sample's background picks nothing and goes on too.
    QTest::mouseClick(sample, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(lesson->pickButton()->isChecked());
    click(control<QPushButton>(sample, "Command5"));
    QCOMPARE(lesson->chosenControl(), rowOf(lesson, u"Command5"_s));
    QVERIFY(!lesson->pickButton()->isChecked());
}

void TestPick::pickOpensTheSample()
{
    Form *sample = fixture.openSample(u"form4"_s);
    LessonWindow *lesson = fixture.openLesson(u"form4"_s);
    QVERIFY(lesson);
    sample->close();
    QTRY_VERIFY(!forms().window(u"form4"_s));
    click(lesson->pickButton());
    Form *opened = forms().window(u"form4"_s);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY(lesson->pickButton()->isChecked());
    auto *box = control<QAbstractButton>(opened, "Check1");
    clickCheckable(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(lesson->chosenControl(), rowOf(lesson, u"Check1"_s));
}

QTEST_MAIN(TestPick)
#include "tst_pick.moc"
