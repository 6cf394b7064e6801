/*
 * Turns the JSON diagnostics in a build's output into messages with Thai explanations. Each output
 * line is tried as a JSON array; its objects are read recursively, with byte columns converted
 * through the source text where that is given. Explaining waits until the whole output is read,
 * because a note can follow its message as a separate object and some explanations depend on a
 * note. An explanation comes from a table whose patterns are compiled once into regular
 * expressions, and the names they capture are put into the Thai text.
 */
#include "compilermessages.h"

#include "messageexplanations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The columns of one file's lines in UTF-16 units from GCC's byte columns.
class ColumnConverter
{
public:
    // Keeps only a reference, so the sources must outlive the converter.
    explicit ColumnConverter(const CompilerSources &sources) : m_sources(sources) {}

    // The column of the byte at `byteColumn`, 1-based both.
    int column(const QString &file, int line, int byteColumn)
    {
        const QByteArray *text = lineText(file, line);
        if (!text || byteColumn < 1)
            return byteColumn;
        // Take a line "ก"; with its quotes: ก is three bytes but one UTF-16 unit, so the closing
        // quote at byte column 5 has 4 bytes before it, which are 2 units, and its column is 3.
        // Without the text the byte column is returned unchanged.
        return unitsBefore(*text, byteColumn - 1) + 1;
    }

    // The last column of the character whose first byte is at `byteColumn`.
    int lastColumn(const QString &file, int line, int byteColumn)
    {
        const QByteArray *text = lineText(file, line);
        if (!text || byteColumn < 1)
            return byteColumn;
        qsizetype end = byteColumn;
        // Steps over UTF-8 continuation bytes (10xxxxxx) to take in the whole character. For ก at
        // byte column 2, end goes from 2 to 4, and those 4 bytes are 2 units, the column of ก
        // itself. Cutting inside the character would decode to replacement characters instead.
        while (end < text->size() && (uchar(text->at(end)) & 0xC0) == 0x80)
            ++end;
        return unitsBefore(*text, end);
    }

private:
    static int unitsBefore(const QByteArray &text, qsizetype bytes)
    {
        const qsizetype inside = qMin(bytes, text.size());
        // A place past the line's end stays past it: each byte beyond the text counts as one unit.
        return int(QString::fromUtf8(text.left(inside)).size() + (bytes - inside));
    }

    // Null when the file was not given or has no such line. A file is encoded and split at its
    // first lookup and kept, since many messages can name the same one. The pointer leads into
    // that store, so use it before looking up another line.
    const QByteArray *lineText(const QString &file, int line)
    {
        auto lines = m_lines.find(file);
        if (lines == m_lines.end()) {
            const auto source = m_sources.constFind(file);
            if (source == m_sources.cend())
                return nullptr;
            lines = m_lines.insert(file, source->toUtf8().split('\n'));
        }
        if (line < 1 || line > lines->size())
            return nullptr;
        return &(*lines)[line - 1];
    }

    const CompilerSources &m_sources;
    QHash<QString, QList<QByteArray>> m_lines;
};

int byteColumn(const QJsonObject &place)
{
    const QJsonValue bytes = place.value(QLatin1String("byte-column"));
    // A missing place gives 0 here, which the converter passes through as it is.
    return bytes.isUndefined() ? place.value(QLatin1String("column")).toInt() : bytes.toInt();
}

CompilerMessage::Severity severityOf(const QString &kind)
{
    if (kind.startsWith(QLatin1String("warning")))
        return CompilerMessage::Severity::Warning;
    if (kind == QLatin1String("note"))
        return CompilerMessage::Severity::Note;
    // Kinds not recognised above, "fatal error" among them, count as errors.
    return CompilerMessage::Severity::Error;
}

CompilerMessage readMessage(const QJsonObject &object, ColumnConverter &columns)
{
    CompilerMessage message;
    message.severity = severityOf(object.value(QLatin1String("kind")).toString());
    message.text = object.value(QLatin1String("message")).toString();
    message.option = object.value(QLatin1String("option")).toString();

    const QJsonArray locations = object.value(QLatin1String("locations")).toArray();
    if (!locations.isEmpty()) {
        const QJsonObject location = locations.first().toObject();
        const QJsonObject caret = location.value(QLatin1String("caret")).toObject();
        message.file = caret.value(QLatin1String("file")).toString();
        message.line = caret.value(QLatin1String("line")).toInt();
        message.column = columns.column(message.file, message.line, byteColumn(caret));
        // The range starts as the caret alone. An end of it on another line is left out, because
        // one line number serves all three columns.
        message.startColumn = message.endColumn = message.column;
        const QJsonObject start = location.value(QLatin1String("start")).toObject();
        if (start.value(QLatin1String("line")).toInt() == message.line)
            message.startColumn = columns.column(message.file, message.line, byteColumn(start));
        const QJsonObject finish = location.value(QLatin1String("finish")).toObject();
        // The finish names the first byte of the range's last character, so it takes lastColumn();
        // the start and the caret take column().
        if (finish.value(QLatin1String("line")).toInt() == message.line)
            message.endColumn = columns.lastColumn(message.file, message.line, byteColumn(finish));
    }

    for (const QJsonValue &value : object.value(QLatin1String("fixits")).toArray()) {
        const QJsonObject fixIt = value.toObject();
        const QJsonObject start = fixIt.value(QLatin1String("start")).toObject();
        const QJsonObject next = fixIt.value(QLatin1String("next")).toObject();
        const QString file = start.value(QLatin1String("file")).toString();
        const int line = start.value(QLatin1String("line")).toInt();
        // "next" is already the place after the replaced text, so it is converted with column()
        // and endColumn stays exclusive.
        message.fixIts.append({line, columns.column(file, line, byteColumn(start)),
                               columns.column(file, line, byteColumn(next)),
                               fixIt.value(QLatin1String("string")).toString()});
    }

    for (const QJsonValue &child : object.value(QLatin1String("children")).toArray())
        message.notes.append(readMessage(child.toObject(), columns));
    return message;
}

// The messages of one line of the output if it is GCC's array; any other
// line is left alone.
void readArray(const QByteArray &line, ColumnConverter &columns, QList<CompilerMessage> *messages)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    const QJsonArray array = document.array();
    // The whole array is checked before anything is added, so an array of something else, such as
    // [1], adds no messages at all.
    for (const QJsonValue &value : array) {
        if (!value.isObject() || !value.toObject().contains(QLatin1String("kind")))
            return;
    }
    bool first = true;
    for (const QJsonValue &value : array) {
        CompilerMessage message = readMessage(value.toObject(), columns);
        // A note standing beside its message joins the one before it. The first entry never does,
        // since the message before it would belong to another array, or not exist.
        if (message.severity == CompilerMessage::Severity::Note && !first)
            messages->last().notes.append(message);
        else
            messages->append(message);
        first = false;
    }
}

// The regular expression of one of the table's patterns.
QRegularExpression patternExpression(const QString &pattern)
{
    static const QString number = QStringLiteral(
        "(?:(?:unsigned |signed )?(?:char|short(?: int)?|int|long(?: long)?(?: int)?)"
        "|long double|double|float|uint|ushort|ulong|qsizetype|qint64|qlonglong|qulonglong"
        "|(?:std::)?size_t)");
    static const QRegularExpression name(QStringLiteral(R"(\{(\*|\w+)(?::(\w+))?\})"));
    QString expression = QStringLiteral("^");
    qsizetype at = 0;
    auto literal = [&](qsizetype end) {
        for (; at < end; ++at) {
            const QChar c = pattern.at(at);
            // Either curly quote or a plain apostrophe matches, as the compiler's quotes vary with
            // its locale.
            if (c == u'‘' || c == u'’')
                expression += QStringLiteral("[‘’']");
            else
                expression += QRegularExpression::escape(QString(c));
        }
    };
    for (const QRegularExpressionMatch &match : name.globalMatch(pattern)) {
        literal(match.capturedStart());
        if (match.captured(1) == u'*')
            expression += QStringLiteral(".*");
        else
            expression += QStringLiteral("(?<%1>%2)")
                              .arg(match.captured(1), match.captured(2) == QLatin1String("number")
                                                          ? number
                                                          : QStringLiteral(".+?"));
        at = match.capturedEnd();
    }
    literal(pattern.size());
    return QRegularExpression(expression + u'$');
}

struct CompiledExplanation
{
    QRegularExpression message;
    QRegularExpression note;
    // An empty note pattern compiles to ^$, which would ask for an empty note; this flag tells
    // that no note is wanted.
    bool needsNote = false;
    QString thai;
};

const QList<CompiledExplanation> &compiledExplanations()
{
    static const QList<CompiledExplanation> compiled = [] {
        QList<CompiledExplanation> list;
        for (const MessageExplanation &entry : messageExplanations())
            list.append({patternExpression(entry.message), patternExpression(entry.note),
                         !entry.note.isEmpty(), entry.thai});
        return list;
    }();
    return compiled;
}

// The names a match carries, as the Thai puts them in.
void takeNames(const QRegularExpressionMatch &match, QHash<QString, QString> *names)
{
    static const QRegularExpression kind(QStringLiteral("^(?:class|struct|union) "));
    for (const QString &name : match.regularExpression().namedCaptureGroups()) {
        // The list has an empty entry for each group without a name, the whole match included. The
        // type keyword is dropped, so "struct Point" is put in as "Point".
        if (!name.isEmpty())
            names->insert(name, match.captured(name).remove(kind));
    }
}

QString putIn(QString thai, const QHash<QString, QString> &names)
{
    // A placeholder with no captured name stays in the text as written.
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        thai.replace(u'{' + name.key() + u'}', name.value());
    return thai;
}

// A message as the table's patterns read it: a quoted type's const left out,
// which changes nothing of what is wrong ("‘const QString’" as "‘QString’").
QString patternText(const QString &text)
{
    static const QRegularExpression constType(QStringLiteral("(?<=[‘'])const "));
    return text.trimmed().remove(constType);
}

void explainAll(QList<CompilerMessage> *messages)
{
    // Only the top-level messages are explained; their notes keep an empty explanation.
    for (CompilerMessage &message : *messages)
        message.explanation = explainCompilerMessage(message);
}

} // namespace

QList<CompilerMessage> readCompilerMessages(const QByteArray &output)
{
    return readCompilerMessages(output, {});
}

QList<CompilerMessage> readCompilerMessages(const QByteArray &output,
                                            const CompilerSources &sources)
{
    ColumnConverter columns(sources);
    QList<CompilerMessage> messages;
    for (const QByteArray &line : output.split('\n'))
        readArray(line, columns, &messages);
    explainAll(&messages);
    return messages;
}

QString explainCompilerMessage(const CompilerMessage &message)
{
    // The first entry that fits wins, so the table's order matters: an entry that needs a note
    // must come before a general one matching the same text.
    for (const CompiledExplanation &entry : compiledExplanations()) {
        const QRegularExpressionMatch match = entry.message.match(patternText(message.text));
        if (!match.hasMatch())
            continue;
        QHash<QString, QString> names = {{QStringLiteral("line"), QString::number(message.line)}};
        takeNames(match, &names);
        if (entry.needsNote) {
            const auto note = std::find_if(
                message.notes.cbegin(), message.notes.cend(), [&](const CompilerMessage &n) {
                    return entry.note.match(patternText(n.text)).hasMatch();
                });
            // Without its note this entry does not apply, but a later one still may.
            if (note == message.notes.cend())
                continue;
            // Names from the note replace equal ones from the message, because insert()
            // overwrites.
            takeNames(entry.note.match(patternText(note->text)), &names);
            names.insert(QStringLiteral("noteline"), QString::number(note->line));
        }
        return putIn(entry.thai, names);
    }
    return {};
}
