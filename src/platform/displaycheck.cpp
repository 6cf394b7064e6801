/*
 * Swaps in a message handler that queues Qt's messages, then restores the earlier handler and
 * replays them through it in order. The two calls share passOn and held, so beginDisplayCheck must
 * come before endDisplayCheck.
 */
#include "displaycheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char NoDisplay[] =
    "thai-samples needs a desktop session to show its windows: start it from a graphical "
    "desktop, or under Xvfb (xvfb-run thai-samples).\n"
    "thai-samples ต้องใช้เดสก์ท็อปในการแสดงหน้าต่าง: เปิดจากเดสก์ท็อป หรือเปิดภายใต้ Xvfb "
    "(xvfb-run thai-samples)\n";

// Owns copies of the context's strings, as the context holds bare pointers that need not outlive
// the handler's call.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler passOn = nullptr;
QList<HeldMessage> held;

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplay, stderr);
        // Leaves at once, without running destructors or exit handlers; messages still held are
        // dropped.
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void beginDisplayCheck()
{
    passOn = qInstallMessageHandler(holdOrFail);
}

void endDisplayCheck()
{
    qInstallMessageHandler(passOn);
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        passOn(message.type, context, message.text);
    }
    held.clear();
}
