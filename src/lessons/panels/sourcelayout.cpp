#include "sourcelayout.h"

#include "cpptokens.h"

#include <QFontMetricsF>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <optional>

namespace {

// How the pieces on either side of a place to break meet.
enum class Joint
{
    Comma,    // after a comma: between two fields of a list
    Blank,    // blanks part them
    Touching, // nothing parts them, as `Kind` and `::`
};

struct BreakPlace
{
    int at;    // where the piece after it starts
    int depth; // how many brackets are open there
    Joint joint;
};

// Where a line of source may break: between any two of its pieces.
QList<BreakPlace> breakPlaces(QStringView line, const QList<Lexed> &pieces)
{
    QList<BreakPlace> places;
    int depth = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Lexed &piece = pieces[i];
        if (i > 0) {
            const Lexed &before = pieces[i - 1];
            Joint joint = Joint::Touching;
            if (before.kind == Lexeme::Punctuation && line[before.start] == u',')
                joint = Joint::Comma;
            else if (before.start + before.length < piece.start)
                joint = Joint::Blank;
            places.append({piece.start, depth, joint});
        }
        if (piece.kind == Lexeme::Punctuation) {
            const QChar c = line[piece.start];
            if (c == u'{' || c == u'(' || c == u'[')
                ++depth;
            else if (c == u'}' || c == u')' || c == u']')
                --depth;
        }
    }
    return places;
}

// The place to end a line at that starts at `from` and could hold the
// text up to `fits`: after the last field that fits of the outermost list
// on it; with no comma there, the last blank; with none, the last place
// between two pieces. None when it lies inside one piece.
const BreakPlace *chooseBreak(const QList<BreakPlace> &places, int from, int fits)
{
    const BreakPlace *field = nullptr;
    const BreakPlace *blank = nullptr;
    const BreakPlace *any = nullptr;
    for (const BreakPlace &place : places) {
        if (place.at <= from)
            continue;
        if (place.at > fits)
            break;
        if (place.joint == Joint::Comma && (!field || place.depth <= field->depth))
            field = &place;
        if (place.joint != Joint::Touching)
            blank = &place;
        any = &place;
    }
    return field ? field : blank ? blank : any;
}

// Breaks the lines of one line of source that is wider than its view.
class LineBreaker
{
public:
    LineBreaker(const QTextBlock &block, QTextLayout *layout, qreal column);

    // Where its continuations start, measured on its first line: under a
    // table row's first field when the line opens a brace list, as the
    // table's own rows go on when they take two lines; under a comment's
    // first word when the line is a comment; otherwise four columns in
    // from the line's own indentation. Past half the width only one column
    // in from the indentation, so that a narrow view still shows some of
    // each continuation, and shows it indented.
    qreal hangingIndent(const QTextLine &first, qreal width) const;

    // Ends a line, filled as far as it fits, at the place chosen.
    void breakLine(QTextLine &line, qreal width) const;

private:
    int unicodeBreakBefore(int at, int from) const;

    QString m_text;
    QList<BreakPlace> m_places;
    // Where the comment that ends the line starts, if one does.
    int m_prose = INT_MAX;
    QTextLayout *m_layout;
    QTextOption m_wordWrap;
    QTextOption m_anywhere;
    qreal m_column;
};

LineBreaker::LineBreaker(const QTextBlock &block, QTextLayout *layout, qreal column)
    : m_text(block.text()), m_layout(layout), m_wordWrap(layout->textOption()),
      m_anywhere(m_wordWrap), m_column(column)
{
    const bool inComment = block.previous().userState() == int(LineState::InComment);
    const QList<Lexed> pieces = lexText(m_text, inComment ? LineState::InComment : LineState::Code);
    m_places = breakPlaces(m_text, pieces);
    if (!pieces.isEmpty() && pieces.last().kind == Lexeme::Comment)
        m_prose = pieces.last().start;
    m_anywhere.setWrapMode(QTextOption::WrapAnywhere);
}

qreal LineBreaker::hangingIndent(const QTextLine &first, qreal width) const
{
    int lead = 0;
    while (lead < m_text.size() && m_text[lead].isSpace())
        ++lead;
    const qreal start = first.cursorToX(0);
    const qreal own = first.cursorToX(lead) - start;
    qreal indent = own + 4 * m_column;
    if (lead < m_text.size() && m_text[lead] == u'{' && !m_places.isEmpty()) {
        indent = first.cursorToX(m_places.first().at) - start;
    } else if (QStringView(m_text).sliced(lead).startsWith(u"//")) {
        int words = lead + 2;
        while (words < m_text.size() && m_text[words].isSpace())
            ++words;
        indent = first.cursorToX(words) - start;
    }
    return qMin(indent, qMax(width / 2, own + m_column));
}

// The last place before `at` where Unicode lets a line break, Thai
// between its words; -1 if none lies after `from`.
int LineBreaker::unicodeBreakBefore(int at, int from) const
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, m_text);
    finder.setPosition(at);
    const qsizetype before = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    return before > from ? int(before) : -1;
}

void LineBreaker::breakLine(QTextLine &line, qreal width) const
{
    // The line was filled to the last place where Unicode lets a line
    // break, a blank most often: one fill does for most lines.
    const int from = line.textStart();
    int fits = from + line.textLength();
    int end = fits;
    if (fits > m_prose) {
        // A comment is prose and breaks there, Thai between its words,
        // which it does not part with blanks; but mai yamok repeats the
        // word before it, and that word goes on with it.
        if (m_text[fits] == u'ๆ') {
            int word = fits;
            while (word > from && m_text[word - 1].isSpace())
                --word;
            end = unicodeBreakBefore(word - 1, qMax(from, m_prose));
        }
    } else {
        const BreakPlace *place = chooseBreak(m_places, from, fits);
        // With no blank in it, it is filled again to where it is full.
        if (!place || place->joint == Joint::Touching) {
            m_layout->setTextOption(m_anywhere);
            line.setLineWidth(width);
            fits = from + line.textLength();
            place = chooseBreak(m_places, from, fits);
        }
        // A piece longer than a whole line breaks inside it where Unicode
        // lets a line break, and failing that where the line is full.
        end = place ? place->at : unicodeBreakBefore(fits, from);
    }
    if (end < 0)
        end = fits;
    // Narrowed to end there. Half a column more keeps the last glyph's
    // overhang, if it has one, from pushing the glyph on to the next line.
    if (end < fits) {
        m_layout->setTextOption(m_anywhere);
        line.setLineWidth(line.cursorToX(end) - line.cursorToX(from) + m_column / 2);
    }
    m_layout->setTextOption(m_wordWrap);
}

} // namespace

SourceLayout::SourceLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

void SourceLayout::setSizeReported(bool reported)
{
    m_sizeReported = reported;
}

QRectF SourceLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        layoutLine(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void SourceLayout::layoutLine(const QTextBlock &block) const
{
    QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    // The width the view gave the base, which reports it as its frame's.
    qreal width = frameBoundingRect(nullptr).width();
    if (width <= 0)
        width = INT_MAX;
    width -= 2 * margin;

    // Filled first to the last place where Unicode lets a line break,
    // as the base fills it.
    QTextOption option = doc->defaultTextOption();
    const bool wraps = option.wrapMode() != QTextOption::NoWrap;
    if (wraps)
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout *layout = block.layout();
    layout->setTextOption(option);

    // Most lines fit: the source is read only for one that does not.
    const int length = block.length() - 1;
    std::optional<LineBreaker> breaker;
    qreal indent = 0;
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const qreal x = line.lineNumber() == 0 ? 0 : indent;
        line.setLeadingIncluded(true);
        line.setLineWidth(width - x);
        if (wraps && line.textStart() + line.textLength() < length) {
            if (!breaker) {
                const QFontMetricsF metrics(doc->defaultFont(), paintDevice());
                breaker.emplace(block, layout, metrics.horizontalAdvance(u' '));
                indent = breaker->hangingIndent(line, width);
            }
            breaker->breakLine(line, width - x);
        }
        line.setPosition(QPointF(margin + x, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();

    // The view scrolls by wrapped lines, so it learns of each change in
    // their number, as the base tells it.
    const int lines = doc->lineCount();
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != lines && m_sizeReported) {
        const QScopedValueRollback reported(m_sizeReported, false);
        emit const_cast<SourceLayout *>(this)->documentSizeChanged(documentSize());
    }
}
