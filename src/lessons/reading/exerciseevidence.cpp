/*
 * Gathers what handler runs did and says in Thai why an exercise's condition does not hold.
 * noteRun and noteChosen fill three members that last until clear(): the value last left in a
 * control's property, the distinct platform calls, and the chosen handler names. whyNot takes the
 * one that the condition's kind asks for, or the live lookup given with the question, derives a
 * line count or last line where one is wanted, and matches the result as text. An empty reason
 * means the condition holds, and both holds() overloads rest on that.
 */
#include "exerciseevidence.h"

namespace {

// The lines of a text as a box shows them: a last line break ends the last
// line and starts none, and an empty text has none.
QStringList linesOf(const QString &text)
{
    // split() gives at least one piece even for an empty text, so last() below has something to
    // read.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Only one empty piece goes: "a\nb\n" gives 2 lines, while "a\n\n" also gives 2, the second of
    // them empty.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The condition's property from the value of the control's property it is
// read from.
QString derived(const QString &property, const QString &value)
{
    // The count becomes text because conditions compare text: "x\ny" gives "2", which a condition
    // written as 02 does not equal.
    if (property == LineCountProperty)
        return QString::number(linesOf(value).size());
    if (property == LastLineProperty) {
        const QStringList lines = linesOf(value);
        return lines.isEmpty() ? QString() : lines.last();
    }
    return value;
}

bool matches(const QString &value, const ExerciseCondition &condition)
{
    // Each comparison is case-sensitive and on text, so "1.0" does not equal "1".
    switch (condition.match) {
    case ValueMatch::Equal:
        return value == condition.value;
    case ValueMatch::Contains:
        return value.contains(condition.value);
    case ValueMatch::Prefix:
        return value.startsWith(condition.value);
    case ValueMatch::Any:
        return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// What is wanted of a value, in Thai: ไม่ใช่ "x", ไม่มี "x", ไม่ได้ขึ้นต้นด้วย "x".
QString missed(const ExerciseCondition &condition)
{
    // Any does not come here from whyNot, since matches() accepts every value for it; Equal
    // supplies the closing wording.
    switch (condition.match) {
    case ValueMatch::Contains:
        return QStringLiteral("ไม่มี %1").arg(quoted(condition.value));
    case ValueMatch::Prefix:
        return QStringLiteral("ไม่ได้ขึ้นต้นด้วย %1").arg(quoted(condition.value));
    case ValueMatch::Equal:
    case ValueMatch::Any:
        break;
    }
    return QStringLiteral("ไม่ใช่ %1").arg(quoted(condition.value));
}

// "Text2 มี 12 บรรทัด ไม่ใช่ 24", "Label3 text เป็น "x" ไม่ใช่ "y"".
QString seenInstead(const ExerciseCondition &condition, const QString &value)
{
    if (condition.property == LineCountProperty && condition.match == ValueMatch::Equal)
        return QStringLiteral("%1 มี %2 บรรทัด ไม่ใช่ %3")
            .arg(condition.control, value, condition.value);
    const QString what = condition.property == LastLineProperty
                             ? QStringLiteral("บรรทัดสุดท้ายของ %1").arg(condition.control)
                             : condition.control + u' ' + condition.property;
    // Passing all three strings to one arg() fills the places in a single pass, so a "%1" inside
    // the learner's text is left as it is.
    return QStringLiteral("%1 เป็น %2 %3").arg(what, quoted(value), missed(condition));
}

} // namespace

ExerciseEvidence::LiveValues ExerciseEvidence::fromState(const ProgramState &state)
{
    // The lambda holds its own copy of the state: it may outlive the caller's, and does not see
    // later changes to it.
    return [state](const QString &control, const QString &property) -> std::optional<QString> {
        const auto values = state.constFind(control);
        if (values == state.cend() || !values->contains(property))
            return {};
        return values->value(property);
    };
}

// insert() replaces, so if a run changes a text to "A" and then to "B", conditions see only "B".
// Calls instead pile up: once a call has met a condition, later calls do not undo that.
void ExerciseEvidence::noteRun(const HandlerRun &run)
{
    for (const ControlChange &change : run.changes)
        m_left.insert({change.control, change.property}, change.value);
    for (const PlatformCall &call : run.calls)
        if (!m_calls.contains(call))
            m_calls << call;
}

void ExerciseEvidence::noteChosen(const QString &function)
{
    m_chosen.insert(function);
}

void ExerciseEvidence::clear()
{
    m_left.clear();
    m_calls.clear();
    m_chosen.clear();
}

bool ExerciseEvidence::holds(const ExerciseCondition &condition, const LiveValues &live) const
{
    return whyNot(condition, live).isEmpty();
}

bool ExerciseEvidence::holds(const Exercise &exercise, const LiveValues &live) const
{
    // The first two tests are needed because whyNot finds nothing to object to when there are no
    // conditions, which is also how readExercise leaves a check it could not read.
    return exercise.fault.isEmpty() && !exercise.conditions.isEmpty() &&
           whyNot(exercise, live).isEmpty();
}

QString ExerciseEvidence::whyNot(const Exercise &exercise, const LiveValues &live) const
{
    // The first failing condition, in the order written, gives the reason; the later ones are not
    // looked at.
    for (const ExerciseCondition &condition : exercise.conditions) {
        const QString why = whyNot(condition, live);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

QString ExerciseEvidence::whyNot(const ExerciseCondition &condition, const LiveValues &live) const
{
    // Line count and last line are not kept under their own names; they are looked up as text and
    // worked out by derived().
    const QString readFrom = textPropertyOf(condition.property);
    switch (condition.kind) {
    case ConditionKind::LeftByHandler: {
        const auto left = m_left.constFind({condition.control, readFrom});
        if (left == m_left.cend())
            return QStringLiteral("ไม่มีตัวจัดการเหตุการณ์ใดเปลี่ยน %1 %2")
                .arg(condition.control, readFrom);
        const QString value = derived(condition.property, *left);
        return matches(value, condition) ? QString() : seenInstead(condition, value);
    }
    case ConditionKind::Live: {
        // Calling an empty std::function throws, so without a lookup the answer is the same as for
        // an absent control.
        const std::optional<QString> raw = live ? live(condition.control, readFrom) : std::nullopt;
        if (!raw)
            return QStringLiteral("ไม่มีตัวควบคุม %1").arg(condition.control);
        const QString value = derived(condition.property, *raw);
        return matches(value, condition) ? QString() : seenInstead(condition, value);
    }
    // One matching call is enough. The arguments of those that do not match are gathered only for
    // the message, and none gathered means the function was not called.
    case ConditionKind::Called: {
        QStringList arguments;
        for (const PlatformCall &call : m_calls) {
            if (call.function != condition.property)
                continue;
            if (matches(call.argument, condition))
                return {};
            arguments << quoted(call.argument);
        }
        if (arguments.isEmpty())
            return QStringLiteral("ไม่ได้เรียก %1").arg(condition.property);
        return QStringLiteral("เรียก %1 ด้วย %2 ซึ่ง%3")
            .arg(condition.property, arguments.join(u", "), missed(condition));
    }
    case ConditionKind::Chosen:
        return m_chosen.contains(condition.value)
                   ? QString()
                   : QStringLiteral("ยังไม่ได้เลือก %1").arg(condition.value);
    }
    return {};
}

QList<std::pair<QString, QString>> watchedProperties(const QList<Exercise> &exercises)
{
    QList<std::pair<QString, QString>> watched;
    for (const Exercise &exercise : exercises)
        for (const ExerciseCondition &condition : exercise.conditions) {
            // Pairs are compared after mapping to the property read, so conditions on Text2's text
            // and on its line count give the single pair (Text2, text).
            const std::pair<QString, QString> pair{condition.control,
                                                   textPropertyOf(condition.property)};
            if (condition.kind == ConditionKind::Live && !watched.contains(pair))
                watched << pair;
        }
    return watched;
}
