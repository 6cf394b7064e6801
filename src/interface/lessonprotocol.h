#pragma once

#include "handlerrun.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

// The channel between a lesson and the program built from the learner's
// code, over a local socket: one JSON object a line, its "kind" saying what
// it is. Both ends read and write it through this header alone.
//
// From the lesson:
//   watch {pairs: [[control, property]…]}  first: the values each report carries
//   ping                                   answered by pong
//   type {control, text}                   typed a character at a time
//   click {control}
//   wait {control, ticks}                  until the timer has timed out that often
// From the program:
//   linked                                 its window is open
//   ran {run, state}                       a handler ran
//   done {state}                           an action has ended
//   pong
//   windows                                it opened too many windows and ends
namespace LessonProtocol {

// By control, by property, the value read as controlProperty() reads it.
using State = QHash<QString, QHash<QString, QString>>;
using Watched = QList<std::pair<QString, QString>>;

inline QByteArray line(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

inline QByteArray line(const QString &kind, QJsonObject message = {})
{
    message.insert(QStringLiteral("kind"), kind);
    return line(message);
}

// The messages of every whole line in `buffer`, taken out of it; a line
// that is not a JSON object is skipped.
inline QList<QJsonObject> takeMessages(QByteArray &buffer)
{
    QList<QJsonObject> messages;
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QJsonDocument document = QJsonDocument::fromJson(buffer.left(end));
        buffer.remove(0, end + 1);
        if (document.isObject())
            messages << document.object();
    }
    return messages;
}

inline QJsonArray watchedToJson(const Watched &watched)
{
    QJsonArray pairs;
    for (const auto &[control, property] : watched)
        pairs.append(QJsonArray{control, property});
    return pairs;
}

inline Watched watchedFromJson(const QJsonArray &pairs)
{
    Watched watched;
    for (const QJsonValue &pair : pairs)
        watched.append({pair[0].toString(), pair[1].toString()});
    return watched;
}

inline QJsonObject stateToJson(const State &state)
{
    QJsonObject controls;
    for (auto control = state.cbegin(); control != state.cend(); ++control) {
        QJsonObject properties;
        for (auto property = control->cbegin(); property != control->cend(); ++property)
            properties.insert(property.key(), *property);
        controls.insert(control.key(), properties);
    }
    return controls;
}

inline State stateFromJson(const QJsonObject &controls)
{
    State state;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const QJsonObject properties = control->toObject();
        for (auto property = properties.begin(); property != properties.end(); ++property)
            state[control.key()].insert(property.key(), property->toString());
    }
    return state;
}

inline QJsonObject runToJson(const HandlerRun &run)
{
    QJsonArray calls;
    for (const PlatformCall &call : run.calls)
        calls.append(QJsonArray{call.function, call.argument});
    QJsonArray changes;
    for (const ControlChange &change : run.changes)
        changes.append(QJsonArray{change.control, change.property, change.value});
    return {{QStringLiteral("form"), run.form},
            {QStringLiteral("control"), run.control},
            {QStringLiteral("signal"), run.signal},
            {QStringLiteral("typed"), run.typed.isNull() ? QString() : QString(run.typed)},
            {QStringLiteral("refused"), run.refused},
            {QStringLiteral("calls"), calls},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("failure"), run.failure}};
}

inline HandlerRun runFromJson(const QJsonObject &object)
{
    HandlerRun run;
    run.form = object[u"form"].toString();
    run.control = object[u"control"].toString();
    run.signal = object[u"signal"].toString();
    const QString typed = object[u"typed"].toString();
    run.typed = typed.isEmpty() ? QChar() : typed.front();
    run.refused = object[u"refused"].toBool();
    for (const QJsonValue &call : object[u"calls"].toArray())
        run.calls.append({call[0].toString(), call[1].toString()});
    for (const QJsonValue &change : object[u"changes"].toArray())
        run.changes.append({change[0].toString(), change[1].toString(), change[2].toString()});
    run.failure = object[u"failure"].toString();
    return run;
}

} // namespace LessonProtocol
