// The lesson's source view as a learner reads it at any width and text
// size: a line wider than the view wraps between two pieces of the source,
// never inside a number, a name or a string, and goes on indented, a table
// row with whole fields; what is copied or read aloud is the file's own.

#include "codeview.h"
#include "cpphighlighter.h"
#include "cpptokens.h"
#include "lessonsource.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// The source view of a window file as the lesson makes it, at that width
// and size, shown, with every line laid out.
std::unique_ptr<CodeView> shownSource(const QString &form, int width, qreal points)
{
    auto view = std::make_unique<CodeView>();
    QFont face(QStringLiteral("Tlwg Typo"));
    face.setStyleHint(QFont::Monospace);
    face.setHintingPreference(QFont::PreferNoHinting);
    view->setFont(face);
    view->setTextSize(points);
    new CppHighlighter(view->document());
    view->setPlainText(loadLessonSource(form).cpp);
    view->resize(width, 400);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    QAbstractTextDocumentLayout *layout = view->document()->documentLayout();
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        layout->blockBoundingRect(block);
    return view;
}

// The lines of the file that the view shows on more than one line.
QList<QTextBlock> wrappedLines(const CodeView *view)
{
    QList<QTextBlock> wrapped;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1)
            wrapped.append(block);
    return wrapped;
}

// The scanner's pieces of the line, read from where the line starts: in
// code, or inside a /* */ comment as the highlighter found.
QList<Lexed> piecesOf(const QTextBlock &block)
{
    const bool inComment = block.previous().userState() == int(LineState::InComment);
    return lexText(block.text(), inComment ? LineState::InComment : LineState::Code);
}

// Whether a line that wraps at `at` goes on whole: `at` starts a piece;
// or it lies inside a comment after a blank or where Unicode lets a line
// break, a comment being prose (Thai between its words, and never before
// mai yamok, which repeats the word before it); or inside a piece wider
// than the line it goes on in, which cannot go on whole.
bool breaksBetweenPieces(const QTextBlock &block, int at, qreal lineWidth)
{
    const QString text = block.text();
    const QFontMetricsF metrics(block.document()->defaultFont());
    for (const Lexed &piece : piecesOf(block)) {
        if (piece.start == at)
            return true;
        if (at < piece.start || at >= piece.start + piece.length)
            continue;
        if (piece.kind == Lexeme::Comment) {
            QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
            words.setPosition(at);
            return (words.isAtBoundary() || text[at - 1].isSpace()) && text[at] != u'ๆ';
        }
        return metrics.horizontalAdvance(text.mid(piece.start, piece.length)) > lineWidth;
    }
    return false;
}

// How far in a line's first piece starts, measured on its first line.
qreal ownIndent(const QTextBlock &block)
{
    const QTextLine first = block.layout()->lineAt(0);
    return first.cursorToX(piecesOf(block).first().start) - first.x();
}

// Where a line's continuations start, measured on its first line: under a
// table row's first field, under a comment's first word, or four columns in
// from the line's indentation; past half the width only one column in from
// it.
qreal expectedIndent(const QTextBlock &block, qreal width)
{
    const QTextLine first = block.layout()->lineAt(0);
    const QString text = block.text();
    const QList<Lexed> pieces = piecesOf(block);
    const qreal column = QFontMetricsF(block.document()->defaultFont()).horizontalAdvance(u' ');
    const qreal own = ownIndent(block);
    qreal indent = own + 4 * column;
    if (text[pieces[0].start] == u'{' && pieces.size() > 1) {
        indent = first.cursorToX(pieces[1].start) - first.x();
    } else if (text.mid(pieces[0].start, 2) == u"//") {
        const qsizetype words = text.indexOf(QRegularExpression(u"\\S"_s), pieces[0].start + 2);
        indent = first.cursorToX(int(words)) - first.x();
    }
    return qMin(indent, qMax(width / 2, own + column));
}

// Where the field of a table row that `at` lies in starts, and where it
// ends with the commas and braces that close it and stay on its line. The
// row's fields lie between its own braces, parted by commas there.
std::pair<int, int> fieldAround(const QTextBlock &block, int at)
{
    const QString text = block.text();
    int depth = 0;
    int fieldStart = -1;
    int lastEnd = 0;
    for (const Lexed &piece : piecesOf(block)) {
        const QChar c = piece.kind == Lexeme::Punctuation ? text[piece.start] : QChar();
        if ((c == u',' || c == u'}') && depth == 1) {
            if (fieldStart >= 0 && fieldStart <= at && at < piece.start) {
                while (lastEnd < text.size() && !text[lastEnd].isSpace())
                    ++lastEnd;
                return {fieldStart, lastEnd};
            }
            fieldStart = -1;
        } else if (depth >= 1 && fieldStart < 0) {
            fieldStart = piece.start;
        }
        depth += c == u'{' ? 1 : c == u'}' ? -1 : 0;
        lastEnd = piece.start + piece.length;
    }
    return {at, at};
}

QString describe(const QTextBlock &block, int at)
{
    return u"line %1 breaks before \"%2\": %3"_s.arg(block.blockNumber() + 1)
        .arg(block.text().mid(at, 12), block.text());
}

} // namespace

class TestCodeView : public QObject
{
    Q_OBJECT

private slots:
    void wrappedLinesGoOnWhole_data();
    void wrappedLinesGoOnWhole();
    void wrappedRowsKeepTheirFieldsWhole_data();
    void wrappedRowsKeepTheirFieldsWhole();
    void wrappedLinesAreCopiedAsTheFileHasThem_data();
    void wrappedLinesAreCopiedAsTheFileHasThem();
};

// The lesson's width and size, the lesson at its narrowest, and larger
// sizes of the text up to the largest the view zooms to.
void TestCodeView::wrappedLinesGoOnWhole_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("points");
    const struct
    {
        int width;
        qreal points;
    } views[] = {{640, 11}, {400, 11}, {640, 16}, {640, CodeView::LargestTextSize}};
    for (const Sample &listed : samples())
        for (const auto &view : views)
            QTest::addRow("%s at %d px, %g pt", qPrintable(listed.form), view.width, view.points)
                << listed.form << view.width << view.points;
}

void TestCodeView::wrappedLinesGoOnWhole()
{
    QFETCH(QString, form);
    QFETCH(int, width);
    QFETCH(qreal, points);
    const auto view = shownSource(form, width, points);
    QVERIFY(view);
    const qreal margin = view->document()->documentMargin();
    const qreal lineWidth = view->viewport()->width() - 2 * margin;
    const QList<QTextBlock> wrapped = wrappedLines(view.get());
    QVERIFY2(!wrapped.isEmpty(), "no line of the file is wider than the view");
    for (const QTextBlock &block : wrapped) {
        const QTextLayout *layout = block.layout();
        const qreal indent = expectedIndent(block, lineWidth);
        QVERIFY2(indent > ownIndent(block),
                 qPrintable(u"line %1 goes on unindented"_s.arg(block.blockNumber() + 1)));
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int at = line.textStart();
            QVERIFY2(breaksBetweenPieces(block, at, lineWidth - indent),
                     qPrintable(describe(block, at)));
            QVERIFY2(qAbs(line.x() - margin - indent) < 0.5,
                     qPrintable(u"line %1 goes on at %2 px, not %3"_s.arg(block.blockNumber() + 1)
                                    .arg(line.x() - margin)
                                    .arg(indent)));
            QVERIFY2(line.naturalTextWidth() <= lineWidth - indent + 0.5,
                     qPrintable(u"line %1 runs past the view"_s.arg(block.blockNumber() + 1)));
        }
    }
}

// A table row breaks between two of its fields, or inside one only when
// the field is wider than the row's continuations.
void TestCodeView::wrappedRowsKeepTheirFieldsWhole_data()
{
    wrappedLinesGoOnWhole_data();
}

void TestCodeView::wrappedRowsKeepTheirFieldsWhole()
{
    QFETCH(QString, form);
    QFETCH(int, width);
    QFETCH(qreal, points);
    const auto view = shownSource(form, width, points);
    QVERIFY(view);
    const qreal lineWidth = view->viewport()->width() - 2 * view->document()->documentMargin();
    const QFontMetricsF metrics(view->document()->defaultFont());
    int rows = 0;
    for (const QTextBlock &block : wrappedLines(view.get())) {
        if (!block.text().trimmed().startsWith(u"{\""))
            continue;
        ++rows;
        const qreal continuation = lineWidth - expectedIndent(block, lineWidth);
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            const auto [start, end] = fieldAround(block, at);
            QVERIFY2(start == at || metrics.horizontalAdvance(
                                        block.text().mid(start, end - start)) > continuation,
                     qPrintable(describe(block, at)));
        }
    }
    QVERIFY2(rows > 0, "no row of the table wraps");
}

void TestCodeView::wrappedLinesAreCopiedAsTheFileHasThem_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &listed : samples())
        QTest::newRow(qPrintable(listed.form)) << listed.form;
}

// A whole line selected and copied with the keys, as a learner copies a
// row to try it elsewhere, and what a screen reader reads of it.
void TestCodeView::wrappedLinesAreCopiedAsTheFileHasThem()
{
    QFETCH(QString, form);
    const auto view = shownSource(form, 400, 11);
    QVERIFY(view);
    const QStringList fileLines = repositoryFile(form, ".cpp").split(u'\n');
    QAccessibleTextInterface *readAloud =
        QAccessible::queryAccessibleInterface(view.get())->textInterface();
    QVERIFY(readAloud);
    view->setFocus();
    for (const QTextBlock &block : wrappedLines(view.get())) {
        const QString fileLine = fileLines.value(block.blockNumber());
        QTextCursor wholeLine(block);
        wholeLine.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        view->setTextCursor(wholeLine);
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), fileLine);
        QCOMPARE(readAloud->text(block.position(), block.position() + block.length() - 1),
                 fileLine);
    }
}

QTEST_MAIN(TestCodeView)
#include "tst_codeview.moc"
