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
    Blank,    // blanks part them, or two words of a comment meet
    Touching, // nothing parts them, as `Kind` and `::`
};

struct BreakPlace
{
    int at;    // where the piece after it starts
    int depth; // how many brackets are open there
    Joint joint;
};

// Where a line of source may break: between any two of its pieces, and
// inside a comment after any blank, a comment being prose.
QList<BreakPlace> breakPlaces(QStringView line, LineState start)
{
    QList<BreakPlace> places;
    const QList<Lexed> pieces = lexText(line, start);
    int depth = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Lexed &piece = pieces[i];
        const QChar first = line[piece.start];
        if (i > 0) {
            const Lexed &before = pieces[i - 1];
            Joint joint = Joint::Touching;
            if (before.kind == Lexeme::Punctuation && line[before.start] == u',')
                joint = Joint::Comma;
            else if (before.start + before.length < piece.start)
                joint = Joint::Blank;
            places.append({piece.start, depth, joint});
        }
        if (piece.kind == Lexeme::Comment) {
            // Thai leaves a blank between phrases, not words: a phrase
            // longer than a line is broken inside, as a long piece is.
            for (int at = piece.start + 1; at < piece.start + piece.length; ++at)
                if (line[at - 1].isSpace() && !line[at].isSpace())
                    places.append({at, depth, Joint::Blank});
        } else if (piece.kind == Lexeme::Punctuation) {
            if (first == u'{' || first == u'(' || first == u'[')
                ++depth;
            else if (first == u'}' || first == u')' || first == u']')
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
    // table's own rows go on when they take two lines; otherwise four
    // columns in from the line's own indentation. Never more than half the
    // width, so that a narrow view still shows some of each continuation.
    qreal hangingIndent(const QTextLine &first, qreal width) const;

    // Ends a line, filled as far as it fits, at the place chosen.
    void breakLine(QTextLine &line, qreal width) const;

private:
    QString m_text;
    QList<BreakPlace> m_places;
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
    m_places = breakPlaces(m_text, inComment ? LineState::InComment : LineState::Code);
    m_anywhere.setWrapMode(QTextOption::WrapAnywhere);
}

qreal LineBreaker::hangingIndent(const QTextLine &first, qreal width) const
{
    int lead = 0;
    while (lead < m_text.size() && m_text[lead].isSpace())
        ++lead;
    const qreal start = first.cursorToX(0);
    qreal indent = first.cursorToX(lead) - start + 4 * m_column;
    if (lead < m_text.size() && m_text[lead] == u'{' && !m_places.isEmpty())
        indent = first.cursorToX(m_places.first().at) - start;
    return qMin(indent, width / 2);
}

void LineBreaker::breakLine(QTextLine &line, qreal width) const
{
    // The line was filled to the last place where Unicode lets a line
    // break, a blank most often: one fill does for most lines. With no
    // blank in it, it is filled again to where it is full.
    const int from = line.textStart();
    int fits = from + line.textLength();
    const BreakPlace *place = chooseBreak(m_places, from, fits);
    if (!place || place->joint == Joint::Touching) {
        m_layout->setTextOption(m_anywhere);
        line.setLineWidth(width);
        fits = from + line.textLength();
        place = chooseBreak(m_places, from, fits);
    }
    int end = place ? place->at : fits;
    // A piece longer than a whole line breaks where Unicode lets a line
    // break inside it, and failing that where the line is full.
    if (!place) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, m_text);
        finder.setPosition(fits);
        const qsizetype at = finder.isAtBoundary() ? fits : finder.toPreviousBoundary();
        end = at > from ? int(at) : fits;
    }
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
