/*
 * Reads a form's .cpp and .h from the program's resources and works out which lines of them belong
 * to which control. It goes by regular expressions and line shapes, not by parsing C++, so the
 * sources must keep the layout the patterns expect. The passes build on each other: the layout
 * table gives the controls, the header maps members to them, the connections tie handlers to them,
 * and the function definitions are then followed from those handlers. Line numbers in the result
 * count from 1, while the loops index from 0.
 */
#include "lessonsource.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<Kind> kindFromName(QStringView name)
{
    static const QHash<QString, Kind> kinds = {
        {"CommandButton", Kind::CommandButton},
        {"Label", Kind::Label},
        {"TextBox", Kind::TextBox},
        {"CheckBox", Kind::CheckBox},
        {"OptionButton", Kind::OptionButton},
        {"ComboBox", Kind::ComboBox},
        {"ListBox", Kind::ListBox},
        {"Frame", Kind::Frame},
        {"Shape", Kind::Shape},
        {"Timer", Kind::Timer},
    };
    const auto found = kinds.constFind(name.toString());
    if (found == kinds.cend())
        return std::nullopt;
    return *found;
}

// The line where the brace group opening on `first` closes; braces inside
// quoted captions do not count.
int closingLine(const QStringList &lines, int first)
{
    int depth = 0;
    for (int i = first; i < lines.size(); ++i) {
        // Quotes are tracked afresh on each line, as an ordinary literal does not cross lines; the
        // depth carries over from line to line.
        bool quoted = false;
        const QString &line = lines[i];
        for (int c = 0; c < line.size(); ++c) {
            // Passes over the escaped character, so \" inside a caption does not end it.
            if (line[c] == u'\\' && quoted) {
                ++c;
            } else if (line[c] == u'"') {
                quoted = !quoted;
            } else if (!quoted && line[c] == u'{') {
                ++depth;
            } else if (!quoted && line[c] == u'}' && --depth == 0) {
                return i;
            }
        }
    }
    // A group that does not close is taken as its first line alone, so the caller still moves
    // forward.
    return first;
}

// Counts the newlines before the offset, so the result is 0 for the first line and callers add 1.
int lineAt(const QString &text, qsizetype offset)
{
    return int(QStringView(text).left(offset).count(u'\n'));
}

// Whether the lines of the body, after its first, call the function.
bool calls(const QStringList &lines, const LineRange &body, const QString &function)
{
    const QString call = function + u'(';
    // Starting at first + 1 passes over the definition's own line, which would otherwise count as
    // a call to itself; line - 1 turns the line number into a list index.
    for (int line = body.first + 1; line <= body.last; ++line) {
        const QString &text = lines[line - 1];
        const qsizetype at = text.indexOf(call);
        // The text reShow( holds Show( at 2, but the letter before it belongs to a longer name, so
        // that is no call to Show.
        if (at >= 0 && (at == 0 || !(text[at - 1].isLetterOrNumber() || text[at - 1] == u'_')))
            return true;
    }
    return false;
}

void readOpeningComment(const QStringList &lines, LessonSource &lesson)
{
    QStringList said;
    for (const QString &line : lines) {
        if (!line.startsWith(u"//"))
            break;
        said << line.mid(2).trimmed();
    }
    // value(0) and mid(2) give empty results when the comment is shorter, so a source without one
    // gets an empty title and explanation.
    lesson.title = said.value(0);
    // The first line is the title and the second the blank that ends it;
    // the explanation keeps the comment's own line breaks.
    lesson.explanation = said.mid(2).join(u'\n');
}

} // namespace

QString kindName(Kind kind)
{
    // With no default, a compiler that checks switches can point out a Kind that is left out here.
    switch (kind) {
    case Kind::CommandButton:
        return QStringLiteral("ปุ่ม");
    case Kind::Label:
        return QStringLiteral("ป้าย");
    case Kind::TextBox:
        return QStringLiteral("กล่องข้อความ");
    case Kind::CheckBox:
        return QStringLiteral("กล่องกาเครื่องหมาย");
    case Kind::OptionButton:
        return QStringLiteral("ปุ่มตัวเลือก");
    case Kind::ComboBox:
        return QStringLiteral("กล่องคอมโบ");
    case Kind::ListBox:
        return QStringLiteral("กล่องรายการ");
    case Kind::Frame:
        return QStringLiteral("กรอบ");
    case Kind::Shape:
        return QStringLiteral("รูปทรง");
    case Kind::Timer:
        return QStringLiteral("ตัวจับเวลา");
    }
    return {};
}

namespace {

// The lesson read from the two texts.
LessonSource parseLessonSource(const QString &form, const QString &cpp, const QString &header)
{
    LessonSource lesson;
    lesson.form = form;
    lesson.cppName = form + QStringLiteral(".cpp");
    lesson.headerName = form + QStringLiteral(".h");
    lesson.cpp = cpp;
    lesson.header = header;

    const QStringList lines = cpp.split(u'\n');
    readOpeningComment(lines, lesson);

    // The window's row has a quoted string as its second value where a control's row has Kind::,
    // which tells the two apart.
    static const QRegularExpression windowRow(QString::fromUtf8(R"re(^\s*\{"\w+",\s*"([^"]*)")re"));
    static const QRegularExpression controlRow(
        QString::fromUtf8(R"re(^\s*\{"(\w+)",\s*Kind::(\w+),)re"));
    bool inTable = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (!inTable) {
            inTable = line.contains(u"const Layout layoutTable");
            continue;
        }
        if (line.startsWith(u"};"))
            break;
        if (lesson.windowTitle.isEmpty()) {
            const QRegularExpressionMatch window = windowRow.match(line);
            if (window.hasMatch()) {
                lesson.windowTitle = window.captured(1);
                continue;
            }
        }
        const QRegularExpressionMatch row = controlRow.match(line);
        if (!row.hasMatch())
            continue;
        const std::optional<Kind> kind = kindFromName(row.capturedView(2));
        if (!kind)
            continue;
        const int last = closingLine(lines, i);
        lesson.controls.append({row.captured(1), *kind, {i + 1, last + 1}, {}, {}, {}, {}, 0});
        i = last;
    }

    auto controlNamed = [&](const QString &name) -> LessonControl * {
        for (LessonControl &control : lesson.controls)
            if (control.name == name)
                return &control;
        return nullptr;
    };

    // The header's members stand for the controls they are built from.
    QHash<QString, QString> members;
    static const QRegularExpression member(
        QString::fromUtf8(R"re((\w+)\s*=\s*control<\w+>\("(\w+)"\))re"));
    const QStringList headerLines = header.split(u'\n');
    for (int i = 0; i < headerLines.size(); ++i) {
        const QRegularExpressionMatch found = member.match(headerLines[i]);
        if (!found.hasMatch())
            continue;
        members.insert(found.captured(1), found.captured(2));
        if (LessonControl *control = controlNamed(found.captured(2)))
            control->memberLine = i + 1;
    }

    // connectHandler(control<T>("Name") or Member, &Sender::signal, &form::handler);
    // filterTyping(Member, &form::handler);
    static const QRegularExpression connection(QString::fromUtf8(
        R"re(\b(connectHandler|filterTyping)\(\s*(?:control<\w+>\("(\w+)"\)|(\w+))\s*,[^;]*?&\w+::(\w+)\s*\);)re"));
    // The pointers lead into lesson.controls, so nothing may be appended to that list from here
    // on: a reallocation would leave them dangling.
    QHash<QString, LessonControl *> handlerControls;
    // Matched on the whole text because a call may span lines. The [^;]*? stays within one
    // statement, and the &Class::name captured is the one right before the closing bracket, so it
    // is the handler and not the signal.
    for (auto it = connection.globalMatch(cpp); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        // A member the header does not define gives an empty name, which finds no control, and the
        // connection is passed over.
        const QString name =
            found.hasCaptured(2) ? found.captured(2) : members.value(found.captured(3));
        LessonControl *control = controlNamed(name);
        if (!control)
            continue;
        control->handlers.append(
            {lineAt(cpp, found.capturedStart()) + 1, lineAt(cpp, found.capturedEnd()) + 1});
        const QString handler = found.captured(4);
        // One text goes with each range in handlers; the two lists must grow together to keep
        // matching by index.
        control->handlerPlaces.append((found.captured(1) == u"filterTyping"
                                           ? QStringLiteral("ตัวกรองการพิมพ์ ")
                                           : QStringLiteral("เชื่อมกับ ")) +
                                      handler);
        handlerControls.insert(handler, control);
    }

    // The window's own functions, each from its first line to its closing
    // brace, in the order the file defines them.
    static const QRegularExpression definition(QString::fromUtf8(R"re(^void\s+\w+::(\w+)\()re"));
    using Function = std::pair<QString, LineRange>;
    QList<Function> functions;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch found = definition.match(lines[i]);
        if (!found.hasMatch())
            continue;
        // A body ends at the first line that is exactly }, so an indented brace does not end it;
        // without such a line it runs to the end of the file.
        int last = i;
        while (last + 1 < lines.size() && lines[last] != u"}")
            ++last;
        functions.append({found.captured(1), {i + 1, last + 1}});
        i = last;
    }

    // Each handler's definition, then the definitions of the window's
    // functions it calls, which run on the same event: form3's Option2
    // handler does its work by calling Option1's.
    for (LessonControl &control : lesson.controls) {
        // Holds the connected handlers first and after them the functions reached through calls;
        // connected marks the border between the two.
        QList<Function> reached;
        for (const Function &function : functions)
            if (handlerControls.value(function.first) == &control)
                reached.append(function);
        const qsizetype connected = reached.size();
        auto isReached = [&](const QString &name) {
            return std::any_of(reached.cbegin(), reached.cend(),
                               [&](const Function &function) { return function.first == name; });
        };
        // The list grows while it is walked, so calls made by called functions are followed too.
        // If A is connected, A calls B, and B calls C and A, the list goes from A to A B to A B C,
        // and isReached keeps A from being added again, which ends the walk. It goes by index
        // because append may move the elements.
        for (qsizetype next = 0; next < reached.size(); ++next)
            for (const Function &function : functions)
                if (!isReached(function.first) &&
                    calls(lines, reached[next].second, function.first))
                    reached.append(function);
        for (qsizetype i = 0; i < connected; ++i) {
            control.handlers.append(reached[i].second);
            control.handlerPlaces.append(QStringLiteral("ตัวจัดการ ") + reached[i].first);
        }
        for (qsizetype i = connected; i < reached.size(); ++i) {
            control.called.append(reached[i].second);
            control.calledNames.append(reached[i].first);
        }
    }
    return lesson;
}

} // namespace

LessonSource loadLessonSource(const QString &form)
{
    const QString base = QStringLiteral(":/lessons/") + form;
    const QString cpp = readResource(base + QStringLiteral(".cpp"));
    // The empty form of a default LessonSource is how callers tell that there is no lesson. A
    // header that cannot be read is no such sign: the lesson is then built without its members.
    if (cpp.isEmpty())
        return {};
    return parseLessonSource(form, cpp, readResource(base + QStringLiteral(".h")));
}
