#include "lessonsource.h"

#include <QFile>

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QList<LessonParagraph> lessonParagraphs(const QStringList &lines)
{
    QList<LessonParagraph> paragraphs;
    bool open = false; // whether the next line may go on with the last paragraph
    for (const QString &line : explanationLines(lines)) {
        const QString text = line.trimmed();
        if (text.isEmpty()) {
            open = false;
            continue;
        }
        const bool item = text.startsWith(u"- ");
        if (open && !item) {
            paragraphs.last().text += u' ' + text;
        } else {
            paragraphs.append({item ? text.mid(2).trimmed() : text, item});
            open = true;
        }
    }
    return paragraphs;
}

LessonSource loadLessonSource(const QString &form)
{
    const QString base = QStringLiteral(":/lessons/") + form;
    LessonSource lesson;
    lesson.cpp = readResource(base + QStringLiteral(".cpp"));
    if (lesson.cpp.isEmpty())
        return {};
    lesson.form = form;
    lesson.cppName = form + QStringLiteral(".cpp");
    lesson.headerName = form + QStringLiteral(".h");
    lesson.header = readResource(base + QStringLiteral(".h"));
    lesson.reading = readWindow(lesson.cpp, lesson.header);
    // The first line is the title and the second the blank that ends it;
    // the explanation keeps the comment's own line breaks.
    const QStringList &comment = lesson.reading.openingComment;
    lesson.title = comment.value(0);
    const QStringList lines = comment.mid(2);
    lesson.explanation = explanationLines(lines).join(u'\n');
    lesson.paragraphs = lessonParagraphs(lines);
    lesson.exercises = lessonExercises(lines);
    return lesson;
}
