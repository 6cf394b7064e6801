// The exercises beside each lesson, done in the running sample as a learner
// does them: each is ticked by doing its task and not by what comes near it
// (another result, the caption set without a handler, another handler
// chosen). "เริ่มใหม่" clears them, and what is done stays through the
// lesson's closing and opening again. The lessons open through the
// program's own loader.

#include "accessibility.h"
#include "exerciselist.h"
#include "exercisetracker.h"
#include "form.h"
#include "lesson.h"
#include "lessonfixture.h"
#include "lessons.h"
#include "lessonwindow.h"
#include "roweditor.h"
#include "rowpanel.h"
#include "testsupport.h"
#include "tracemodel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// An entry that gives no check state reads as Unchecked, since an empty variant turns into 0, so a
// test that expects Unchecked must know by other means that the entry exists.
Qt::CheckState checkState(const QAbstractItemView *list, int row)
{
    return Qt::CheckState(entryData(list, row, Qt::CheckStateRole).toInt());
}

using Action = std::function<void(Form *sample, LessonWindow *lesson)>;

template <typename T>
T *in(Form *sample, const char *name)
{
    return control<T>(sample, name);
}

// The box takes the focus before the text is typed, as it would under a learner's hands.
void typeInto(Form *sample, const char *box, const QString &text)
{
    auto *edit = in<QLineEdit>(sample, box);
    edit->setFocus();
    typeText(edit, text);
}

// The click goes through dismissBoxes because a button's handler may open a message box, as the
// form7 cases expect, and a modal box left open would keep the click from returning.
void clickButton(Form *sample, const char *name)
{
    dismissBoxes([&] { click(in<QWidget>(sample, name)); });
}

// Chooses the control in the lesson, then the handler's place among its
// places, with the mouse, as the learner finds a handler.
void chooseHandler(LessonWindow *lesson, const QString &control, const QString &function)
{
    // An unknown control name chooses nothing here; the mistake shows only further down, when no
    // place carries the handler's name.
    const QList<TableRow> &rows = lesson->source().reading.rows;
    for (int index = 0; index < rows.size(); ++index)
        if (rows[index].control == control)
            lesson->chooseControl(index);
    lesson->showPanel(u"places"_s);
    QListView *places = lesson->placeList();
    // Entries are matched by how they end, the Thai words for an event handler and then the
    // function's name, so whatever stands before them in the entry does not matter.
    for (int i = 0; i < entryCount(places); ++i) {
        if (!entryText(places, i).endsWith(u"ตัวจัดการเหตุการณ์ "_s + function))
            continue;
        clickEntry(places, i);
        return;
    }
    // qFail records the failure but does not leave the test: the action returns and the caller
    // goes on to its next check.
    QTest::qFail(qPrintable(u"no handler place "_s + function), __FILE__, __LINE__);
}

// The names are captured by value because the action is made in a _data function and run only
// after that function has returned.
Action handlerChosen(const QString &control, const QString &function)
{
    return [=](Form *, LessonWindow *lesson) { chooseHandler(lesson, control, function); };
}

// Fills the boxes in the order given, then clicks the button; a null button leaves it at the
// typing, which is how a task is stopped one step short. The list is copied into the action but
// its names stay bare pointers, so they have to be string literals or live as long.
Action typedAndClicked(const QList<std::pair<const char *, QString>> &typed, const char *button)
{
    return [=](Form *sample, LessonWindow *) {
        for (const auto &[box, text] : typed)
            typeInto(sample, box, text);
        if (button)
            clickButton(sample, button);
    };
}

// Clicks in the order listed, and a name may stand twice: {"Check1", "Check1"} turns the box on
// and off again for form4's second exercise.
Action checkablesClicked(const QList<const char *> &names)
{
    return [=](Form *sample, LessonWindow *) {
        for (const char *name : names)
            clickCheckable(in<QAbstractButton>(sample, name));
    };
}

// The way the row editor of the lesson will set it; for now straight on
// the running control, and the lesson asked to look again as it will be
// after each edit of a row.
// A field of the control's row changed in the lesson's panel, as the
// learner tries a change: the control chosen, the panel's form shown, and
// the field's text replaced and taken with Enter.
Action fieldEdited(const char *control, const QString &field, const QString &text)
{
    return [=](Form *, LessonWindow *lesson) {
        const QList<TableRow> &rows = lesson->source().reading.rows;
        // The row is looked up by its control's name, and its place in the table is what
        // chooseControl takes.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].control == QLatin1String(control))
                lesson->chooseControl(int(i));
        lesson->showPanel(u"row"_s);
        QPushButton *edit = lesson->rowPanel()->editButton();
        // The button is a toggle, so it is clicked only when it is up; a second click would leave
        // editing again.
        if (!edit->isChecked())
            QTest::mouseClick(edit, Qt::LeftButton);
        // In a lambda this check returns from the action alone, so the test function itself
        // carries on after a failure.
        QVERIFY(lesson->rowPanel()->editor());
        // Fields are told apart by their accessible names, which are the Thai labels the data rows
        // pass. Editors that are not line edits are passed over, so such a field ends in the
        // failure below even if its name matches.
        for (QWidget *editor : lesson->rowPanel()->editor()->editors())
            if (auto *line = qobject_cast<QLineEdit *>(editor);
                line && line->accessibleName() == field) {
                retype(line, text);
                // Enter is what takes the new text; typing it alone would leave the edit
                // unfinished.
                QTest::keyClick(line, Qt::Key_Return);
                return;
            }
        QFAIL(qPrintable(u"no field "_s + field));
    };
}

// Rows count from 0: the Friday case clicks row 4 and its near miss row 3. The click is sent to
// the viewport because visualItemRect gives its rectangle in the viewport's coordinates.
Action dayClicked(int row)
{
    return [=](Form *sample, LessonWindow *) {
        auto *list = in<QListWidget>(sample, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
}

// Runs the two actions one after the other on the same windows, so the second starts from what the
// first left, such as a table of 7 built and then cleared.
Action both(const Action &first, const Action &second)
{
    return [=](Form *sample, LessonWindow *lesson) {
        first(sample, lesson);
        second(sample, lesson);
    };
}

// As a near miss it shows that the exercise does not start out ticked.
const Action Nothing = [](Form *, LessonWindow *) {};

// What the window last had read out is taken from its announcer's accessible name. Only a direct
// child counts, so an announcer deeper in the window is not mistaken for it; without one the
// result is empty.
QString announced(QWidget *window)
{
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer->accessibleName() : QString();
}

} // namespace

// Lets an action be a column of test data, stored by the _data functions and taken out with
// QFETCH. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Action)

class TestLessonExercises : public LessonSuite
{
    Q_OBJECT

private slots:
    // Qt Test calls a _data function before the test of the same name and runs that test once for
    // each row it adds.
    void doingTheTaskTicksIt_data();
    void doingTheTaskTicksIt();
    void restartClearsAndReopeningKeeps();
    void taskDoneAsTheLessonClosesIsKept();
    void learnerCannotTickByHand();
    void sampleNeverTicksACodeExercise_data();
    void sampleNeverTicksACodeExercise();
    void learnersBuildTicks();
};

// Each row names a form, an exercise by its place in the list counted from 0, an action that must
// leave it unticked and one that must tick it. The near miss should differ from the task in as
// little as possible, since it is what shows the exercise's condition to be strict enough.
void TestLessonExercises::doingTheTaskTicksIt_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Action>("near");
    QTest::addColumn<Action>("doing");

    // Both actions type the same names; only the click that runs the handler tells them apart.
    QTest::newRow("form1 names typed, the button clicked")
        << u"form1"_s << 0 << typedAndClicked({{"Text1", u"สมชาย"_s}, {"Text2", u"ใจดี"_s}}, nullptr)
        << typedAndClicked({{"Text1", u"สมชาย"_s}, {"Text2", u"ใจดี"_s}}, "Command1");
    QTest::newRow("form1 handler")
        << u"form1"_s << 1 << Nothing << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s);
    // The near miss writes the finished greeting into Label2's row by hand, so the right text on
    // the label must not count unless a handler's run put it there.
    QTest::newRow("form2 greeting")
        << u"form2"_s << 0 << fieldEdited("Label2", u"ข้อความ"_s, u"สวัสดีครับ คุณสมชาย"_s)
        << typedAndClicked({{"Text1", u"สมชาย"_s}}, "Command1");
    // The same for an empty label: emptied through its row it does not count, emptied by Command2
    // it does.
    QTest::newRow("form2 cleared")
        << u"form2"_s << 1 << fieldEdited("Label2", u"ข้อความ"_s, QString())
        << typedAndClicked({}, "Command2");
    QTest::newRow("form2 handler")
        << u"form2"_s << 2 << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s)
        << handlerChosen(u"Command2"_s, u"on_Command2_clicked"_s);
    QTest::newRow("form3 bold") << u"form3"_s << 0 << checkablesClicked({"Option2", "Check1"})
                                << checkablesClicked({"Option1"});
    QTest::newRow("form3 italic") << u"form3"_s << 1 << checkablesClicked({"Option1", "Check2"})
                                  << checkablesClicked({"Option2"});
    QTest::newRow("form3 handler")
        << u"form3"_s << 2 << handlerChosen(u"Option2"_s, u"on_Option2_clicked"_s)
        << handlerChosen(u"Option1"_s, u"on_Option1_clicked"_s);
    QTest::newRow("form4 bold and italic") << u"form4"_s << 0 << checkablesClicked({"Check1"})
                                           << checkablesClicked({"Check1", "Check2"});
    QTest::newRow("form4 bold, then not") << u"form4"_s << 1 << checkablesClicked({"Check1"})
                                          << checkablesClicked({"Check1", "Check1"});
    QTest::newRow("form4 handler")
        << u"form4"_s << 2 << handlerChosen(u"Check1"_s, u"on_Check1_clicked"_s)
        << handlerChosen(u"Check2"_s, u"on_Check2_clicked"_s);
    QTest::newRow("form5 Friday") << u"form5"_s << 0 << dayClicked(3) << dayClicked(4);
    QTest::newRow("form5 March") << u"form5"_s << 1 << Action([](Form *sample, LessonWindow *) {
        // Typed, not chosen: no activated.
        auto *combo = in<QComboBox>(sample, "Combo1");
        // The near miss ends with the same month in the box as the task does, so only the way it
        // got there can tell them apart. The old text is selected first so that the typed month
        // replaces it.
        combo->setFocus();
        combo->lineEdit()->selectAll();
        commitText(combo->lineEdit(), u"มีนาคม"_s);
        QTest::keyClick(combo, Qt::Key_Return);
    }) << Action([](Form *sample, LessonWindow *) {
        auto *combo = in<QComboBox>(sample, "Combo1");
        combo->setFocus();
        // Steps down until March is current, but at most four times, so a list without that month
        // ends in a failed check and not in an endless loop.
        for (int i = 0; i < 4 && combo->currentText() != u"มีนาคม"; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    });
    QTest::newRow("form5 handler")
        << u"form5"_s << 2 << handlerChosen(u"List1"_s, u"on_List1_itemSelectionChanged"_s)
        << handlerChosen(u"Combo1"_s, u"on_Combo1_activated"_s);
    // The near miss is one millisecond short of the interval the task wants, so a nearly right
    // value must not pass.
    QTest::newRow("form6 a second")
        << u"form6"_s << 0 << fieldEdited("Timer1", u"ช่วงเวลา (มิลลิวินาที)"_s, u"999"_s)
        << fieldEdited("Timer1", u"ช่วงเวลา (มิลลิวินาที)"_s, u"1000"_s);
    QTest::newRow("form6 the first signal")
        << u"form6"_s << 1 << Nothing << Action([](Form *sample, LessonWindow *) {
               // Nothing is clicked here: the action waits until Label2 shows a text, which the
               // running timer brings about.
               QTRY_VERIFY(!in<QLabel>(sample, "Label2")->text().isEmpty());
           });
    QTest::newRow("form6 handler")
        << u"form6"_s << 2 << Nothing << handlerChosen(u"Timer1"_s, u"on_Timer1_timeout"_s);
    // This row and the next mirror each other: clicking the button is the task in one and the near
    // miss in the other, so running a handler must not count as finding it in the code, nor the
    // other way round.
    QTest::newRow("form7 the box")
        << u"form7"_s << 0 << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s)
        << typedAndClicked({}, "Command1");
    QTest::newRow("form7 handler") << u"form7"_s << 1 << typedAndClicked({}, "Command1")
                                   << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s);
    // The near miss has both a run and the right text, but not the one from the other: 85 is
    // scored by the button and "Grade = C" is then written into the label's row by hand. A score
    // of 65 makes the handler itself write it.
    QTest::newRow("form8 Grade = C") << u"form8"_s << 0
                                     << both(typedAndClicked({{"Text1", u"85"_s}}, "Command1"),
                                             fieldEdited("Label3", u"ข้อความ"_s, u"Grade = C"_s))
                                     << typedAndClicked({{"Text1", u"65"_s}}, "Command1");
    QTest::newRow("form8 a letter filtered") << u"form8"_s << 1 << typedAndClicked({}, "Command1")
                                             << typedAndClicked({{"Text1", u"a"_s}}, nullptr);
    // This handler is listed under Text1 though its name lacks the on_ form of the others, so a
    // handler has to be found by its place and not by a pattern in its name.
    QTest::newRow("form8 key filter")
        << u"form8"_s << 2 << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s)
        << handlerChosen(u"Text1"_s, u"keepScoreCharacters"_s);
    QTest::newRow("form9 the clearing button's handler")
        << u"form9"_s << 0 << handlerChosen(u"Command2"_s, u"on_Command2_clicked"_s)
        << handlerChosen(u"Command5"_s, u"on_Command5_clicked"_s);
    // The numbers are the same in both actions, 12 and 5, and only the button differs, so filling
    // the boxes and running some handler is not enough.
    QTest::newRow("form9 divided")
        << u"form9"_s << 1 << typedAndClicked({{"Text1", u"12"_s}, {"Text2", u"5"_s}}, "Command1")
        << typedAndClicked({{"Text1", u"12"_s}, {"Text2", u"5"_s}}, "Command4");
    QTest::newRow("form9 subtracted")
        << u"form9"_s << 2 << typedAndClicked({{"Text1", u"3"_s}, {"Text2", u"4"_s}}, "Command1")
        << typedAndClicked({{"Text1", u"12"_s}, {"Text2", u"5"_s}}, "Command2");
    QTest::newRow("form10 table of 7")
        << u"form10"_s << 0 << typedAndClicked({{"Text1", u"6"_s}}, "Command2")
        << typedAndClicked({{"Text1", u"7"_s}}, "Command2");
    // The near miss stops with the table still shown; the task builds it and then clears it.
    QTest::newRow("form10 cleared")
        << u"form10"_s << 1 << typedAndClicked({{"Text1", u"7"_s}}, "Command2")
        << both(typedAndClicked({{"Text1", u"7"_s}}, "Command2"), typedAndClicked({}, "Command1"));
    QTest::newRow("form10 handler")
        << u"form10"_s << 2 << handlerChosen(u"Command1"_s, u"on_Command1_clicked"_s)
        << handlerChosen(u"Command2"_s, u"on_Command2_clicked"_s);
    QTest::newRow("Form11 tax of 200")
        << u"Form11"_s << 0
        << typedAndClicked({{"Text1", u"pen"_s}, {"Text2", u"100"_s}}, "Command1")
        << typedAndClicked({{"Text1", u"pen"_s}, {"Text2", u"200"_s}}, "Command1");
    // The near miss leaves both boxes empty, the task only the price, so the exercise must tell a
    // missing price from a form not filled in at all.
    QTest::newRow("Form11 no price") << u"Form11"_s << 1 << typedAndClicked({}, "Command1")
                                     << typedAndClicked({{"Text1", u"pen"_s}}, "Command1");
    QTest::newRow("Form11 handler")
        << u"Form11"_s << 2 << handlerChosen(u"Command2"_s, u"on_Command2_clicked"_s)
        << handlerChosen(u"Command3"_s, u"on_Command3_clicked"_s);
}

void TestLessonExercises::doingTheTaskTicksIt()
{
    QFETCH(QString, form);
    QFETCH(int, exercise);
    QFETCH(Action, near);
    QFETCH(Action, doing);

    Form *sample = fixture.openSample(form);
    LessonWindow *lesson = fixture.openLesson(form);
    QVERIFY(lesson);
    QListView *list = lesson->exerciseList()->list();
    // Without this, an exercise number past the end of the list could pass the unticked check
    // below for want of an entry.
    QVERIFY(exercise < entryCount(list));
    near(sample, lesson);
    // What the near miss ran, taken in now rather than a moment later.
    lesson->lesson()->trace()->flush();
    QCOMPARE(checkState(list, exercise), Qt::Unchecked);

    // Afresh, so that nothing the near miss did counts.
    fixture.close();
    // The sample, the lesson and the list are all fetched again, as the pointers from before the
    // close belong to windows that are gone.
    sample = fixture.openSample(form);
    lesson = fixture.openLesson(form);
    QVERIFY(lesson);
    list = lesson->exerciseList()->list();
    doing(sample, lesson);
    // Waits, because a handler's run reaches the list through the trace, which takes it in a
    // moment later.
    QTRY_COMPARE(checkState(list, exercise), Qt::Checked);
    // Said at once, or with the line of the run that did it.
    QTRY_VERIFY2(announced(lesson).endsWith(u"ทำแบบฝึกหัดแล้ว: "_s + entryText(list, exercise)),
                 qPrintable(announced(lesson)));
}

void TestLessonExercises::restartClearsAndReopeningKeeps()
{
    Form *sample = fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    typedAndClicked({{"Text1", u"65"_s}}, "Command1")(sample, lesson);
    QListView *list = lesson->exerciseList()->list();
    QTRY_COMPARE(checkState(list, 0), Qt::Checked);
    QCOMPARE(checkState(list, 1), Qt::Unchecked);

    // Closed and opened again: the tick is kept, the sample left open.
    lesson->close();
    // The lesson goes through the event loop when it closes; waiting until it can no longer be
    // found makes sure the next one opened is a new window.
    QTRY_VERIFY(!lessonWindow(u"form8"_s));
    lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    list = lesson->exerciseList()->list();
    // Compared without waiting: the tick has to be there as the lesson opens, not arrive with a
    // later run.
    QCOMPARE(checkState(list, 0), Qt::Checked);
    QCOMPARE(checkState(list, 1), Qt::Unchecked);

    click(lesson->exerciseList()->restartButton());
    QCOMPARE(checkState(list, 0), Qt::Unchecked);
    lesson->close();
    QTRY_VERIFY(!lessonWindow(u"form8"_s));
    QVERIFY(fixture.openLesson(u"form8"_s));
    // Restarting must clear what is kept as well as what is shown, or the tick would come back
    // with the new window.
    QCOMPARE(checkState(fixture.lesson()->exerciseList()->list(), 0), Qt::Unchecked);
}

// The run's tick counts though the lesson closes before it is shown.
void TestLessonExercises::taskDoneAsTheLessonClosesIsKept()
{
    Form *sample = fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    typedAndClicked({{"Text1", u"65"_s}}, "Command1")(sample, lesson);
    // The ground of this test: the run has happened but is not yet in the trace. Anything that let
    // the event loop run between the click and the delete could bring it in early, and the test
    // would then show nothing about closing.
    QCOMPARE(lesson->lesson()->trace()->rowCount(), 0);
    // Deleted outright and not closed, so the pending run can be taken in only by the lesson's own
    // destruction.
    delete lesson;
    QVERIFY(fixture.openLesson(u"form8"_s));
    QCOMPARE(checkState(fixture.lesson()->exerciseList()->list(), 0), Qt::Checked);
}

// The list is named for screen readers, its items say whether they are
// done, and neither a click on an item nor Space ticks one.
void TestLessonExercises::learnerCannotTickByHand()
{
    Form *sample = fixture.openSample(u"form9"_s);
    LessonWindow *lesson = fixture.openLesson(u"form9"_s);
    QVERIFY(lesson);
    QListView *list = lesson->exerciseList()->list();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(accessible->text(QAccessible::Name), u"แบบฝึกหัด");
    QCOMPARE(entryCount(list), 4);

    const QModelIndex first = list->model()->index(0, 0);
    // The item must not be offered as checkable by the user at all; the key and the click that
    // follow try the same thing from outside.
    QVERIFY(!(first.flags() & Qt::ItemIsUserCheckable));
    list->setFocus();
    // Space acts on the current entry, so the first one is made current before the key is sent.
    list->setCurrentIndex(first);
    QTest::keyClick(list, Qt::Key_Space);
    const QRect where = list->visualRect(first);
    // The click lands 8 pixels in from the entry's top left corner, about where a check box is
    // drawn, since a click on the text would not try to toggle it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where.topLeft() + QPoint(8, 8));
    QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    QAccessibleInterface *item = accessible->child(0);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), first.data().toString());
    QVERIFY(!item->state().checked);
    // Shows the accessible state change by the proper way: choosing the handler ticks the exercise
    // at once, with no run to wait for.
    handlerChosen(u"Command5"_s, u"on_Command5_clicked"_s)(sample, lesson);
    QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The item is asked for again, so that its state is read from what the list gives now and not
    // from an interface obtained before the tick.
    item = accessible->child(0);
    QVERIFY(item->state().checked);
}

// Each row has one action that meets two exercises' conditions: the ordinary one, which must be
// ticked, and the code one, which must not. In form9, 12 less 5 does so for exercises 2 and 3.
void TestLessonExercises::sampleNeverTicksACodeExercise_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("ordinary");
    QTest::addColumn<int>("inCode");
    QTest::addColumn<Action>("doing");

    // What each code exercise asks for, reached in the sample some other way.
    QTest::newRow("form4 bold and italic by two clicks")
        << u"form4"_s << 0 << 3 << checkablesClicked({"Check1", "Check2"});
    QTest::newRow("form9 twelve less five")
        << u"form9"_s << 2 << 3
        << typedAndClicked({{"Text1", u"12"_s}, {"Text2", u"5"_s}}, "Command2");
}

// The sample's runs that meet a code exercise's conditions tick the
// ordinary exercise they meet, never the code exercise: only a check of
// the learner's build does.
void TestLessonExercises::sampleNeverTicksACodeExercise()
{
    QFETCH(QString, form);
    QFETCH(int, ordinary);
    QFETCH(int, inCode);
    QFETCH(Action, doing);

    Form *sample = fixture.openSample(form);
    LessonWindow *lesson = fixture.openLesson(form);
    QVERIFY(lesson);
    QListView *list = lesson->exerciseList()->list();
    // Makes sure the row points at a code exercise; an ordinary one there would make the last
    // check mean something else.
    QVERIFY(lesson->source().exercises.at(inCode).needsCode);
    doing(sample, lesson);
    // The ordinary tick comes first as proof that the run was taken in. Only then does an unticked
    // code exercise mean that it was refused and not merely that the run was still on its way.
    QTRY_COMPARE(checkState(list, ordinary), Qt::Checked);
    lesson->lesson()->trace()->flush();
    QCOMPARE(checkState(list, inCode), Qt::Unchecked);
}

// The learner's program's runs tick the ordinary exercises with the values
// it reports standing for the running controls; a code exercise is ticked
// by the check that passed it, and not by one that failed it.
void TestLessonExercises::learnersBuildTicks()
{
    fixture.openSample(u"form6"_s);
    LessonWindow *lesson = fixture.openLesson(u"form6"_s);
    QVERIFY(lesson);
    ExerciseTracker *tracker = lesson->lesson()->exercises();
    QListView *list = lesson->exerciseList()->list();
    // The results of a check name their exercise by its task's text, so the text is taken from the
    // lesson and not written out here.
    const QString inCode = lesson->source().exercises.at(3).task;

    // The run is put together by hand and given straight to the tracker, so nothing is compiled or
    // started in this test.
    HandlerRun run{u"form6"_s, u"Timer1"_s, u"timeout"_s};
    run.changes << ControlChange{u"Label2"_s, u"text"_s, u"10:00:00"_s};
    // The run changes Label2, which is enough for exercise 1. Exercise 0 looks at the interval
    // reported beside the run, and 700 does not meet it.
    tracker->noteLearnerRun(run, {{u"Timer1"_s, {{u"interval"_s, u"700"_s}}}});
    QCOMPARE(checkState(list, 1), Qt::Checked);
    QCOMPARE(checkState(list, 0), Qt::Unchecked);
    // The same run again with only the reported interval changed to 1000, so the tick can come
    // from that value alone. The code exercise stays unticked even so.
    tracker->noteLearnerRun(run, {{u"Timer1"_s, {{u"interval"_s, u"1000"_s}}}});
    QCOMPARE(checkState(list, 0), Qt::Checked);
    QCOMPARE(checkState(list, 3), Qt::Unchecked);

    // A check that failed, with its reason, must leave the exercise as it was; the same task
    // passed, with no reason to give, ticks it.
    tracker->noteCodeChecked({{inCode, false, u"Timer1 interval เป็น \"700\" ไม่ใช่ \"1000\""_s}});
    QCOMPARE(checkState(list, 3), Qt::Unchecked);
    tracker->noteCodeChecked({{inCode, true, {}}});
    QCOMPARE(checkState(list, 3), Qt::Checked);
    QTRY_COMPARE(announced(lesson), u"ทำแบบฝึกหัดแล้ว: "_s + inCode);
}

// The tests open real windows and send them keys and clicks, so they need the full application
// object that this macro makes.
QTEST_MAIN(TestLessonExercises)
#include "tst_lessonexercises.moc"
