/*
 * Turns a failure's cause into a Thai sentence, used both for what() and for message(); only
 * message() adds the detail, on a line of its own.
 */
#include "failure.h"

namespace {

QString sentenceFor(Failure::Cause cause)
{
    switch (cause) {
    case Failure::Cause::DivisionByZero:
        return QStringLiteral("หารด้วยศูนย์ไม่ได้");
    case Failure::Cause::NotANumber:
        return QStringLiteral("ข้อความที่กรอกไม่ใช่ตัวเลข");
    case Failure::Cause::OutOfRange:
        return QStringLiteral("ตัวเลขที่กรอกเกินขอบเขตที่รับได้ (-32768 ถึง 32767)");
    case Failure::Cause::Overflow:
        return QStringLiteral("ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้");
    // Leaves the switch for the general sentence below; without a default, a compiler can warn of
    // a cause not listed.
    case Failure::Cause::Toolkit:
        break;
    }
    return QStringLiteral("หน้าต่างทำงานผิดพลาด");
}

} // namespace

Failure::Failure(Cause cause, const QString &detail)
    : std::runtime_error(sentenceFor(cause).toStdString()), m_cause(cause), m_detail(detail)
{}

QString Failure::message() const
{
    const QString sentence = sentenceFor(m_cause);
    return m_detail.isEmpty() ? sentence : sentence + QLatin1Char('\n') + m_detail;
}
