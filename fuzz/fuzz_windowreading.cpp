// Feeds arbitrary bytes to the reading of a window's files and to the
// colouring of its lines, and checks what the lesson relies on: every place
// lies within its file and belongs to a row of the table, a row read back
// into values keeps the name and caption the reader found, and every
// coloured token lies within its line, in order.
//
// The bytes up to the first zero byte are the .cpp, the rest the header,
// both read as UTF-8. The window files themselves are the seeds.

#include "cpptokens.h"
#include "rowdecoding.h"
#include "windowreading.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The lines QTextDocument makes of the text, which the lesson numbers.
QStringList linesOf(const QString &text)
{
    QStringList lines = {QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (isLineBreak(text[i]) && !crlf)
            lines.append(QString());
        else if (!crlf)
            lines.last() += text[i];
    }
    return lines;
}

void checkColours(const QStringList &lines)
{
    LineState state = LineState::Code;
    for (const QString &line : lines) {
        int after = 0;
        for (const Token &token : classifyLine(line, state, &state)) {
            require(token.length > 0, "a coloured token is empty");
            require(token.start >= after, "coloured tokens overlap or go back");
            require(token.start + token.length <= line.size(), "a coloured token leaves its line");
            after = token.start + token.length;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    const void *zero = std::memchr(bytes, 0, size);
    const std::size_t cppSize = zero ? std::size_t(static_cast<const char *>(zero) - bytes) : size;
    const QString cpp = QString::fromUtf8(bytes, qsizetype(cppSize));
    const QString header =
        zero ? QString::fromUtf8(bytes + cppSize + 1, qsizetype(size - cppSize - 1)) : QString();

    const QStringList cppLines = linesOf(cpp);
    const QStringList headerLines = linesOf(header);
    const WindowReading reading = readWindow(cpp, header);
    QStringList controls;
    for (const TableRow &row : reading.rows) {
        require(row.lines.first >= 1 && row.lines.first <= row.lines.last &&
                    row.lines.last <= cppLines.size(),
                "a row lies outside the .cpp");
        controls << row.control;
        if (const std::optional<DecodedRow> decoded = decodeRow(row))
            require(QString::fromUtf8(decoded->name) == row.control &&
                        QString::fromUtf8(decoded->caption) == row.caption,
                    "a decoded row differs from its reading");
    }
    for (const SourcePlace &place : reading.places) {
        const qsizetype count =
            place.file == SourceFile::Cpp ? cppLines.size() : headerLines.size();
        require(place.lines.first >= 1 && place.lines.first <= place.lines.last &&
                    place.lines.last <= count,
                "a place lies outside its file");
        require(controls.contains(place.control), "a place belongs to no row of the table");
    }
    require(reading.openingComment.size() <= cppLines.size(),
            "the opening comment outgrows the file");

    checkColours(cppLines);
    checkColours(headerLines);
    return 0;
}
