/*
 * Turns the lines of a lesson's comment into exercises. lessonExercises finds the heading, takes
 * the paragraphs below it, and cuts each into a task and the check in its brackets. readExercise
 * splits the check into words, then hands the steps to readAction and the conditions to
 * readCondition. Those two return a fault, empty on success, which ends up in the Exercise, so an
 * item that does not read stays in the list with its reason. Nothing is kept between calls.
 */
#include "exercises.h"

#include "lessonsource.h"

#include <optional>

namespace {

// Neither opening contains the other, since the bracket stands directly before a different word in
// each; a search for this one does not hit the code form.
const QString CheckOpening = QStringLiteral("(ตรวจ:");
const QString CodeCheckOpening = QStringLiteral("(แก้โค้ด ตรวจ:");
// The words of the check's grammar count only when unquoted, so a text such as "และ" in quotes can
// be a value without splitting the check.
const QString Joiner = QStringLiteral("และ");
const QString StepJoiner = QStringLiteral("แล้ว");
const QString TypeWord = QStringLiteral("พิมพ์");
const QString ClickWord = QStringLiteral("คลิก");
const QString WaitWord = QStringLiteral("รอ");
const QString LeftWord = QStringLiteral("ทำงานแล้ว");
const QString ChosenWord = QStringLiteral("เลือก");
const QString CalledWord = QStringLiteral("เรียกแล้ว");
const QString ContainsWord = QStringLiteral("มี");
const QString PrefixWord = QStringLiteral("ขึ้นต้น");
// readCondition faults a call condition on a name that is not listed here, so a further platform
// function has to be added before a lesson can check it.
const QStringList PlatformFunctions = {QStringLiteral("ShowMessageBox"),
                                       QStringLiteral("FocusControl"), QStringLiteral("OpenForm"),
                                       QStringLiteral("CloseForm")};
// What the dispatch point reports of a handler's changes.
const QStringList ReportedProperties = {QStringLiteral("text"), QStringLiteral("font.bold"),
                                        QStringLiteral("font.italic"),
                                        QStringLiteral("font.pointSize")};

struct Word
{
    QString text;
    // The quotes themselves are dropped from text, so this is all that tells a quoted value from a
    // grammar word spelled the same.
    bool quoted = false;
};

// The check's words, a quoted text one word with its blanks; false when a
// quote is left open.
bool splitWords(const QString &check, QList<Word> *words)
{
    qsizetype at = 0;
    while (at < check.size()) {
        if (check[at].isSpace()) {
            ++at;
        } else if (check[at] == u'"') {
            // There is no escape: the next quote closes the text. Two quotes side by side give an
            // empty word that is still quoted.
            const qsizetype close = check.indexOf(u'"', at + 1);
            if (close < 0)
                return false;
            words->append({check.mid(at + 1, close - at - 1), true});
            at = close + 1;
        } else {
            qsizetype end = at;
            // A quote ends a bare word even without a blank between, so ab"c d" gives the two
            // words ab and c d.
            while (end < check.size() && !check[end].isSpace() && check[end] != u'"')
                ++end;
            words->append({check.mid(at, end - at), false});
            at = end;
        }
    }
    return true;
}

bool isName(const Word &word)
{
    if (word.quoted || word.text.isEmpty() || word.text[0].isDigit())
        return false;
    // Thai letters are letters to QChar too, so the limit of 128 is what keeps Thai words from
    // passing as names. The dot lets font.bold through.
    return std::all_of(word.text.begin(), word.text.end(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_' || c == u'.';
    });
}

// The two properties read from a control's text have Thai names, which isName turns down, so they
// are accepted by comparison.
bool isProperty(const Word &word)
{
    return isName(word) ||
           (!word.quoted && (word.text == LineCountProperty || word.text == LastLineProperty));
}

// The match a word names, if it names one.
std::optional<ValueMatch> matchOf(const Word &word)
{
    if (word.quoted)
        return {};
    if (word.text == u"=")
        return ValueMatch::Equal;
    if (word.text == ContainsWord)
        return ValueMatch::Contains;
    if (word.text == PrefixWord)
        return ValueMatch::Prefix;
    return {};
}

// One step of a code exercise from its words, or the fault that stops it.
QString readAction(const QList<Word> &words, ExerciseAction *action)
{
    // Reached when the check begins with แล้ว or has two of them in a row.
    if (words.isEmpty())
        return QStringLiteral("an empty step");
    // A quoted first word gives an empty verb, which matches none of the three and falls through
    // to the last fault.
    const QString &verb = words[0].quoted ? QString() : words[0].text;
    if (verb == TypeWord) {
        if (words.size() != 3 || !isName(words[1]))
            return QStringLiteral("พิมพ์ takes a control and a text");
        *action = {ExerciseAction::Kind::Type, words[1].text, words[2].text};
        return {};
    }
    if (verb == ClickWord) {
        if (words.size() != 2 || !isName(words[1]))
            return QStringLiteral("คลิก takes one control");
        *action = {ExerciseAction::Kind::Click, words[1].text};
        return {};
    }
    if (verb == WaitWord) {
        bool number = false;
        // number stays false for a wrong count of words, a quoted number, or one that toInt cannot
        // read, such as 2.5. The test below then stops before it reaches words[1], which may not
        // exist.
        const int ticks = words.size() == 3 && !words[2].quoted ? words[2].text.toInt(&number) : 0;
        if (!number || ticks < 1 || !isName(words[1]))
            return QStringLiteral("รอ takes a timer and how many of its timeouts");
        *action = {ExerciseAction::Kind::Wait, words[1].text, {}, ticks};
        return {};
    }
    return QStringLiteral("a step is พิมพ์, คลิก or รอ");
}

// One condition from its words, or the fault that stops it.
QString readCondition(const QList<Word> &words, ExerciseCondition *condition)
{
    if (words.isEmpty())
        return QStringLiteral("an empty condition");
    if (!words[0].quoted && words[0].text == ChosenWord) {
        if (words.size() != 2 || !isName(words[1]))
            return QStringLiteral("เลือก takes one function's name");
        *condition = {ConditionKind::Chosen, {}, {}, words[1].text};
        return {};
    }
    if (!words[0].quoted && words[0].text == CalledWord) {
        // เรียกแล้ว FUNCTION, เรียกแล้ว FUNCTION VALUE or เรียกแล้ว FUNCTION มี VALUE
        const std::optional<ValueMatch> match =
            words.size() == 4 ? matchOf(words[2]) : std::optional(ValueMatch::Equal);
        // match is Equal for any count but four, so the count has to be tested by itself, and
        // before words[1] is read. With four words the third must name a match.
        if (words.size() < 2 || words.size() > 4 || !match ||
            !PlatformFunctions.contains(words[1].text))
            return QStringLiteral("เรียกแล้ว takes a platform function and its argument");
        // Two words accept whatever argument the call had; three, as in เรียกแล้ว OpenForm Form2,
        // ask for an equal one.
        if (words.size() == 2)
            *condition = {ConditionKind::Called, {}, words[1].text, {}, ValueMatch::Any};
        else
            *condition = {ConditionKind::Called, {}, words[1].text, words.last().text, *match};
        return {};
    }
    // With the leading ทำงานแล้ว taken off, both kinds are read as the same four words: control,
    // property, match, value.
    const bool left = !words[0].quoted && words[0].text == LeftWord;
    const QList<Word> rest = words.mid(left ? 1 : 0);
    const std::optional<ValueMatch> match =
        rest.size() == 4 ? matchOf(rest[2]) : std::optional<ValueMatch>();
    // match is set only when there are exactly four words, so testing it first keeps rest[0] and
    // rest[1] within the list.
    if (!match || !isName(rest[0]) || !isProperty(rest[1]))
        return QStringLiteral("a condition is CONTROL PROPERTY = VALUE");
    // The property is mapped first, so a line count passes as text. A property such as checked is
    // refused after ทำงานแล้ว but is accepted in a live condition.
    if (left && !ReportedProperties.contains(textPropertyOf(rest[1].text)))
        return QStringLiteral("no handler's run reports %1").arg(rest[1].text);
    *condition = {left ? ConditionKind::LeftByHandler : ConditionKind::Live, rest[0].text,
                  rest[1].text, rest[3].text, *match};
    return {};
}

// The first line that equals the heading once trimmed counts; -1 means there is none.
qsizetype headingLine(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == ExercisesHeading)
            return i;
    return -1;
}

} // namespace

QString textPropertyOf(const QString &property)
{
    return property == LineCountProperty || property == LastLineProperty ? QStringLiteral("text")
                                                                         : property;
}

QStringList explanationLines(const QStringList &lines)
{
    const qsizetype heading = headingLine(lines);
    if (heading < 0)
        return lines;
    // Without the blank lines that set the heading apart.
    qsizetype end = heading;
    // The guard on 0 matters when only blank lines come before the heading: the result is then an
    // empty list.
    while (end > 0 && lines[end - 1].trimmed().isEmpty())
        --end;
    return lines.mid(0, end);
}

Exercise readExercise(const QString &task, const QString &check, bool needsCode)
{
    Exercise exercise{task, {}, {}, needsCode};
    // Drops what was read before the fault, so that an exercise never carries half a check, and
    // returns a copy of it.
    const auto fail = [&exercise](const QString &fault) {
        exercise.fault = fault;
        exercise.conditions.clear();
        exercise.actions.clear();
        return exercise;
    };
    // Reading goes on after this fault, so the conditions are still filled in; a later fault
    // replaces this one.
    if (task.isEmpty())
        exercise.fault = QStringLiteral("no task");
    QList<Word> words;
    if (!splitWords(check, &words))
        return fail(QStringLiteral("a quote left open"));
    // A code exercise's steps, each up to its แล้ว; the conditions follow.
    QList<Word> step;
    qsizetype conditionsFrom = 0;
    // Runs only for a code exercise. In any other, แล้ว is an ordinary word and conditionsFrom
    // stays 0.
    for (qsizetype i = 0; needsCode && i < words.size(); ++i) {
        if (words[i].quoted || words[i].text != StepJoiner) {
            step << words[i];
            continue;
        }
        ExerciseAction action;
        const QString fault = readAction(step, &action);
        if (!fault.isEmpty())
            return fail(fault);
        exercise.actions << action;
        step.clear();
        // Words after the last แล้ว are gathered in step but never read as one; the loop below
        // reads them again from here. In พิมพ์ Text1 "7" แล้ว คลิก Command2 แล้ว Text2 จำนวนบรรทัด
        // = 24 this becomes 4, then 7, leaving two actions and one condition of four words.
        conditionsFrom = i + 1;
    }
    QList<Word> condition;
    // The extra pass at words.size() closes the last condition. It also makes an empty check, or
    // one ending in และ, fail as an empty condition, so a check that reads has at least one.
    for (qsizetype i = conditionsFrom; i <= words.size(); ++i) {
        if (i < words.size() && (words[i].quoted || words[i].text != Joiner)) {
            condition << words[i];
            continue;
        }
        ExerciseCondition read;
        const QString fault = readCondition(condition, &read);
        if (!fault.isEmpty())
            return fail(fault);
        if (needsCode && read.kind == ConditionKind::Chosen)
            return fail(QStringLiteral("เลือก is not checked on the learner's build"));
        exercise.conditions << read;
        condition.clear();
    }
    return exercise;
}

QList<Exercise> lessonExercises(const QStringList &lines)
{
    const qsizetype heading = headingLine(lines);
    QList<Exercise> exercises;
    if (heading < 0)
        return exercises;
    for (const LessonParagraph &item : lessonParagraphs(lines.mid(heading + 1))) {
        const qsizetype codeOpen = item.text.lastIndexOf(CodeCheckOpening);
        // The opening nearest the end decides, so the task may itself contain one. With neither
        // present both searches give -1, this is false, and open below is -1.
        const bool needsCode = codeOpen > item.text.lastIndexOf(CheckOpening);
        const QString &opening = needsCode ? CodeCheckOpening : CheckOpening;
        const qsizetype open = needsCode ? codeOpen : item.text.lastIndexOf(CheckOpening);
        if (!item.listItem) {
            exercises << Exercise{item.text, {}, QStringLiteral("not a list item")};
        } else if (open < 0 || !item.text.endsWith(u')')) {
            exercises << Exercise{item.text, {}, QStringLiteral("no check")};
        } else {
            // The last character is the closing bracket and is left out. For "Do (ตรวจ: A b = c)",
            // 18 characters long, open is 3 and from is 9, so 8 characters are taken and trimmed
            // to "A b = c".
            const qsizetype from = open + opening.size();
            exercises << readExercise(item.text.left(open).trimmed(),
                                      item.text.mid(from, item.text.size() - 1 - from).trimmed(),
                                      needsCode);
        }
    }
    return exercises;
}
