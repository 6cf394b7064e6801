/*
 * Turns the program's arguments into a StartRequest without carrying it out, and opens the windows
 * that such a request names. One option table feeds both the parser and the bilingual help, so the
 * two stay in step. sampleNames builds the list of samples from the registry; readCommandLine
 * checks form names against the list it is given, hands --check and --save-project to functions of
 * their own, and returns a refusal at the first problem. The registry must hold its forms, menu
 * first, before sampleNames or openRequested is called.
 */
#include "commandline.h"

#include "form_menu.h"
#include "formregistry.h"
#include "lessonloader.h"
#include "samples.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// Each option's names, the name of its value, and what it does in Thai and
// in English; the help is written from these as the parser reads them.
struct OptionText
{
    // Stored without dashes. Help shows a one-letter name with one dash and a longer one with two,
    // and recognises --save-project and --check by the first name here.
    QStringList names;
    // Empty for a flag. QCommandLineOption then expects no value, and helpText and misusedOption
    // use the same test to tell flags from options that take one.
    QString value;
    QString thai;
    QString english;
};

const QList<OptionText> &optionTexts()
{
    // Built on the first call and kept until the program ends, so the pointers that optionNamed
    // returns into the list stay valid.
    static const QList<OptionText> options = {
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("แสดงวิธีใช้นี้"),
         QStringLiteral("Show this help.")},
        {{QStringLiteral("list")},
         {},
         QStringLiteral("แสดงชื่อ ชื่อภาษาไทย และคลาสของหน้าต่างที่เขียนด้วย Qt ล้วน "
                        "ของโปรแกรมตัวอย่างทุกโปรแกรม"),
         QStringLiteral("List each sample's form name, Thai title, and the class of its twin "
                        "written in plain Qt.")},
        {{QStringLiteral("open")},
         QStringLiteral("FORM"),
         QStringLiteral("เริ่มโดยเปิดโปรแกรมตัวอย่าง FORM ไว้ข้างเมนู"),
         QStringLiteral("Start with the sample FORM open beside the menu.")},
        {{QStringLiteral("lesson")},
         QStringLiteral("FORM"),
         QStringLiteral("เริ่มโดยเปิดบทเรียนของโปรแกรมตัวอย่าง FORM ไว้ข้างหน้าต่างของมัน"),
         QStringLiteral("Start with the lesson of the sample FORM open beside its window.")},
        {{QStringLiteral("save-project")},
         QStringLiteral("FORM"),
         QStringLiteral("เขียนโปรเจกต์ของโปรแกรมตัวอย่าง FORM ลงในโฟลเดอร์ DIR "
                        "ที่ว่างหรือยังไม่มี แล้วจบ ไม่ต้องมีจอภาพ"),
         QStringLiteral("Write the project of the sample FORM into the folder DIR, empty "
                        "or new, and exit; needs no display.")},
        {{QStringLiteral("plain-qt")},
         {},
         QStringLiteral("ใช้กับ --save-project: เขียนโปรเจกต์ของหน้าต่างที่เขียนด้วย Qt ล้วน "
                        "ซึ่งต้องการเพียง Qt 6"),
         QStringLiteral("With --save-project: write the project of the window written in plain "
                        "Qt, which needs Qt 6 alone.")},
        {{QStringLiteral("check")},
         QStringLiteral("FORM"),
         QStringLiteral("สร้าง FILE.cpp เป็นไฟล์ .cpp ของโปรแกรมตัวอย่าง FORM แล้วตรวจแบบฝึกหัดที่แก้โค้ด "
                        "บรรทัดละข้อ ไม่ต้องมีจอภาพ จบด้วยสถานะ 0 เมื่อผ่านทุกข้อ 1 เมื่อไม่ผ่านบางข้อ "
                        "3 เมื่อสร้างไม่ได้ 4 เมื่อเครื่องยังไม่มีเครื่องมือสร้าง"),
         QStringLiteral("Build FILE.cpp as the .cpp of the sample FORM and check its code "
                        "exercises, a line each; needs no display. Exits 0 when all pass, 1 when "
                        "one fails, 3 when it does not build, 4 when a build tool is missing.")},
    };
    return options;
}

QString helpText(const QString &program)
{
    // Both places marked %1 take the program's name from the single arg call.
    QString text = QStringLiteral("ใช้: %1 [ตัวเลือก]\nUsage: %1 [options]\n\n"
                                  "เปิดหน้าต่างเมนูของโปรแกรมตัวอย่างสำหรับผู้เรียนภาษาไทย\n"
                                  "Opens the menu of the sample programs for Thai learners.\n\n"
                                  "ตัวเลือก / Options:\n")
                       .arg(program);
    for (const OptionText &option : optionTexts()) {
        QStringList names;
        for (const QString &name : option.names)
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // The first entry becomes "-h, --help"; an option with a value becomes, for example,
        // "--open FORM".
        QString shown = names.join(QStringLiteral(", "));
        if (!option.value.isEmpty())
            shown += u' ' + option.value;
        // The parser reads one value per option, so the table has room for FORM alone. DIR here
        // and FILE.cpp below arrive as positional arguments and are added to the help by hand.
        if (option.names.first() == QLatin1String("save-project"))
            shown += QStringLiteral(" DIR");
        if (option.names.first() == QLatin1String("check"))
            shown += QStringLiteral(" FILE.cpp");
        text +=
            QStringLiteral("  %1\n      %2\n      %3\n").arg(shown, option.thai, option.english);
    }
    return text;
}

QString formNames(const QList<SampleName> &samples)
{
    QStringList names;
    for (const SampleName &sample : samples)
        names << sample.form;
    return names.join(QStringLiteral(", "));
}

// Both sentences must be finished before they come here, since this function only joins them with
// the list of samples.
StartRequest refusal(const QString &thai, const QString &english, const QList<SampleName> &samples)
{
    const QString forms = formNames(samples);
    // The three texts go in with one arg call, which fills the places in a single pass: a % sign
    // followed by a digit in something the user typed is left as it is. Chained calls would
    // replace it. Status 2 is one that --check does not list among its own results (0, 1, 3 and
    // 4).
    return {.action = StartRequest::Action::Refuse,
            .text = QStringLiteral("%1 โปรแกรมตัวอย่างที่มีคือ %3\n%2 The samples are %3.\n")
                        .arg(thai, english, forms),
            .status = 2};
}

StartRequest printed(const QString &text)
{
    return {.action = StartRequest::Action::Print, .text = text};
}

bool isSample(const QString &form, const QList<SampleName> &samples)
{
    // The comparison is exact, so a name that differs only in case is not a sample.
    return std::any_of(samples.cbegin(), samples.cend(),
                       [&](const SampleName &sample) { return sample.form == form; });
}

// The option that an argument such as --open or -h names, or nullptr.
const OptionText *optionNamed(QString argument)
{
    if (!argument.startsWith(u'-'))
        return nullptr;
    // Both --open and -h lose their dashes here, giving "open" and "h". A lone "-" becomes an
    // empty name, which matches no option and gives nullptr.
    argument.remove(0, argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const OptionText &option : optionTexts())
        if (option.names.contains(argument))
            return &option;
    return nullptr;
}

// Why the parser stopped at an option it knows: a value given to one that
// takes none, or the last one left without its value.
StartRequest misusedOption(const QStringList &arguments, const QList<SampleName> &samples)
{
    // Starts at 1 to pass over the program's name and stops at "--", after which the parser takes
    // everything as positional.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        // For --list=5 this gives "--list", which differs from the whole argument. That difference
        // is how the steps below know that a value was attached with an equals sign.
        const QString option = arguments[i].section(u'=', 0, 0);
        const OptionText *known = optionNamed(option);
        if (!known)
            continue;
        if (!known->value.isEmpty()) {
            // In "--open --list" the parser takes "--list" as the value of --open. Skipping it
            // here keeps the walk in step with the parser, so that a value is not mistaken for an
            // option.
            if (option == arguments[i])
                ++i; // the value is the next argument, whatever it looks like
            continue;
        }
        if (option != arguments[i])
            return refusal(QStringLiteral("ตัวเลือก %1 ไม่รับค่า").arg(option),
                           QStringLiteral("%1 takes no value.").arg(option), samples);
    }
    // No flag was given a value, so the fault is a missing one. An option takes the next argument
    // as its value whenever there is one, so only the last argument can be left without.
    const QString option = arguments.constLast();
    if (option == QLatin1String("--check"))
        return refusal(QStringLiteral("ตัวเลือก %1 ต้องมีชื่อโปรแกรมตัวอย่างและไฟล์ตามหลัง").arg(option),
                       QStringLiteral("%1 needs a sample and a file after it.").arg(option),
                       samples);
    if (option == QLatin1String("--save-project"))
        return refusal(QStringLiteral("ตัวเลือก %1 ต้องมีชื่อโปรแกรมตัวอย่างและโฟลเดอร์ตามหลัง").arg(option),
                       QStringLiteral("%1 needs a sample and a folder after it.").arg(option),
                       samples);
    return refusal(QStringLiteral("ตัวเลือก %1 ต้องมีชื่อโปรแกรมตัวอย่างตามหลัง").arg(option),
                   QStringLiteral("%1 needs the name of a sample after it.").arg(option), samples);
}

// The form and the folder of --save-project, or why they are refused.
StartRequest saveRequest(const QCommandLineParser &parser, const StartRequest &named,
                         const QList<SampleName> &samples)
{
    // Without this test --list or --help would be silently dropped, because readCommandLine comes
    // here before it looks at either.
    if (parser.isSet(QStringLiteral("list")) || parser.isSet(QStringLiteral("help")))
        return refusal(QStringLiteral("--save-project ใช้คู่กับ --list หรือ --help ไม่ได้"),
                       QStringLiteral("--save-project goes with neither --list nor --help."),
                       samples);
    if (!named.open.isEmpty() || !named.lesson.isEmpty())
        return refusal(QStringLiteral("--save-project ใช้คู่กับ --open หรือ --lesson ไม่ได้"),
                       QStringLiteral("--save-project goes with neither --open nor --lesson."),
                       samples);
    // The parser has already taken FORM as the option's value, so the folder is what remains. It
    // may therefore also stand before the option, as in "DIR --save-project FORM".
    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return refusal(QStringLiteral("--save-project ต้องมีโฟลเดอร์ตามหลังชื่อโปรแกรมตัวอย่าง"),
                       QStringLiteral("--save-project needs a folder after the sample's name."),
                       samples);
    if (folders.size() > 1)
        return refusal(QStringLiteral("มี %1 เกินมา --save-project "
                                      "รับชื่อโปรแกรมตัวอย่างและโฟลเดอร์อย่างละหนึ่ง")
                           .arg(folders[1]),
                       QStringLiteral("There is an extra argument, %1: --save-project takes "
                                      "one sample and one folder.")
                           .arg(folders[1]),
                       samples);
    // An empty argument still counts as one folder, so it passes both size tests above and needs a
    // test of its own.
    if (folders.first().isEmpty())
        return refusal(QStringLiteral("ชื่อโฟลเดอร์หลัง --save-project เป็นข้อความว่าง"),
                       QStringLiteral("The folder name after --save-project is empty."), samples);
    return {.action = StartRequest::Action::Save,
            .save = named.save,
            .folder = folders.first(),
            .plainQt = parser.isSet(QStringLiteral("plain-qt"))};
}

// The form and the file of --check, or why they are refused.
StartRequest checkRequest(const QCommandLineParser &parser, const StartRequest &named,
                          const QList<SampleName> &samples)
{
    const QStringList files = parser.positionalArguments();
    // The form names come from the request, already checked by readCommandLine, while the flags
    // are asked of the parser because the request has no record of them yet.
    if (parser.isSet(QStringLiteral("list")) || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("plain-qt")) || !named.open.isEmpty() ||
        !named.lesson.isEmpty() || !named.save.isEmpty())
        return refusal(QStringLiteral("--check ใช้คู่กับตัวเลือกอื่นไม่ได้"),
                       QStringLiteral("--check goes with no other option."), samples);
    // One test covers no file, several files and an empty file name, which share a message.
    if (files.size() != 1 || files.first().isEmpty())
        return refusal(QStringLiteral("--check รับชื่อโปรแกรมตัวอย่างและไฟล์อย่างละหนึ่ง"),
                       QStringLiteral("--check takes one sample and one file."), samples);
    return {.action = StartRequest::Action::Check, .check = named.check, .file = files.first()};
}

} // namespace

StartRequest readCommandLine(const QStringList &arguments, const QList<SampleName> &samples)
{
    // Used through parse(), which reports a failure by returning false. process() would print a
    // message of its own and end the program, leaving no chance to answer in both languages.
    QCommandLineParser parser;
    for (const OptionText &option : optionTexts())
        parser.addOption(QCommandLineOption(option.names, option.english, option.value));
    if (!parser.parse(arguments)) {
        // An empty list means that the parser knew the options but could not accept how they were
        // used; misusedOption then works out why.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return misusedOption(arguments, samples);
        // The parser gives unknown names without their dashes, so they are put back by length: "x"
        // is shown as -x and "colour" as --colour.
        const QString option =
            (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
            unknown.first();
        return refusal(QStringLiteral("ไม่รู้จักตัวเลือก %1").arg(option),
                       QStringLiteral("Unknown option %1.").arg(option), samples);
    }

    StartRequest request;
    // These checks come before help and list are looked at, so an unknown sample after --open is
    // refused even when --help is also given.
    for (const QString &option : {QStringLiteral("open"), QStringLiteral("lesson"),
                                  QStringLiteral("save-project"), QStringLiteral("check")}) {
        const QStringList forms = parser.values(option);
        if (forms.size() > 1)
            return refusal(QStringLiteral("ให้ --%1 ได้ครั้งเดียว").arg(option),
                           QStringLiteral("--%1 may be given once.").arg(option), samples);
        if (forms.isEmpty())
            continue;
        // Catches --open= with nothing after the sign. Past this loop, an empty field in the
        // request can only mean that the option was not given.
        if (forms.first().isEmpty())
            return refusal(QStringLiteral("ชื่อโปรแกรมตัวอย่างหลัง --%1 เป็นข้อความว่าง").arg(option),
                           QStringLiteral("The sample name after --%1 is empty.").arg(option),
                           samples);
        if (!isSample(forms.first(), samples))
            return refusal(QStringLiteral("ไม่มีโปรแกรมตัวอย่างชื่อ %1").arg(forms.first()),
                           QStringLiteral("There is no sample named %1.").arg(forms.first()),
                           samples);
        // The last branch takes whatever is not named above it, which is now save-project alone.
        // An option added to the loop's list needs its own branch, or its form would land in
        // request.save.
        if (option == QLatin1String("open"))
            request.open = forms.first();
        else if (option == QLatin1String("lesson"))
            request.lesson = forms.first();
        else if (option == QLatin1String("check"))
            request.check = forms.first();
        else
            request.save = forms.first();
    }
    // Must come before the save: checkRequest refuses --save-project beside --check, but
    // saveRequest never looks at the check. In the other order, a command with both would save and
    // ignore the check.
    if (!request.check.isEmpty())
        return checkRequest(parser, request, samples);
    if (!request.save.isEmpty())
        return saveRequest(parser, request, samples);
    // Tested only after saveRequest has had its turn, since --plain-qt is valid there.
    if (parser.isSet(QStringLiteral("plain-qt")))
        return refusal(QStringLiteral("--plain-qt ใช้คู่กับ --save-project เท่านั้น"),
                       QStringLiteral("--plain-qt goes with --save-project alone."), samples);

    // Only --check and --save-project take positional arguments, and both have returned by now, so
    // anything left over is a mistake.
    if (!parser.positionalArguments().isEmpty())
        return refusal(
            QStringLiteral("ไม่รู้จัก %1").arg(parser.positionalArguments().first()),
            QStringLiteral("Unknown argument %1.").arg(parser.positionalArguments().first()),
            samples);
    // Help wins when --list is given too. value(0) gives an empty string for an empty argument
    // list, where indexing would be out of range.
    if (parser.isSet(QStringLiteral("help")))
        return printed(helpText(QFileInfo(arguments.value(0)).fileName()));
    if (parser.isSet(QStringLiteral("list"))) {
        QString list;
        // One line per sample, its fields separated by tabs. A sample without a twin has an empty
        // third field, so its line ends with a tab.
        for (const SampleName &sample : samples)
            list += sample.form + u'\t' + sample.title + u'\t' + sample.twin + u'\n';
        return printed(list);
    }
    // No action is set on this path, so the request keeps the default action of StartRequest, with
    // open and lesson filled in if they were given. Both may be.
    return request;
}

namespace {

QString twinClassOf(const QString &form)
{
// Expands to one if statement per twin, comparing the form with the entry's name and returning its
// class name as text. A form that matches no entry falls through to the empty string.
#define TWIN_CLASS(name, Class, file)                                                              \
    if (form == QLatin1String(#name))                                                              \
        return QStringLiteral(#Class);
    FOR_EACH_TWIN(TWIN_CLASS)
#undef TWIN_CLASS
    return {};
}

} // namespace

QList<SampleName> sampleNames(const FormRegistry &forms)
{
    // The menu is dropped by position, not by name, so a form added ahead of it would be left out
    // in its place and the menu listed as a sample.
    QList<SampleName> samples;
    // The first form is the menu.
    for (const QString &form : forms.names().mid(1))
        samples.append({form, menuTitleOf(form), twinClassOf(form)});
    return samples;
}

void openRequested(const StartRequest &request, FormRegistry &forms)
{
    // The menu opens first because the registry moves a window that would lie off the screens onto
    // the menu's screen. The action is not looked at here: a request to print, save, check or
    // refuse would still open the menu.
    forms.open(QStringLiteral("Form_menu"));
    if (!request.open.isEmpty())
        forms.open(request.open);
    // Opened after the --open form, so the lesson's sample ends up in front of it. If both options
    // name the same form, the registry shows the one window again instead of building a second.
    if (!request.lesson.isEmpty()) {
        forms.open(request.lesson);
        openLessonOf(request.lesson);
    }
}
