#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A lesson's exercises, written in its opening comment after the things to
// try, under a line of its own that says "แบบฝึกหัด", one list item each:
//
//   // แบบฝึกหัด
//   // - พิมพ์คะแนนที่ได้ Grade = C (ตรวจ: ทำงานแล้ว Label3 text = "Grade = C")
//   // - ทำให้ป้ายเป็นตัวหนาและตัวเอียงพร้อมกัน
//   //   (ตรวจ: Check1 checked = true และ Check2 checked = true)
//
// An item is the task the learner reads, then its check in brackets after
// "ตรวจ:", at the item's end; an item may go on over several lines, as the
// things to try do. A check is one condition or several joined by " และ ",
// all of which must hold at once:
//
//   ทำงานแล้ว CONTROL PROPERTY = VALUE
//       a handler of the sample, when it ran, left the control's property at
//       the value; PROPERTY is text, font.bold, font.italic or
//       font.pointSize, as the dispatch point reports a change. Nothing but
//       a handler's run meets it: a caption set any other way does not.
//   CONTROL PROPERTY = VALUE
//       the running control's property (its Qt name: checked, interval,
//       text; font.bold and the like read from its font) has the value now.
//   เรียกแล้ว FUNCTION
//   เรียกแล้ว FUNCTION VALUE
//       a handler called the platform's function (ShowMessageBox,
//       FocusControl, OpenForm, CloseForm), with that argument if one is
//       given: the message's text, the control's or the form's name.
//   เลือก FUNCTION
//       the learner chose the handler of that name in the lesson.
//
// In place of "=", "มี" asks only that the value be part of the property's
// (a line of a box of many), "ขึ้นต้น" that the property's begin with it;
// the call's argument may be matched the same ways
// (เรียกแล้ว ShowMessageBox ขึ้นต้น "สวัสดี"). VALUE is a word (true, false,
// 1000) or a text in double quotes, blanks kept; a quote cannot be inside
// it. Values compare as text, as a property's toString() gives it. Two
// properties are read from a control's text: จำนวนบรรทัด, how many lines it
// has (a last line break ends a line, it starts none), and บรรทัดสุดท้าย,
// the last of them.
//
// An exercise the learner does by changing the sample's code opens its
// check with "แก้โค้ด": the learner's build is started, driven by the steps
// given, each followed by "แล้ว", and then held to the conditions:
//
//   // - ให้ตารางไปถึง x 24 (แก้โค้ด ตรวจ: พิมพ์ Text1 "7" แล้ว
//   //   คลิก Command2 แล้ว Text2 จำนวนบรรทัด = 24)
//
//   พิมพ์ CONTROL "TEXT"   types the text into the control
//   คลิก CONTROL           clicks it
//   รอ TIMER N             waits for N timeouts of the timer
//
// Only the learner's build meets such a check, never the sample's run; a
// handler chosen in the lesson (เลือก) is no part of one.

enum class ConditionKind
{
    LeftByHandler, // ทำงานแล้ว
    Live,
    Called, // เรียกแล้ว
    Chosen, // เลือก
};

enum class ValueMatch
{
    Equal,    // =
    Contains, // มี
    Prefix,   // ขึ้นต้น
    Any,      // a call with whatever argument
};

struct ExerciseCondition
{
    ConditionKind kind = ConditionKind::Live;
    QString control;  // empty for Called and Chosen
    QString property; // the platform's function for Called; empty for Chosen
    QString value;    // the argument for Called, the handler's name for Chosen
    ValueMatch match = ValueMatch::Equal;

    friend bool operator==(const ExerciseCondition &, const ExerciseCondition &) = default;
};

// A step of a code exercise, done in the learner's running program.
struct ExerciseAction
{
    enum class Kind
    {
        Type,  // พิมพ์
        Click, // คลิก
        Wait,  // รอ
    };
    Kind kind = Kind::Click;
    QString control;
    QString text;  // what Type types, a character at a time as key events (Thai included)
    int ticks = 0; // Wait: how many timeouts of the timer `control`

    friend bool operator==(const ExerciseAction &, const ExerciseAction &) = default;
};

// The properties read from a control's text rather than from the control.
inline constexpr char16_t LineCountProperty[] = u"จำนวนบรรทัด";
inline constexpr char16_t LastLineProperty[] = u"บรรทัดสุดท้าย";
// The control's property that a condition's is read from: text for those
// two, the property itself for any other.
QString textPropertyOf(const QString &property);

struct Exercise
{
    QString task;
    QList<ExerciseCondition> conditions;
    // What is wrong with the item's check, in English for the tests that
    // read the lessons; empty when it reads. An exercise with a fault is
    // never done.
    QString fault;
    // Checked on the learner's build alone, after its steps.
    bool needsCode = false;
    QList<ExerciseAction> actions;

    friend bool operator==(const Exercise &, const Exercise &) = default;
};

// The line that heads the exercises; the explanation ends before it.
inline constexpr char16_t ExercisesHeading[] = u"แบบฝึกหัด";

// The lines of the comment before the exercises' heading, or all of them.
QStringList explanationLines(const QStringList &lines);
// The exercises under the heading, in their order; none without it.
QList<Exercise> lessonExercises(const QStringList &lines);
// One check as it stands in the brackets after "ตรวจ:"; an exercise of the
// task with its conditions, or with its fault. A code exercise's check
// (after "แก้โค้ด ตรวจ:") starts with its steps.
Exercise readExercise(const QString &task, const QString &check, bool needsCode = false);
