#include "exercises.h"

#include "lessonsource.h"

namespace {

const QString CheckOpening = QStringLiteral("(ตรวจ:");
const QString Joiner = QStringLiteral("และ");
const QString LeftWord = QStringLiteral("ทำงานแล้ว");
const QString ChosenWord = QStringLiteral("เลือก");
const QString CalledWord = QStringLiteral("เรียกแล้ว");
const QString ContainsWord = QStringLiteral("มี");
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
            const qsizetype close = check.indexOf(u'"', at + 1);
            if (close < 0)
                return false;
            words->append({check.mid(at + 1, close - at - 1), true});
            at = close + 1;
        } else {
            qsizetype end = at;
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
    return std::all_of(word.text.begin(), word.text.end(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_' || c == u'.';
    });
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
        if (words.size() < 2 || words.size() > 3 || !PlatformFunctions.contains(words[1].text))
            return QStringLiteral("เรียกแล้ว takes a platform function and its argument");
        if (words.size() == 2)
            *condition = {ConditionKind::Called, {}, words[1].text, {}, ValueMatch::Any};
        else
            *condition = {ConditionKind::Called, {}, words[1].text, words[2].text};
        return {};
    }
    const bool left = !words[0].quoted && words[0].text == LeftWord;
    const QList<Word> rest = words.mid(left ? 1 : 0);
    const bool compares = rest.size() == 4 && !rest[2].quoted &&
                          (rest[2].text == u"=" || rest[2].text == ContainsWord);
    if (!compares || !isName(rest[0]) || !isName(rest[1]))
        return QStringLiteral("a condition is CONTROL PROPERTY = VALUE");
    if (left && !ReportedProperties.contains(rest[1].text))
        return QStringLiteral("no handler's run reports %1").arg(rest[1].text);
    *condition = {left ? ConditionKind::LeftByHandler : ConditionKind::Live, rest[0].text,
                  rest[1].text, rest[3].text,
                  rest[2].text == u"=" ? ValueMatch::Equal : ValueMatch::Contains};
    return {};
}

qsizetype headingLine(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == ExercisesHeading)
            return i;
    return -1;
}

} // namespace

QStringList explanationLines(const QStringList &lines)
{
    const qsizetype heading = headingLine(lines);
    if (heading < 0)
        return lines;
    // Without the blank lines that set the heading apart.
    qsizetype end = heading;
    while (end > 0 && lines[end - 1].trimmed().isEmpty())
        --end;
    return lines.mid(0, end);
}

Exercise readExercise(const QString &task, const QString &check)
{
    Exercise exercise{task, {}, {}};
    if (task.isEmpty())
        exercise.fault = QStringLiteral("no task");
    QList<Word> words;
    if (!splitWords(check, &words)) {
        exercise.fault = QStringLiteral("a quote left open");
        return exercise;
    }
    QList<Word> condition;
    for (qsizetype i = 0; i <= words.size(); ++i) {
        if (i < words.size() && (words[i].quoted || words[i].text != Joiner)) {
            condition << words[i];
            continue;
        }
        ExerciseCondition read;
        const QString fault = readCondition(condition, &read);
        if (!fault.isEmpty()) {
            exercise.fault = fault;
            exercise.conditions.clear();
            return exercise;
        }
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
        const qsizetype open = item.text.lastIndexOf(CheckOpening);
        if (!item.listItem) {
            exercises << Exercise{item.text, {}, QStringLiteral("not a list item")};
        } else if (open < 0 || !item.text.endsWith(u')')) {
            exercises << Exercise{item.text, {}, QStringLiteral("no check")};
        } else {
            const qsizetype from = open + CheckOpening.size();
            exercises << readExercise(item.text.left(open).trimmed(),
                                      item.text.mid(from, item.text.size() - 1 - from).trimmed());
        }
    }
    return exercises;
}
