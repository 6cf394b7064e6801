/*
 * Finds the embedded .cpp and .h that build a form's window in plain Qt and gathers what they say.
 * loadTwinSource chooses the pair, then hands its text to the other functions, which work on that
 * text alone and can be called in any order.
 */
#include "twinsource.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString Folder = QStringLiteral(":/plainqt/");

QString readResource(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text, so a twin without its header still loads,
    // with an empty className.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The words of a line that is a comment alone, or nothing.
std::optional<QString> commentWords(QStringView line)
{
    const QStringView text = line.trimmed();
    if (!text.startsWith(u"//"))
        return std::nullopt;
    return text.mid(2).trimmed().toString();
}

} // namespace

QList<TwinDifference> twinDifferences(QStringView cpp)
{
    QList<TwinDifference> differences;
    bool open = false; // whether the next comment line goes on with the last difference
    int number = 0;
    for (const QStringView line : cpp.split(u'\n')) {
        ++number;
        const std::optional<QString> words = commentWords(line);
        // Code, a blank line or a bare // ends the difference, so an ordinary comment further down
        // is not joined to it.
        if (!words || words->isEmpty()) {
            open = false;
        } else if (words->startsWith(DifferenceMark)) {
            // The view's size leaves out the array's closing null, so mid() drops the mark and
            // nothing after it.
            differences.append({number, words->mid(QStringView(DifferenceMark).size()).trimmed()});
            open = true;
        } else if (open) {
            differences.last().text += u' ' + *words;
        }
    }
    return differences;
}

QStringList picturesShown(QStringView cpp)
{
    // The name may hold no slash, so a picture in a folder below images is not matched.
    static const QRegularExpression named(QStringLiteral("\":/images/([^\"/]+)\""));
    QStringList pictures;
    for (QRegularExpressionMatchIterator it = named.globalMatch(cpp); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString picture = QStringLiteral("images/") + match.captured(1);
        if (!pictures.contains(picture))
            pictures.append(picture);
    }
    return pictures;
}

QString declaredClass(QStringView header)
{
    static const QRegularExpression declared(
        QStringLiteral("\\bclass\\s+(\\w+)\\s*:\\s*public\\s+Q\\w+"));
    return declared.match(header).captured(1);
}

TwinSource loadTwinSource(const QString &form)
{
    const QString named = QStringLiteral("setObjectName(\"%1\")").arg(form);
    for (const QString &cppName : QDir(Folder).entryList({QStringLiteral("*.cpp")})) {
        const QString cpp = readResource(Folder + cppName);
        // A cheap search that spares reading most files in full; it can also hit a control's name,
        // so it does not settle the match.
        if (!cpp.contains(named))
            continue;
        TwinSource twin;
        twin.cppName = cppName;
        // The filter lets in only names ending in .cpp, so cutting four characters turns form1.cpp
        // into form1.h.
        twin.headerName = cppName.chopped(4) + QStringLiteral(".h");
        twin.cpp = cpp;
        twin.header = readResource(Folder + twin.headerName);
        twin.reading = readWindow(twin.cpp, twin.header);
        // The reading tells the window's own name from a control's, so a file that merely has a
        // control of that name is passed over.
        if (twin.reading.windowName != form)
            continue;
        twin.form = form;
        twin.className = declaredClass(twin.header);
        twin.differences = twinDifferences(twin.cpp);
        twin.pictures = picturesShown(twin.cpp);
        return twin;
    }
    return {};
}
