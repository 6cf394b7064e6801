// The exercises a lesson's comment gives under its heading, read as a
// parser reads: small comments in, exercises out, one row each, the
// malformed ones with the fault that stops them; then the eleven lessons,
// whose every check must read and name only what its window has.

#include "exerciseevidence.h"
#include "exercises.h"
#include "lessonsource.h"
#include "testsupport.h"

#include <QTest>

namespace {

using Exercises = QList<Exercise>;

// A condition on what a handler's run left in a property, written with ทำงานแล้ว in a check. The
// match is left to the type's own default.
ExerciseCondition left(const QString &control, const QString &property, const QString &value)
{
    return {ConditionKind::LeftByHandler, control, property, value};
}

// A condition on a value the running program reports, written with no word before the control.
ExerciseCondition live(const QString &control, const QString &property, const QString &value,
                       ValueMatch match = ValueMatch::Equal)
{
    return {ConditionKind::Live, control, property, value, match};
}

ExerciseCondition chosen(const QString &function)
{
    // The function's name goes into the value; control and property stay empty. lessonsChecksRead
    // looks it up in the same place.
    return {ConditionKind::Chosen, {}, {}, function};
}

Exercise task(const QString &text, const QList<ExerciseCondition> &conditions)
{
    // The empty third member is the fault: an exercise that reads well has none.
    return {text, conditions, {}};
}

Exercise faulty(const QString &text, const QString &fault)
{
    // A fault found in the check leaves no conditions behind, so nothing half read can be held
    // against a run.
    return {text, {}, fault};
}

Exercise codeTask(const QString &text, const QList<ExerciseAction> &actions,
                  const QList<ExerciseCondition> &conditions)
{
    // The true marks an exercise done in the code, needsCode, which the words แก้โค้ด before ตรวจ:
    // set.
    return {text, conditions, {}, true, actions};
}

Exercise faultyCode(const QString &text, const QString &fault)
{
    // The mark stays even when the check has a fault, and no steps are expected, not even those
    // read before the fault.
    return {text, {}, fault, true};
}

ExerciseAction typing(const QString &control, const QString &text)
{
    // The text is kept without its quotes, as the learner would type it.
    return {ExerciseAction::Kind::Type, control, text};
}

ExerciseAction click(const QString &control)
{
    return {ExerciseAction::Kind::Click, control};
}

// Comment lines, as the opening comment gives them without their slashes,
// with an explanation above the exercises.
QStringList withHeading(const QStringList &items)
{
    // The lines above the heading hold a list item of their own, "- หนึ่ง", with no check. A
    // reader that took items from there would return one exercise too many, and every row of
    // reading() would fail.
    return QStringList{u"แนวคิด: for"_s, u""_s, u"ลองทำ"_s, u"- หนึ่ง"_s, u""_s, u"แบบฝึกหัด"_s} + items;
}

} // namespace

// Lets the type be a column of a data table. The macro has to stand at global scope, so it comes
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Exercises)
Q_DECLARE_METATYPE(HandlerRun)
Q_DECLARE_METATYPE(ProgramState)

class TestExercises : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void explanationEndsAtTheHeading_data();
    void explanationEndsAtTheHeading();
    void lessonsChecksRead_data();
    void lessonsChecksRead();
    void evidence_data();
    void evidence();
};

// Rows come in two groups: checks that read, with the exercises they give, then checks with a
// mistake, with the fault expected for it. The fault's wording is part of the comparison.
void TestExercises::reading_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<Exercises>("exercises");

    // ทำงานแล้ว in front makes the condition one about a handler's run; the quotes around the
    // value are taken off.
    QTest::newRow("left by a handler")
        << QStringList{u"- พิมพ์คะแนน (ตรวจ: ทำงานแล้ว Label3 text = \"Grade = C\")"_s}
        << Exercises{task(u"พิมพ์คะแนน"_s, {left(u"Label3"_s, u"text"_s, u"Grade = C"_s)})};
    // Without that word the same form is a live condition. A bare value stays text, "1000", and is
    // not turned into a number.
    QTest::newRow("a live property, a bare value")
        << QStringList{u"- ทุก 1 วินาที (ตรวจ: Timer1 interval = 1000)"_s}
        << Exercises{task(u"ทุก 1 วินาที"_s, {live(u"Timer1"_s, u"interval"_s, u"1000"_s)})};
    // มี in place of = asks for the text somewhere in the value. Written out in full, since left()
    // takes no match.
    QTest::newRow("a part of a value")
        << QStringList{u"- แม่ 7 (ตรวจ: ทำงานแล้ว Text2 text มี \"7 x 12\")"_s}
        << Exercises{task(u"แม่ 7"_s, {{ConditionKind::LeftByHandler, u"Text2"_s, u"text"_s,
                                       u"7 x 12"_s, ValueMatch::Contains}})};
    QTest::newRow("a handler chosen")
        << QStringList{u"- หาปุ่ม ลบ (ตรวจ: เลือก on_Command5_clicked)"_s}
        << Exercises{task(u"หาปุ่ม ลบ"_s, {chosen(u"on_Command5_clicked"_s)})};
    // For a call the function's name is kept as the property. Without an argument the match is
    // Any, which tells "called with anything" from "called with an empty text".
    QTest::newRow("a call, with and without its argument")
        << QStringList{u"- เตือน (ตรวจ: เรียกแล้ว FocusControl \"Text2\" และ เรียกแล้ว ShowMessageBox)"_s}
        << Exercises{task(u"เตือน"_s,
                          {{ConditionKind::Called, {}, u"FocusControl"_s, u"Text2"_s},
                           {ConditionKind::Called, {}, u"ShowMessageBox"_s, {}, ValueMatch::Any}})};
    // The check may stand on the item's next, indented line; the two are joined before reading. An
    // empty quoted text is a value like others, not a missing one.
    QTest::newRow("joined, over two lines, an empty text")
        << QStringList{u"- ตัวหนาและตัวเอียง"_s,
                       u"  (ตรวจ: Check1 checked = true และ ทำงานแล้ว Label2 text = \"\")"_s}
        << Exercises{task(u"ตัวหนาและตัวเอียง"_s, {live(u"Check1"_s, u"checked"_s, u"true"_s),
                                                left(u"Label2"_s, u"text"_s, {})})};
    // The joining word splits conditions only outside quotes, so this is one condition and not
    // two.
    QTest::newRow("และ inside a quoted value is the value's")
        << QStringList{u"- ทัก (ตรวจ: Label1 text = \"ก และ ข\")"_s}
        << Exercises{task(u"ทัก"_s, {live(u"Label1"_s, u"text"_s, u"ก และ ข"_s)})};
    QTest::newRow("two items, in order")
        << QStringList{u"- หนึ่ง (ตรวจ: เลือก f)"_s, u"- สอง (ตรวจ: เลือก g)"_s}
        << Exercises{task(u"หนึ่ง"_s, {chosen(u"f"_s)}), task(u"สอง"_s, {chosen(u"g"_s)})};

    QTest::newRow("starting with a value")
        << QStringList{u"- ทัก (ตรวจ: Label2 text ขึ้นต้น \"สวัสดี\")"_s}
        << Exercises{task(u"ทัก"_s, {live(u"Label2"_s, u"text"_s, u"สวัสดี"_s, ValueMatch::Prefix)})};
    QTest::newRow("a call's argument matched in part and at its start")
        << QStringList{u"- ทัก (ตรวจ: เรียกแล้ว ShowMessageBox ขึ้นต้น \"สวัสดี\" และ "
                       u"เรียกแล้ว OpenForm มี \"form\")"_s}
        << Exercises{task(
               u"ทัก"_s,
               {{ConditionKind::Called, {}, u"ShowMessageBox"_s, u"สวัสดี"_s, ValueMatch::Prefix},
                {ConditionKind::Called, {}, u"OpenForm"_s, u"form"_s, ValueMatch::Contains}})};
    // จำนวนบรรทัด and บรรทัดสุดท้าย are worked out from a text, not reported by a control, and are
    // allowed in both kinds of condition. They are kept under their Thai names, and the = of "=>"
    // inside the quotes does not disturb the reading.
    QTest::newRow("the lines of a text, left and live")
        << QStringList{u"- ตาราง (ตรวจ: ทำงานแล้ว Text2 จำนวนบรรทัด = 24 และ "
                       u"Text2 บรรทัดสุดท้าย = \"7 x 24 => 168\")"_s}
        << Exercises{task(u"ตาราง"_s, {left(u"Text2"_s, u"จำนวนบรรทัด"_s, u"24"_s),
                                       live(u"Text2"_s, u"บรรทัดสุดท้าย"_s, u"7 x 24 => 168"_s)})};
    // Pieces parted by แล้ว are steps, and what follows the last one is the condition. The count
    // of 3 belongs to the wait alone; the steps run on over the line break.
    QTest::newRow("a code exercise's steps, in order")
        << QStringList{u"- ถึง x 24 (แก้โค้ด ตรวจ: พิมพ์ Text1 \"7\" แล้ว คลิก Command2"_s,
                       u"  แล้ว รอ Timer1 3 แล้ว Text2 จำนวนบรรทัด = 24)"_s}
        << Exercises{codeTask(u"ถึง x 24"_s,
                              {typing(u"Text1"_s, u"7"_s),
                               click(u"Command2"_s),
                               {ExerciseAction::Kind::Wait, u"Timer1"_s, {}, 3}},
                              {live(u"Text2"_s, u"จำนวนบรรทัด"_s, u"24"_s)})};
    // Two traps for the splitting at แล้ว: the word inside the typed text, and the end of
    // ทำงานแล้ว, which is a longer word. Neither may part the check.
    QTest::newRow("a code exercise without steps, Thai typed, แล้ว in a text")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: Timer1 interval = 500)"_s,
                       u"- ข (แก้โค้ด ตรวจ: พิมพ์ Text1 \"สมชาย แล้ว\" แล้ว ทำงานแล้ว Label1 "
                       u"text = \"x\")"_s}
        << Exercises{codeTask(u"ก"_s, {}, {live(u"Timer1"_s, u"interval"_s, u"500"_s)}),
                     codeTask(u"ข"_s, {typing(u"Text1"_s, u"สมชาย แล้ว"_s)},
                              {left(u"Label1"_s, u"text"_s, u"x"_s)})};
    // The mark for code belongs to its own item and does not carry over to, or from, the one
    // beside it.
    QTest::newRow("a code exercise beside an ordinary one")
        << QStringList{u"- ก (ตรวจ: เลือก f)"_s, u"- ข (แก้โค้ด ตรวจ: คลิก Check1 แล้ว "
                                                u"ทำงานแล้ว Label1 font.bold = true)"_s}
        << Exercises{task(u"ก"_s, {chosen(u"f"_s)}),
                     codeTask(u"ข"_s, {click(u"Check1"_s)},
                              {left(u"Label1"_s, u"font.bold"_s, u"true"_s)})};

    // The task's text is kept with the fault, so that a message can say which exercise it is
    // about.
    QTest::newRow("no check") << QStringList{u"- พิมพ์คะแนน"_s}
                              << Exercises{faulty(u"พิมพ์คะแนน"_s, u"no check"_s)};
    // A check counts only when it closes the item. Here it does not, so the brackets remain part
    // of the text.
    QTest::newRow("a check not at the end")
        << QStringList{u"- ก (ตรวจ: เลือก f) ข"_s}
        << Exercises{faulty(u"ก (ตรวจ: เลือก f) ข"_s, u"no check"_s)};
    QTest::newRow("a paragraph, not an item")
        << QStringList{u"ก (ตรวจ: เลือก f)"_s}
        << Exercises{faulty(u"ก (ตรวจ: เลือก f)"_s, u"not a list item"_s)};
    // The task is still just "ก": it is parted from the check before the check's own text is read.
    QTest::newRow("a quote left open") << QStringList{u"- ก (ตรวจ: Label3 text = \"Grade)"_s}
                                       << Exercises{faulty(u"ก"_s, u"a quote left open"_s)};
    QTest::newRow("no equals sign")
        << QStringList{u"- ก (ตรวจ: Timer1 interval 1000)"_s}
        << Exercises{faulty(u"ก"_s, u"a condition is CONTROL PROPERTY = VALUE"_s)};
    // The sentence has the right shape, but a control's name must be one that code could use, so
    // it gets the same fault as a missing equals sign.
    QTest::newRow("a Thai name for a control")
        << QStringList{u"- ก (ตรวจ: ป้าย text = \"x\")"_s}
        << Exercises{faulty(u"ก"_s, u"a condition is CONTROL PROPERTY = VALUE"_s)};
    // The same property is fine in a live condition, as the row with Check1 above has it; only the
    // runs of handlers do not report it.
    QTest::newRow("a property no run reports")
        << QStringList{u"- ก (ตรวจ: ทำงานแล้ว Check1 checked = true)"_s}
        << Exercises{faulty(u"ก"_s, u"no handler's run reports checked"_s)};
    QTest::newRow("เลือก without its function")
        << QStringList{u"- ก (ตรวจ: เลือก)"_s}
        << Exercises{faulty(u"ก"_s, u"เลือก takes one function's name"_s)};
    // The names of the platform's functions are known to the reader, so a misspelt or foreign one
    // is caught here and not left as a call that nobody could ever make.
    QTest::newRow("a call to what the platform lacks")
        << QStringList{u"- ก (ตรวจ: เรียกแล้ว MsgBox)"_s}
        << Exercises{faulty(u"ก"_s, u"เรียกแล้ว takes a platform function and its argument"_s)};
    QTest::newRow("และ with nothing after it")
        << QStringList{u"- ก (ตรวจ: เลือก f และ)"_s}
        << Exercises{faulty(u"ก"_s, u"an empty condition"_s)};
    // A lone space after the colon counts as an empty condition, not as a missing check.
    QTest::newRow("an empty check")
        << QStringList{u"- ก (ตรวจ: )"_s} << Exercises{faulty(u"ก"_s, u"an empty condition"_s)};
    // An unknown Thai property is a fault of form, unlike checked above, which is a known property
    // in the wrong kind of condition.
    QTest::newRow("a derived property of what no run reports")
        << QStringList{u"- ก (ตรวจ: ทำงานแล้ว Text2 บรรทัดที่สอง = 1)"_s}
        << Exercises{faulty(u"ก"_s, u"a condition is CONTROL PROPERTY = VALUE"_s)};
    // Without แก้โค้ด the step words mean nothing, so the whole is read as one condition and fails
    // as such.
    QTest::newRow("steps in an ordinary check are no steps")
        << QStringList{u"- ก (ตรวจ: คลิก Command2 แล้ว Label1 text = \"x\")"_s}
        << Exercises{faulty(u"ก"_s, u"a condition is CONTROL PROPERTY = VALUE"_s)};
    // กด is not among the step words, and the fault lists those that are.
    QTest::newRow("a step of no kind")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: กด Command2 แล้ว Label1 text = \"x\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"a step is พิมพ์, คลิก or รอ"_s)};
    QTest::newRow("พิมพ์ without its text")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: พิมพ์ Text1 แล้ว Label1 text = \"x\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"พิมพ์ takes a control and a text"_s)};
    // A control is written bare; quotes are for texts.
    QTest::newRow("คลิก a quoted name")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: คลิก \"Command1\" แล้ว Label1 text = \"x\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"คลิก takes one control"_s)};
    // The count must be at least 1, since waiting for no timeout would be a step that does
    // nothing.
    QTest::newRow("รอ no timeout at all")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: รอ Timer1 0 แล้ว Label2 text มี \":\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"รอ takes a timer and how many of its timeouts"_s)};
    QTest::newRow("รอ without its count")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: รอ Timer1 แล้ว Label2 text มี \":\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"รอ takes a timer and how many of its timeouts"_s)};
    // The word parts steps, so one at the very start has an empty step before it; the next row has
    // the opposite, an empty condition after it.
    QTest::newRow("แล้ว with no step before it")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: แล้ว Label1 text = \"x\")"_s}
        << Exercises{faultyCode(u"ก"_s, u"an empty step"_s)};
    QTest::newRow("steps with no condition after them")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: คลิก Command1 แล้ว)"_s}
        << Exercises{faultyCode(u"ก"_s, u"an empty condition"_s)};
    // Well formed, and right in an ordinary check, but refused when the exercise is done in the
    // code.
    QTest::newRow("a handler chosen is no code check")
        << QStringList{u"- ก (แก้โค้ด ตรวจ: คลิก Command1 แล้ว เลือก f)"_s}
        << Exercises{faultyCode(u"ก"_s, u"เลือก is not checked on the learner's build"_s)};
    // ไม่มี, "does not have", ends in มี, "has". Matching only the end of the word would turn the
    // check into its opposite, so it must be refused as a whole.
    QTest::newRow("a call matched by what is no match")
        << QStringList{u"- ก (ตรวจ: เรียกแล้ว ShowMessageBox ไม่มี \"x\")"_s}
        << Exercises{faulty(u"ก"_s, u"เรียกแล้ว takes a platform function and its argument"_s)};
    // Built without faulty() because here the conditions are kept: the check itself reads well,
    // and only the task's text is missing.
    QTest::newRow("no task") << QStringList{u"- (ตรวจ: เลือก f)"_s}
                             << Exercises{{QString(), {chosen(u"f"_s)}, u"no task"_s}};
}

void TestExercises::reading()
{
    QFETCH(QStringList, items);
    QFETCH(Exercises, exercises);
    // Compares the lists whole: texts, conditions, faults, marks, steps and their order.
    QCOMPARE(lessonExercises(withHeading(items)), exercises);
}

void TestExercises::explanationEndsAtTheHeading_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("explanation");
    QTest::addColumn<int>("exercises");

    // With no heading, a list item is explanation like the rest and gives no exercise, not even a
    // faulty one.
    QTest::newRow("no heading") << QStringList{u"ก"_s, u""_s, u"- ข"_s}
                                << QStringList{u"ก"_s, u""_s, u"- ข"_s} << 0;
    // Both empty lines are cut, so the explanation does not end in blank ones.
    QTest::newRow("blank lines before the heading go with it")
        << QStringList{u"ก"_s, u""_s, u""_s, u"แบบฝึกหัด"_s, u"- ข (ตรวจ: เลือก f)"_s}
        << QStringList{u"ก"_s} << 1;
    // Spaces on either side do not matter, but the next row shows that the word must have the line
    // to itself.
    QTest::newRow("the heading indented")
        << QStringList{u"ก"_s, u"  แบบฝึกหัด "_s, u"- ข (ตรวจ: เลือก f)"_s} << QStringList{u"ก"_s}
        << 1;
    QTest::newRow("the word inside a line is no heading")
        << QStringList{u"ก แบบฝึกหัด"_s} << QStringList{u"ก แบบฝึกหัด"_s} << 0;
}

void TestExercises::explanationEndsAtTheHeading()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, explanation);
    QFETCH(int, exercises);
    QCOMPARE(explanationLines(lines), explanation);
    // The paragraphs made from all the lines must equal those made from the explanation only, so
    // lessonParagraphs has to leave out the exercises by itself.
    QCOMPARE(lessonParagraphs(lines), lessonParagraphs(explanation));
    QCOMPARE(lessonExercises(lines).size(), exercises);
}

void TestExercises::lessonsChecksRead_data()
{
    QTest::addColumn<QString>("form");
    // One row for each sample's form, so a new sample is checked without a change here.
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

// A typo in a check fails here: every check reads, and names a control of
// the window's table and a function that is one of its handlers; each
// lesson has its ordinary exercises and one or two done in its code.
void TestExercises::lessonsChecksRead()
{
    QFETCH(QString, form);
    const LessonSource lesson = loadLessonSource(form);
    // Fails early if the lesson's source did not load as the form that was asked for.
    QCOMPARE(lesson.form, form);
    // The rest of the list is taken as ordinary, so the two counts add up to all the exercises.
    const auto codeExercises = std::count_if(lesson.exercises.cbegin(), lesson.exercises.cend(),
                                             [](const Exercise &e) { return e.needsCode; });
    const auto ordinary = lesson.exercises.size() - codeExercises;
    QVERIFY2(ordinary >= 2 && ordinary <= 3, qPrintable(u"%1 exercises"_s.arg(ordinary)));
    QVERIFY2(codeExercises >= 1 && codeExercises <= 2,
             qPrintable(u"%1 code exercises"_s.arg(codeExercises)));
    // The names an exercise may use, taken from the table read out of the lesson itself.
    QStringList controls;
    for (const TableRow &row : lesson.reading.rows)
        controls << row.control;
    QStringList handlers;
    // The lesson's reading has places of other kinds too; only handlers can be what เลือก asks
    // for.
    for (const SourcePlace &place : lesson.reading.places)
        if (place.kind == PlaceKind::Handler)
            handlers << place.function;
    for (const Exercise &exercise : lesson.exercises) {
        // Comes before the other checks of the exercise and prints the task with its fault, which
        // is enough to find the typo.
        QVERIFY2(exercise.fault.isEmpty(), qPrintable(exercise.task + u": "_s + exercise.fault));
        QVERIFY(!exercise.conditions.isEmpty());
        // Steps name controls as conditions do. A timer waited for must be in the table too.
        for (const ExerciseAction &action : exercise.actions)
            QVERIFY2(controls.contains(action.control), qPrintable(action.control));
        // Conditions on calls have no control to look up here; the reader has already refused
        // function names it does not know.
        for (const ExerciseCondition &condition : exercise.conditions) {
            if (condition.kind == ConditionKind::Chosen)
                QVERIFY2(handlers.contains(condition.value), qPrintable(condition.value));
            if (condition.kind == ConditionKind::LeftByHandler ||
                condition.kind == ConditionKind::Live)
                QVERIFY2(controls.contains(condition.control), qPrintable(condition.control));
        }
    }
}

// The check is written as it stands inside the brackets, after ตรวจ:. An empty why means that the
// check must hold; otherwise it is the exact sentence for the learner.
void TestExercises::evidence_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<HandlerRun>("run");
    QTest::addColumn<ProgramState>("state");
    QTest::addColumn<QString>("why");

    // Hides the helper of the same name above: that one makes the condition wanted, this one a run
    // that left the value.
    const auto left = [](const QString &control, const QString &property, const QString &value) {
        HandlerRun run;
        run.changes << ControlChange{control, property, value};
        return run;
    };
    const auto called = [](const QString &function, const QString &argument) {
        HandlerRun run;
        run.calls << PlatformCall{function, argument};
        return run;
    };
    QString table;
    // 24 lines from "7 x 1 => 7" to "7 x 24 => 168", each ended by a line break, the last one too.
    for (int i = 1; i <= 24; ++i)
        table += u"7 x %1 => %2\n"_s.arg(i).arg(7 * i);
    const QString twelve = table.section(u'\n', 0, 11) + u'\n';

    // Splitting at the breaks would give 25 pieces, the last one empty. The count must be 24 and
    // the last line the one with 168.
    QTest::newRow("lines, a last line break starting none")
        << u"ทำงานแล้ว Text2 จำนวนบรรทัด = 24 และ ทำงานแล้ว Text2 บรรทัดสุดท้าย = \"7 x 24 => 168\""_s
        << left(u"Text2"_s, u"text"_s, table) << ProgramState() << QString();
    QTest::newRow("too few lines")
        << u"ทำงานแล้ว Text2 จำนวนบรรทัด = 24"_s << left(u"Text2"_s, u"text"_s, twelve)
        << ProgramState() << u"Text2 มี 12 บรรทัด ไม่ใช่ 24"_s;
    // The twelfth line, 7 * 12 = 84, is quoted back beside the one wanted.
    QTest::newRow("the wrong last line")
        << u"ทำงานแล้ว Text2 บรรทัดสุดท้าย = \"7 x 24 => 168\""_s << left(u"Text2"_s, u"text"_s, twelve)
        << ProgramState() << u"บรรทัดสุดท้ายของ Text2 เป็น \"7 x 12 => 84\" ไม่ใช่ \"7 x 24 => 168\""_s;
    // The count is 0 and not 1, and asking for the last line gives an empty text and no failure.
    QTest::newRow("an empty text has no lines")
        << u"ทำงานแล้ว Text2 จำนวนบรรทัด = 0 และ ทำงานแล้ว Text2 บรรทัดสุดท้าย = \"\""_s
        << left(u"Text2"_s, u"text"_s, {}) << ProgramState() << QString();
    // The carriage return belongs to the line's end, not to its text, and the pair counts as one
    // break.
    QTest::newRow("lines ended by CR LF")
        << u"ทำงานแล้ว Text4 บรรทัดสุดท้าย = \"b\" และ ทำงานแล้ว Text4 จำนวนบรรทัด = 2"_s
        << left(u"Text4"_s, u"text"_s, u"a\r\nb"_s) << ProgramState() << QString();
    // The run did change Label1, but another property, so control and property both have to agree.
    QTest::newRow("nothing left by any handler")
        << u"ทำงานแล้ว Label1 font.bold = true"_s << left(u"Label1"_s, u"font.italic"_s, u"true"_s)
        << ProgramState() << u"ไม่มีตัวจัดการเหตุการณ์ใดเปลี่ยน Label1 font.bold"_s;
    // Values are compared as texts, so 1.3993 is not rounded to fit 1.40.
    QTest::newRow("a value other than the one wanted")
        << u"ทำงานแล้ว Text3 text = \"1.40\""_s << left(u"Text3"_s, u"text"_s, u"1.3993"_s)
        << ProgramState() << u"Text3 text เป็น \"1.3993\" ไม่ใช่ \"1.40\""_s;
    // What follows the beginning is free: the two spaces and the surname in the argument do no
    // harm.
    QTest::newRow("a call's argument at its start")
        << u"เรียกแล้ว ShowMessageBox ขึ้นต้น \"สวัสดี คุณสมชาย\""_s
        << called(u"ShowMessageBox"_s, u"สวัสดี คุณสมชาย  ใจดี"_s) << ProgramState() << QString();
    // The wanted name is in the argument, but the greeting is another. A call that was made with
    // the wrong text is quoted to the learner, while the next row's missing call is only named.
    QTest::newRow("a call's argument not at its start")
        << u"เรียกแล้ว ShowMessageBox ขึ้นต้น \"สวัสดี คุณสมชาย\""_s
        << called(u"ShowMessageBox"_s, u"ยินดีต้อนรับ คุณสมชาย"_s) << ProgramState()
        << u"เรียก ShowMessageBox ด้วย \"ยินดีต้อนรับ คุณสมชาย\" ซึ่งไม่ได้ขึ้นต้นด้วย \"สวัสดี คุณสมชาย\""_s;
    QTest::newRow("no call") << u"เรียกแล้ว ShowMessageBox มี \"บันทึก\""_s
                             << called(u"FocusControl"_s, u"Text1"_s) << ProgramState()
                             << u"ไม่ได้เรียก ShowMessageBox"_s;
    // Nothing ran, yet the check holds: live conditions need the reported values only.
    QTest::newRow("a live value reported")
        << u"Timer1 interval = 1000 และ Combo1 count = 5"_s << HandlerRun()
        << ProgramState{{u"Timer1"_s, {{u"interval"_s, u"1000"_s}}},
                        {u"Combo1"_s, {{u"count"_s, u"5"_s}}}}
        << QString();
    QTest::newRow("a live value other than wanted")
        << u"Timer1 interval = 1000"_s << HandlerRun()
        << ProgramState{{u"Timer1"_s, {{u"interval"_s, u"700"_s}}}}
        << u"Timer1 interval เป็น \"700\" ไม่ใช่ \"1000\""_s;
    // A control absent from the state is told as such, and not as a wrong value.
    QTest::newRow("a live value not reported")
        << u"Timer1 interval = 1000"_s << HandlerRun() << ProgramState() << u"ไม่มีตัวควบคุม Timer1"_s;
    // The first condition holds, from the run, so the sentence must be about the second, from the
    // live values. It also shows both sources used in one check.
    QTest::newRow("the first condition that fails is told")
        << u"ทำงานแล้ว Label4 text = \"7\" และ Text1 text = \"12\""_s
        << left(u"Label4"_s, u"text"_s, u"7"_s) << ProgramState{{u"Text1"_s, {{u"text"_s, u"5"_s}}}}
        << u"Text1 text เป็น \"5\" ไม่ใช่ \"12\""_s;
}

// Each condition held against what the runs left and the values reported,
// and when it does not hold, what the learner is told of it.
void TestExercises::evidence()
{
    QFETCH(QString, check);
    QFETCH(HandlerRun, run);
    QFETCH(ProgramState, state);
    QFETCH(QString, why);
    const Exercise exercise = readExercise(u"ก"_s, check);
    // Guards the rows themselves: a mistyped check stops here and not in a puzzling comparison
    // below.
    QVERIFY2(exercise.fault.isEmpty(), qPrintable(exercise.fault));
    ExerciseEvidence evidence;
    // What handlers did is gathered in the evidence, while live values are passed in with each
    // question and not stored.
    evidence.noteRun(run);
    const ExerciseEvidence::LiveValues live = ExerciseEvidence::fromState(state);
    QCOMPARE(evidence.whyNot(exercise, live), why);
    // The yes or no and the sentence have to agree: a check holds exactly when there is nothing to
    // tell.
    QCOMPARE(evidence.holds(exercise, live), why.isEmpty());
    evidence.clear();
    // After clear() a check that needed the run must fail. Rows with an empty run are let off, as
    // their live values are still passed in. A new row with a run must therefore have at least one
    // condition that depends on it.
    QVERIFY(!evidence.holds(exercise, live) || (run.changes.isEmpty() && run.calls.isEmpty()));
}

QTEST_GUILESS_MAIN(TestExercises)
#include "tst_exercises.moc"
