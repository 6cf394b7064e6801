#include "windowreading.h"

#include "cpptokens.h"
#include "layoutrules.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace LayoutTable;

namespace {

// A text's code, token by token, with the line each token stands on and
// the bracket that closes each opening one. Comments, directives and what
// follows a directive on its line are not code.
class Code
{
public:
    explicit Code(QStringView text);

    int size() const { return int(m_tokens.size()); }
    QStringView at(int i) const
    {
        return i >= 0 && i < size() ? m_text.mid(m_tokens[i].start, m_tokens[i].length)
                                    : QStringView();
    }
    bool is(int i, QStringView spelling) const
    {
        // Most of what is asked for is one character of punctuation.
        if (i < 0 || i >= size() || m_tokens[i].length != spelling.size())
            return false;
        return spelling.size() == 1 ? m_text[m_tokens[i].start] == spelling[0] : at(i) == spelling;
    }
    bool isWord(int i) const { return i >= 0 && i < size() && m_tokens[i].kind == Lexeme::Word; }
    bool isString(int i) const
    {
        return i >= 0 && i < size() && m_tokens[i].kind == Lexeme::String;
    }
    // The token that closes the bracket opening at `open`, or size() when
    // nothing closes it.
    int closing(int open) const
    {
        const int close = open >= 0 && open < size() ? m_closing[open] : -1;
        return close < 0 ? size() : close;
    }
    // The lines from the first token's to the last one's, the last clamped
    // to the text.
    LineRange lines(int first, int last) const;
    // The comments of the text, in order.
    const QList<Lexed> &comments() const { return m_comments; }
    int startOf(int i) const { return m_tokens[i].start; }
    int endOf(int i) const { return m_tokens[i].start + m_tokens[i].length; }
    QStringView spelling(const Lexed &piece) const { return m_text.mid(piece.start, piece.length); }
    int lineAt(int offset) const;
    int lineStart(int line) const { return m_lineStarts.value(line - 1, -1); }
    // The tokens from first to last, as the source writes them with any
    // blanks between two of them made one.
    QString text(int first, int last) const;

private:
    QStringView m_text;
    QList<Lexed> m_tokens;
    QList<Lexed> m_comments;
    QList<int> m_lineStarts;
    QList<int> m_closing; // for each token, the one that closes it, or -1
};

Code::Code(QStringView text) : m_text(text)
{
    m_lineStarts.append(0);
    for (int i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (isLineBreak(text[i]) && !crlf)
            m_lineStarts.append(i + 1);
    }

    // The pieces come in order, so their lines are counted on, not looked up.
    int directiveLine = 0;
    int line = 1;
    for (const Lexed &piece : lexText(text)) {
        while (line < m_lineStarts.size() && m_lineStarts[line] <= piece.start)
            ++line;
        if (piece.kind == Lexeme::Comment) {
            m_comments.append(piece);
        } else if (piece.kind == Lexeme::Directive) {
            directiveLine = line;
        } else if (line != directiveLine) {
            m_tokens.append(piece);
        }
    }

    // A closing bracket of another kind than the innermost open one closes
    // nothing, so that a stray bracket cannot unbalance the rest.
    m_closing.fill(-1, size());
    QList<int> open;
    static constexpr QStringView Pairs = u"()[]{}";
    for (int i = 0; i < size(); ++i) {
        if (m_tokens[i].length != 1 || m_tokens[i].kind != Lexeme::Punctuation)
            continue;
        const qsizetype bracket = Pairs.indexOf(m_text[m_tokens[i].start]);
        if (bracket < 0)
            continue;
        if (bracket % 2 == 0)
            open.append(i);
        else if (!open.isEmpty() && m_text[m_tokens[open.last()].start] == Pairs[bracket - 1])
            m_closing[open.takeLast()] = i;
    }
}

int Code::lineAt(int offset) const
{
    return int(std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset) -
               m_lineStarts.cbegin());
}

LineRange Code::lines(int first, int last) const
{
    if (size() == 0)
        return {};
    first = std::clamp(first, 0, size() - 1);
    last = std::clamp(last, first, size() - 1);
    const Lexed &end = m_tokens[last];
    return {lineAt(m_tokens[first].start), lineAt(end.start + qMax(0, end.length - 1))};
}

QString Code::text(int first, int last) const
{
    QString written;
    for (int i = first; i <= last && i < size(); ++i) {
        if (i > first && m_tokens[i].start > m_tokens[i - 1].start + m_tokens[i - 1].length)
            written += u' ';
        written += at(i);
    }
    return written;
}

// Whether a call of the control's function only reads it. Qt names most
// readers by what they give, and the rest with is or has; every other
// function is taken to change the control.
bool onlyReads(QStringView function)
{
    static const QSet<QStringView> readers = {
        u"count",
        u"currentIndex",
        u"currentItem",
        u"currentRow",
        u"currentText",
        u"font",
        u"geometry",
        u"height",
        u"interval",
        u"item",
        u"itemText",
        u"maxLength",
        u"objectName",
        u"palette",
        u"placeholderText",
        u"pos",
        u"property",
        u"rect",
        u"row",
        u"selectedItems",
        u"size",
        u"text",
        u"toPlainText",
        u"value",
        u"width",
        u"windowTitle",
        u"x",
        u"y",
        u"title",
        u"findItems",
        u"selectedText",
        u"cursorPosition",
        u"remainingTime",
    };
    const auto prefixed = [&](QStringView prefix) {
        return function.size() > prefix.size() && function.startsWith(prefix) &&
               function[prefix.size()].isUpper();
    };
    return readers.contains(function) || prefixed(u"is") || prefixed(u"has");
}

// A function the .cpp defines, or a lambda a connection is given.
struct Function
{
    QString name;  // empty for a lambda
    QString owner; // the class of a member function
    int start = 0; // its first token
    int open = 0;  // its body's braces
    int close = 0;
    QSet<QString> calls; // the names called, Class::name where the call says so

    bool isMember() const { return !owner.isEmpty() && !name.isEmpty(); }
    bool isCalledBy(const Function &caller) const
    {
        return isMember() && (caller.calls.contains(name) ||
                              caller.calls.contains(owner + QStringLiteral("::") + name));
    }
};

struct Connection
{
    PlaceKind kind;
    QString control;
    QString handler;
    LineRange lines;
    int lambda = -1; // the Function it is given, if a lambda
    QString signal;
};

struct Access
{
    PlaceKind kind;
    QString control;
    QString function;
    LineRange lines;
};

// A span of tokens, first and last included.
struct Span
{
    int first;
    int last;
};

class Reader
{
public:
    Reader(QStringView cpp, QStringView header) : m_cpp(cpp), m_header(header) {}
    WindowReading read();

private:
    void readMembers();
    void readNamedMembers();
    void readOpeningComment();
    void readScope(int from, int to);
    void readTable(int open);
    void readRow(int open);
    void addFunction(Function function);
    void readBody(int index);
    int readConnection(int at);
    int readMaking(int at, const QString &control);
    // The control that the expression at `at` stands for, and its last token.
    std::optional<std::pair<QString, int>> controlAt(int at) const;
    void readAccess(int at, const QString &control, int last, int function);
    bool afterMemberAccess(int at) const;
    QList<Span> arguments(int open) const;
    QList<SourcePlace> placesOf(const QString &name, const LineRange &made) const;

    Code m_cpp;
    Code m_header;
    WindowReading m_reading;
    QHash<QStringView, QString> m_members; // member name in the header, control name
    QHash<QString, int> m_memberLines;     // control name, its member's line
    QList<Function> m_functions;
    QList<Connection> m_connections;
    QList<Access> m_accesses;
    // A window written without a table: each control's statements that make
    // it, by control, in the order it is made.
    QList<std::pair<QString, LineRange>> m_made;
};

WindowReading Reader::read()
{
    readOpeningComment();
    readMembers();
    readNamedMembers();
    readScope(0, m_cpp.size());
    for (const TableRow &row : std::as_const(m_reading.rows))
        m_reading.places += placesOf(row.control, row.lines);
    for (const auto &[control, made] : std::as_const(m_made))
        m_reading.places += placesOf(control, made);
    return m_reading;
}

// The comments that open the file, a line each from its first line on.
void Reader::readOpeningComment()
{
    int line = 1;
    for (const Lexed &comment : m_cpp.comments()) {
        const QStringView text = m_cpp.spelling(comment);
        if (comment.start != m_cpp.lineStart(line) || !text.startsWith(u"//"))
            break;
        m_reading.openingComment.append(text.mid(2).trimmed().toString());
        ++line;
    }
}

// QLineEdit *Text1 = control<QLineEdit>("Text1"); or the same braced.
void Reader::readMembers()
{
    const Code &h = m_header;
    for (int i = 0; i < h.size(); ++i) {
        if (!h.isWord(i) || !(h.is(i + 1, u"=") || h.is(i + 1, u"{")) || !h.is(i + 2, u"control") ||
            !h.is(i + 3, u"<"))
            continue;
        int k = i + 4;
        while (k < h.size() && !h.is(k, u">") && !h.is(k, u";"))
            ++k;
        if (!h.is(k, u">") || !h.is(k + 1, u"(") || !h.isString(k + 2) || !h.is(k + 3, u")"))
            continue;
        const QString control = stringLiteralValue(h.at(k + 2));
        m_members.insert(h.at(i), control);
        if (!m_memberLines.contains(control))
            m_memberLines.insert(control, h.lines(i, i).first);
    }
}

// A window written in Qt alone names its controls as it makes them:
// Text1->setObjectName("Text1"); for the header's QLineEdit *Text1;, and
// setObjectName("form1"); setWindowTitle("..."); for the window itself.
void Reader::readNamedMembers()
{
    const Code &c = m_cpp;
    for (int i = 0; i < c.size(); ++i) {
        const bool named = c.is(i, u"setObjectName") || c.is(i, u"setWindowTitle");
        if (!named || !c.is(i + 1, u"(") || !c.isString(i + 2) || !c.is(i + 3, u")"))
            continue;
        const QString value = stringLiteralValue(c.at(i + 2));
        if (!afterMemberAccess(i)) {
            QString &field =
                c.is(i, u"setObjectName") ? m_reading.windowName : m_reading.windowTitle;
            if (field.isEmpty())
                field = value;
        } else if (c.is(i, u"setObjectName") && c.is(i - 1, u"->") && c.isWord(i - 2) &&
                   !c.is(i - 2, u"this") && !m_members.contains(c.at(i - 2))) {
            m_members.insert(c.at(i - 2), value);
        }
    }
    const Code &h = m_header;
    for (int i = 2; i < h.size(); ++i)
        if (h.is(i - 1, u"*") && h.isWord(i) && h.is(i + 1, u";") && m_members.contains(h.at(i)) &&
            !m_memberLines.contains(m_members.value(h.at(i))))
            m_memberLines.insert(m_members.value(h.at(i)), h.lines(i, i).first);
}

// The declarations of a namespace or of the file: tables, and functions
// with their bodies; a namespace's are read as its own.
void Reader::readScope(int from, int to)
{
    const Code &c = m_cpp;
    int start = -1;
    int name = -1;
    bool assigned = false;
    bool parameters = false;
    bool initialisers = false;
    for (int i = from; i < to; ++i) {
        if (start < 0) {
            start = i;
            name = -1;
            assigned = parameters = initialisers = false;
        }
        const QStringView t = c.at(i);
        if (t == u";" || t == u"}") {
            start = -1;
        } else if (t == u"namespace" || (t == u"extern" && c.isString(i + 1))) {
            int open = i + 1;
            while (open < to && !c.is(open, u"{") && !c.is(open, u";"))
                ++open;
            if (c.is(open, u"{")) {
                readScope(open + 1, c.closing(open));
                i = c.closing(open);
                start = -1;
            } else {
                i = open - 1;
            }
        } else if (t == u"(") {
            if (!assigned && !parameters) {
                parameters = true;
                name = i - 1;
            }
            i = c.closing(i);
        } else if (t == u"[") {
            i = c.closing(i);
        } else if (t == u"=") {
            assigned = true;
        } else if (t == u":" && parameters) {
            initialisers = true;
        } else if (t == u"{") {
            // A brace after the parameters opens the body, unless it
            // initialises a member in the constructor's list.
            const bool memberInitialiser = initialisers && (c.isWord(i - 1) || c.is(i - 1, u">"));
            if (parameters && !assigned && !memberInitialiser) {
                const bool qualified = c.is(name - 1, u"::") && c.isWord(name - 2);
                addFunction({c.isWord(name) ? c.at(name).toString() : QString(),
                             qualified ? c.at(name - 2).toString() : QString(),
                             start,
                             i,
                             c.closing(i),
                             {}});
                start = -1;
            } else if (m_reading.rows.isEmpty() && m_reading.windowName.isEmpty()) {
                int type = start;
                while (type < i && !c.is(type, u"Layout"))
                    ++type;
                if (type < i)
                    readTable(i);
            }
            i = c.closing(i);
        }
    }
}

// The window's row is the first braced group that opens with a string; a
// control's row opens with its name and Kind::.
void Reader::readTable(int open)
{
    const Code &c = m_cpp;
    const int close = c.closing(open);
    for (int i = open + 1; i < close; ++i) {
        if (!c.is(i, u"{"))
            continue;
        const bool controlRow = c.isString(i + 1) && c.is(i + 2, u",") && c.is(i + 3, u"Kind") &&
                                c.is(i + 4, u"::") && c.isWord(i + 5);
        if (controlRow) {
            readRow(i);
            i = c.closing(i);
        } else if (m_reading.windowName.isEmpty() && c.isString(i + 1)) {
            const QList<Span> fields = arguments(i);
            m_reading.windowName = stringLiteralValue(c.at(i + 1));
            if (fields.size() > 1 && c.isString(fields[1].first))
                m_reading.windowTitle = stringLiteralValue(c.at(fields[1].first));
            if (fields.size() > 5) {
                m_reading.windowWidth = c.text(fields[4].first, fields[4].last).toInt();
                m_reading.windowHeight = c.text(fields[5].first, fields[5].last).toInt();
            }
            i = c.closing(i);
        }
    }
}

void Reader::readRow(int open)
{
    const Code &c = m_cpp;
    const std::optional<Kind> kind = kindNamed(c.at(open + 5));
    if (!kind)
        return;
    TableRow row;
    row.control = stringLiteralValue(c.at(open + 1));
    row.kind = *kind;
    row.lines = c.lines(open, c.closing(open));
    const QList<Span> fields = arguments(open);
    for (const Span &field : fields) {
        row.fields.append(c.text(field.first, field.last));
        row.fieldSpans.append({c.startOf(field.first), c.endOf(field.last)});
    }
    if (c.closing(open) < c.size())
        row.closing = c.startOf(c.closing(open));
    if (fields.size() > 2)
        for (int i = fields[2].first; i <= fields[2].last && c.isString(i); ++i)
            row.caption += stringLiteralValue(c.at(i));
    m_reading.rows.append(row);
}

// The comma-separated spans inside the brackets opening at `open`.
QList<Span> Reader::arguments(int open) const
{
    const Code &c = m_cpp;
    const int close = c.closing(open);
    QList<Span> spans;
    int first = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (c.is(i, u"(") || c.is(i, u"[") || c.is(i, u"{")) {
            i = c.closing(i);
        } else if (c.is(i, u",")) {
            if (i > first)
                spans.append({first, i - 1});
            first = i + 1;
        }
    }
    if (qMin(close, c.size()) > first)
        spans.append({first, qMin(close, c.size()) - 1});
    return spans;
}

void Reader::addFunction(Function function)
{
    m_functions.append(std::move(function));
    readBody(int(m_functions.size()) - 1);
}

bool Reader::afterMemberAccess(int at) const
{
    return m_cpp.is(at - 1, u".") || m_cpp.is(at - 1, u"::") ||
           (m_cpp.is(at - 1, u"->") && !m_cpp.is(at - 2, u"this"));
}

// The calls, connections, reads and writes of one body. A lambda given to
// a connection is read as a function of its own.
void Reader::readBody(int index)
{
    const Code &c = m_cpp;
    const int open = m_functions[index].open;
    const int close = m_functions[index].close;
    for (int i = open + 1; i < close && i < c.size(); ++i) {
        if ((c.is(i, u"connectHandler") || c.is(i, u"filterTyping") || c.is(i, u"connect")) &&
            c.is(i + 1, u"(") && !afterMemberAccess(i)) {
            i = readConnection(i);
            continue;
        }
        const auto control = controlAt(i);
        const bool statementStart = c.is(i - 1, u";") || c.is(i - 1, u"{") || c.is(i - 1, u"}");
        if (control && statementStart && c.is(i + 1, u"=") && c.is(i + 2, u"new")) {
            i = readMaking(i, control->first);
            continue;
        }
        // Text1->installEventFilter(this): the window's eventFilter sees
        // what is typed into it, as filterTyping's handler does.
        if (control && c.is(i + 1, u"->") && c.is(i + 2, u"installEventFilter")) {
            m_connections.append({PlaceKind::KeyFilter, control->first,
                                  QStringLiteral("eventFilter"), c.lines(i, c.closing(i + 3))});
            i = c.closing(i + 3);
            continue;
        }
        if (control) {
            readAccess(i, control->first, control->second, index);
            i = control->second;
            continue;
        }
        if (!c.isWord(i) || !c.is(i + 1, u"("))
            continue;
        if (!afterMemberAccess(i))
            m_functions[index].calls.insert(c.at(i).toString());
        else if (c.is(i - 1, u"::") && c.isWord(i - 2))
            m_functions[index].calls.insert(c.at(i - 2).toString() + QStringLiteral("::") +
                                            c.at(i).toString());
    }
}

std::optional<std::pair<QString, int>> Reader::controlAt(int at) const
{
    const Code &c = m_cpp;
    if (!c.isWord(at) || afterMemberAccess(at))
        return std::nullopt;
    if (c.is(at, u"control") && c.is(at + 1, u"<")) {
        int k = at + 2;
        while (k < c.size() && !c.is(k, u">") && !c.is(k, u";"))
            ++k;
        if (c.is(k, u">") && c.is(k + 1, u"(") && c.isString(k + 2) && c.is(k + 3, u")"))
            return std::pair{stringLiteralValue(c.at(k + 2)), k + 3};
        return std::nullopt;
    }
    const auto member = m_members.constFind(c.at(at));
    if (member == m_members.cend() || c.is(at + 1, u"("))
        return std::nullopt;
    return std::pair{*member, at};
}

// Control->reader() reads it, any other function changes it, and handing
// the control itself to a function lets that function change it.
void Reader::readAccess(int at, const QString &control, int last, int function)
{
    const Code &c = m_cpp;
    const QString &name = m_functions[function].name;
    if (c.is(last + 1, u"->") && c.isWord(last + 2)) {
        const bool call = c.is(last + 3, u"(");
        const int end = call ? c.closing(last + 3) : last + 2;
        const PlaceKind kind =
            !call || onlyReads(c.at(last + 2)) ? PlaceKind::Read : PlaceKind::Write;
        m_accesses.append({kind, control, name, c.lines(at, end)});
    } else if (c.is(at - 1, u"(") || c.is(at - 1, u",")) {
        m_accesses.append({PlaceKind::Write, control, name, c.lines(at, last)});
    }
}

// Text1 = new QLineEdit(this); and the statements right after it that set
// it up, Text1->setObjectName("Text1"); and the like: where a window
// written without a table makes the control, as its row does in a table.
int Reader::readMaking(int at, const QString &control)
{
    const Code &c = m_cpp;
    const QStringView member = c.at(at);
    int end = at;
    while (end < c.size() && !c.is(end, u";"))
        end = c.is(end, u"(") || c.is(end, u"{") ? c.closing(end) + 1 : end + 1;
    while (c.is(end + 1, member) && c.is(end + 2, u"->") && !c.is(end + 3, u"installEventFilter")) {
        int next = end + 1;
        while (next < c.size() && !c.is(next, u";"))
            next = c.is(next, u"(") || c.is(next, u"{") ? c.closing(next) + 1 : next + 1;
        end = next;
    }
    if (std::none_of(m_made.cbegin(), m_made.cend(),
                     [&](const auto &made) { return made.first == control; }))
        m_made.append({control, c.lines(at, end)});
    return end;
}

// connectHandler(control, &Class::signal, &Class::handler or a lambda);
// filterTyping(control, &Class::handler);
// connect(control, &Class::signal, this, &Class::slot or a lambda);
int Reader::readConnection(int at)
{
    const Code &c = m_cpp;
    const int close = c.closing(at + 1);
    const QList<Span> args = arguments(at + 1);
    if (args.size() < 2)
        return close;
    QString control;
    if (const auto found = controlAt(args.first().first);
        found && found->second == args.first().last)
        control = found->first;

    const Span handler = args.last();
    Connection connection{c.is(at, u"filterTyping") ? PlaceKind::KeyFilter : PlaceKind::Connection,
                          control,
                          {},
                          c.lines(at, c.is(close + 1, u";") ? close + 1 : close)};
    // &QPushButton::clicked, or the same inside qOverload<int>(...) or a
    // cast: the signal is the last name written.
    if (connection.kind == PlaceKind::Connection && args.size() > 2)
        for (int i = args[1].last; i >= args[1].first; --i)
            if (c.isWord(i)) {
                connection.signal = c.at(i).toString();
                break;
            }
    if (c.is(handler.first, u"&")) {
        for (int i = handler.last; i > handler.first; --i)
            if (c.isWord(i)) {
                connection.handler = c.at(i).toString();
                break;
            }
    } else if (c.is(handler.first, u"[")) {
        int body = c.closing(handler.first) + 1;
        while (body <= handler.last && !c.is(body, u"{"))
            body = c.is(body, u"(") ? c.closing(body) + 1 : body + 1;
        if (body <= handler.last) {
            connection.lambda = int(m_functions.size());
            m_functions.append({{}, {}, handler.first, body, c.closing(body), {}});
            readBody(connection.lambda);
        }
    }
    if (!control.isEmpty())
        m_connections.append(connection);
    return close;
}

QList<SourcePlace> Reader::placesOf(const QString &name, const LineRange &made) const
{
    QList<SourcePlace> places = {{PlaceKind::Row, SourceFile::Cpp, made, name, {}}};

    QList<int> reached;
    for (const Connection &connection : m_connections) {
        if (connection.control != name)
            continue;
        places.append({connection.kind, SourceFile::Cpp, connection.lines, name, connection.handler,
                       connection.signal});
    }
    for (int i = 0; i < m_functions.size(); ++i) {
        const Function &function = m_functions[i];
        const bool connected = std::any_of(
            m_connections.cbegin(), m_connections.cend(), [&](const Connection &connection) {
                return connection.control == name &&
                       (connection.lambda >= 0
                            ? connection.lambda == i
                            : function.isMember() && connection.handler == function.name);
            });
        if (connected)
            reached.append(i);
    }
    // The window's functions the handlers call run on the same event:
    // form3's Option2 handler does its work by calling Option1's.
    const qsizetype connected = reached.size();
    for (qsizetype next = 0; next < reached.size(); ++next) {
        for (int i = 0; i < m_functions.size(); ++i) {
            const Function &function = m_functions[i];
            if (function.isCalledBy(m_functions[reached[next]]) && !reached.contains(i))
                reached.append(i);
        }
    }
    for (qsizetype i = 0; i < reached.size(); ++i) {
        const Function &function = m_functions[reached[i]];
        places.append({i < connected ? PlaceKind::Handler : PlaceKind::Called, SourceFile::Cpp,
                       m_cpp.lines(function.start, function.close), name, function.name});
    }

    if (m_memberLines.contains(name)) {
        const int line = m_memberLines.value(name);
        places.append({PlaceKind::Member, SourceFile::Header, {line, line}, name, {}});
    }
    for (const Access &access : m_accesses)
        if (access.control == name)
            places.append({access.kind, SourceFile::Cpp, access.lines, name, access.function});
    return places;
}

} // namespace

QList<SourcePlace> WindowReading::placesOf(const QString &control) const
{
    QList<SourcePlace> found;
    for (const SourcePlace &place : places)
        if (place.control == control)
            found.append(place);
    return found;
}

WindowReading readWindow(QStringView cpp, QStringView header)
{
    return Reader(cpp, header).read();
}
