/*
 * Serves a build's compiler messages as a table of three columns. The list is replaced whole
 * through setMessages, and cell texts are composed when a view asks data for them, so no second
 * copy has to be kept in step. The two static composers work without a model: sentence builds on
 * explanation, which joins the message's own explanation and a phrase for each suggested change.
 */
#include "compilermessagemodel.h"

#include <QColor>

namespace {

QString severityName(CompilerMessage::Severity severity)
{
    switch (severity) {
    case CompilerMessage::Severity::Error:
        return QStringLiteral("ข้อผิดพลาด");
    case CompilerMessage::Severity::Warning:
        return QStringLiteral("คำเตือน");
    case CompilerMessage::Severity::Note:
        return QStringLiteral("หมายเหตุ");
    }
    return {};
}

QString place(const CompilerMessage &message)
{
    const QString kind = severityName(message.severity);
    return message.line > 0 ? QStringLiteral("%1 บรรทัด %2").arg(kind).arg(message.line) : kind;
}

// GCC's own suggestion: text put in at a place, or a range taken out or
// written anew.
QString fixItText(const CompilerFixIt &fixIt)
{
    if (fixIt.replacement.isEmpty())
        return QStringLiteral("คอมไพเลอร์แนะนำให้ลบส่วนนี้ในบรรทัด %1").arg(fixIt.line);
    // Both texts go in by one arg call, so that a "%2" inside the compiler's replacement stays as
    // it is; chained calls would fill it with the line number.
    return QStringLiteral("คอมไพเลอร์แนะนำให้ใส่ %1 ในบรรทัด %2")
        .arg(fixIt.replacement.trimmed(), QString::number(fixIt.line));
}

} // namespace

CompilerMessageModel::CompilerMessageModel(QObject *parent) : QAbstractTableModel(parent) {}

void CompilerMessageModel::setMessages(const QList<CompilerMessage> &messages)
{
    // The new list may share no row with the old one, so views are told to drop their indexes
    // rather than follow single rows.
    beginResetModel();
    m_messages = messages;
    endResetModel();
}

int CompilerMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

int CompilerMessageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CompilerMessageModel::explanation(const CompilerMessage &message)
{
    QStringList parts;
    if (!message.explanation.isEmpty())
        parts << message.explanation;
    for (const CompilerFixIt &fixIt : message.fixIts)
        parts << fixItText(fixIt);
    return parts.join(QStringLiteral(" "));
}

QString CompilerMessageModel::sentence(const CompilerMessage &message)
{
    const QString explained = explanation(message);
    // The space after the explanation is an argument of its own, so that a message without one has
    // no double space after the colon.
    return QStringLiteral("%1: %2%3ข้อความของคอมไพเลอร์: %4")
        .arg(place(message), explained, explained.isEmpty() ? QString() : QStringLiteral(" "),
             message.text);
}

QVariant CompilerMessageModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is within the list, which is indexed below without another test.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CompilerMessage &message = m_messages[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case PlaceColumn:
            return place(message);
        case ExplanationColumn:
            return explanation(message);
        case CompilerTextColumn:
            return message.text;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return sentence(message);
    case Qt::ForegroundRole:
        if (index.column() == PlaceColumn && message.severity == CompilerMessage::Severity::Error)
            return QColor(0xB0, 0x00, 0x20);
        return {};
    case LineRole:
        // The bare number, the same from any column, so that a caller need not parse it out of the
        // place text.
        return message.line;
    default:
        return {};
    }
}

QVariant CompilerMessageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case PlaceColumn:
        return QStringLiteral("บรรทัด");
    case ExplanationColumn:
        return QStringLiteral("คำอธิบาย");
    case CompilerTextColumn:
        return QStringLiteral("ข้อความของคอมไพเลอร์");
    }
    return {};
}
