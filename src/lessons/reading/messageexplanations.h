#pragma once

#include <QList>
#include <QString>

// One of the compiler's messages explained in Thai. `message` is GCC's
// English text with the names it carries written as {NAME}: {NAME} stands
// for any text, {NAME:number} for one of C++'s number types, {*} for any text
// not used. Quotes are written ‘ ’, and match the plain ' that GCC writes
// outside a UTF-8 locale too. When `note` is given, one of the message's
// notes must read so as well, and its names are there for `thai` too.
// `thai` names them as {NAME}, the message's line as {line} and the note's
// as {noteline}. A name the compiler writes as "class QString" or "struct S"
// is put in as QString or S. A quoted type's const is left out before the
// match: ‘const QString’ is read as ‘QString’.
struct MessageExplanation
{
    QString message;
    QString note;
    QString thai;
};

// The messages a beginner meets most, the more particular before the more
// general, the first that fits a message explaining it.
const QList<MessageExplanation> &messageExplanations();
