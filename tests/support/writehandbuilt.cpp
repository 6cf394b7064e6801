// Writes the .cpp behind handbuiltwindows.h: for each sample window, a
// QWidget whose constructor holds the Qt statements that the lessons show
// for the rows of the window's layout table, read from the sources embedded
// in the lessons' library. A row that cannot be read fails the build.
//
//   write-handbuilt OUTPUT.cpp

#include "layoutrules.h"
#include "lessonsource.h"
#include "rowdecoding.h"
#include "rowstatements.h"
#include "samples.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

// Exits with status 1 and never returns, so a caller may go on after its check as if it had
// passed, as `windowFromStatements` does with `*decoded`.
[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "write-handbuilt: %s\n", qPrintable(what));
    std::exit(1);
}

// The class definition and the `new` in `buildFromStatements` both take their name from here, so
// the two agree: `form8` gives `Form8ByHand`. The form name must not be empty, since its first
// character is written to.
QString windowClass(const QString &form)
{
    QString name = form;
    name[0] = name[0].toUpper();
    return name + QStringLiteral("ByHand");
}

QString windowFromStatements(const QString &form)
{
    const LessonSource source = loadLessonSource(form);
    if (source.form.isEmpty())
        fail(QStringLiteral("the lessons hold no source of ") + form);
    QString text = QStringLiteral("class %1 : public QWidget\n{\npublic:\n    %1()\n    {\n")
                       .arg(windowClass(form));
    // Both values go in through one `arg` call, so a `%2` inside the first would stay as text.
    text += QStringLiteral("        setObjectName(%1);\n        setWindowTitle(%2);\n")
                .arg(LayoutTable::stringLiteral(form),
                     LayoutTable::stringLiteral(source.reading.windowTitle));
    // The statements keep the order of the table's rows, and the first row that does not decode
    // ends the program before any output is opened.
    for (const TableRow &row : source.reading.rows) {
        const std::optional<DecodedRow> decoded = decodeRow(row);
        if (!decoded)
            fail(QStringLiteral("%1: the row of %2 cannot be read").arg(form, row.control));
        for (const QString &statement : qtStatements(*decoded, QApplication::font()))
            text += QStringLiteral("        ") + statement + u'\n';
    }
    return text + QStringLiteral("    }\n};\n\n");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before `windowFromStatements` asks for `QApplication::font()`.
    QApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: write-handbuilt OUTPUT.cpp"));

// Turns each entry of the sample list into its class name as a string, ignoring the folder; the
// trailing comma is allowed in the braces below.
#define SAMPLE_FORM(Class, folder) QStringLiteral(#Class),
    const QStringList forms = {FOR_EACH_SAMPLE(SAMPLE_FORM)};
#undef SAMPLE_FORM

    QString text =
        QStringLiteral("// Written by write-handbuilt from the lessons' Qt statements.\n\n"
                       "#include \"handbuiltwindows.h\"\n\n#include \"handshape.h\"\n\n"
                       "#include <QtWidgets>\n\nnamespace {\n\n");
    for (const QString &form : forms)
        text += windowFromStatements(form);
    // Closes the unnamed namespace first, so that `buildFromStatements` can be linked from other
    // sources while the window classes stay private.
    text +=
        QStringLiteral("} // namespace\n\nQWidget *buildFromStatements(const QString &form)\n{\n");
    for (const QString &form : forms)
        text += QStringLiteral("    if (form == u%1)\n        return new %2;\n")
                    .arg(LayoutTable::stringLiteral(form), windowClass(form));
    text += QStringLiteral("    return nullptr;\n}\n");

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
        fail(QStringLiteral("cannot write ") + out.fileName());
    return 0;
}
