/*
 * Splices a row's edited field texts into its original lines, leaving the rest as written. Line
 * numbers become offsets into the .cpp; one pass from left to right then copies what lies between
 * changed fields and records where each new text lands. The row's spans pair with writtenFields()
 * by index.
 */
#include "rowsource.h"

#include "rowfields.h"
#include "rowwriting.h"

namespace {

// Lines count from 1; one past the end gives the text's size.
int lineStart(QStringView text, int line)
{
    int start = 0;
    for (int at = 1; at < line && start < text.size(); ++at) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            return int(text.size());
        start = int(end) + 1;
    }
    return start;
}

int lineEnd(QStringView text, int line)
{
    const qsizetype end = text.indexOf(u'\n', lineStart(text, line));
    return end < 0 ? int(text.size()) : int(end);
}

} // namespace

RowSource editedRowSource(QStringView cpp, const TableRow &row, const LayoutTable::ControlRow &read,
                          const LayoutTable::ControlRow &edited)
{
    const int first = lineStart(cpp, row.lines.first);
    const int last = lineEnd(cpp, row.lines.last);
    RowSource source;
    if (row.fieldSpans.isEmpty() || row.fieldSpans.first().start < first ||
        row.fieldSpans.last().end > last)
        return {cpp.mid(first, last - first).toString(), {}};

    // The offset in cpp up to which text is already copied or replaced.
    int copied = first;
    const auto copyTo = [&](int offset) {
        source.text += cpp.mid(copied, offset - copied);
        copied = offset;
    };
    const auto write = [&](const QString &text) {
        const int start = int(source.text.size());
        source.text += text;
        source.changed.append({start, int(source.text.size())});
    };
    // Stays -1 when nothing differs, so the final copyTo takes the whole row.
    int lastChanged = -1;
    for (int field = 0; field < writtenFields().size(); ++field)
        if (writeField(read, field) != writeField(edited, field))
            lastChanged = field;
    const int written = int(row.fieldSpans.size());
    for (int field = 0; field < written && field <= lastChanged; ++field) {
        const QString text = writeField(edited, field);
        if (text == writeField(read, field))
            continue;
        copyTo(row.fieldSpans[field].start);
        write(text);
        // Skips the old text, which the next copyTo would otherwise bring back.
        copied = row.fieldSpans[field].end;
    }
    if (lastChanged >= written) {
        copyTo(row.fieldSpans.last().end);
        // With 5 fields written and index 7 changed, 5 and 6 are appended too, keeping 7 in its
        // place.
        for (int field = written; field <= lastChanged; ++field) {
            source.text += QStringLiteral(", ");
            write(writeField(edited, field));
        }
    }
    copyTo(last);
    return source;
}
