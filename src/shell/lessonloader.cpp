#include "lessonloader.h"

#include "accessibility.h"
#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "inspection.h"
#include "lessonhost.h"
#include "messagebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <map>
#include <memory>

namespace {

// A sample as its lessons reach it: through the program's registry of
// forms, whichever of the form's windows is open.
class ProgramSample final : public LessonSample
{
public:
    explicit ProgramSample(const QString &form) : m_form(form) {}

    QWidget *window() const override { return openWindow(); }

    QWidget *show() override
    {
        try {
            return FormRegistry::current().open(m_form);
        } catch (const Failure &) {
            return nullptr;
        }
    }

    QWidget *control(const QString &name) const override
    {
        return qobject_cast<QWidget *>(controlObject(name));
    }

    QObject *controlObject(const QString &name) const override
    {
        Form *window = openWindow();
        return window ? FormInspection(*window).tableControl(name) : nullptr;
    }

    bool applyRow(const ControlRow &row) override
    {
        Form *window = openWindow();
        return window && FormInspection(*window).applyRow(row);
    }

    bool restoreRow(const QString &name) override
    {
        Form *window = openWindow();
        return window && FormInspection(*window).restoreRow(name);
    }

    void setWatcher(HandlerWatcher *watcher) override
    {
        try {
            FormInspection::watchHandlers(FormRegistry::current(), m_form, watcher);
        } catch (const Failure &) {
            // No registry, or not its form: no window to watch.
        }
    }

private:
    // A lesson may ask after the registry is gone, as the program ends, or
    // for a form the registry does not list: neither has a window.
    Form *openWindow() const
    {
        try {
            return FormRegistry::current().window(m_form);
        } catch (const Failure &) {
            return nullptr;
        }
    }

    const QString m_form;
};

// What the program gives its lessons: a sample for each form, made the
// first time a lesson asks for it.
class ProgramLessonHost final : public LessonHost
{
public:
    LessonSample &sample(const QString &form) const override
    {
        std::unique_ptr<ProgramSample> &sample = m_samples[form];
        if (!sample)
            sample = std::make_unique<ProgramSample>(form);
        return *sample;
    }

    // One announcer a window, made the first time it speaks.
    void announce(QWidget *window, const QString &text) const override
    {
        auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
        if (!announcer)
            announcer = new Announcer(window);
        announcer->announce(text);
    }

private:
    // To a lesson there is a sample for every form; each is made when first
    // asked for.
    mutable std::map<QString, std::unique_ptr<ProgramSample>> m_samples;
};

const ProgramLessonHost &programHost()
{
    static const ProgramLessonHost host;
    return host;
}

const QString LibraryName = QStringLiteral("libthai-lessons.so");

// The library lies in lib/thai-samples beside the program's own folder once
// installed, and beside the build's programs in the build tree. Every
// symbol it uses is bound as it loads: one the program lacks refuses the
// library here, where it is reported, rather than ending the program at
// some later call. Returns the entry of that name, or nullptr and says why
// in `reason` when no folder holds a library that loads.
QFunctionPointer loadEntry(const char *entry, QString *reason)
{
    // Without an application, as for --save-project, the program's folder
    // is read off its own path.
    const QString programs = QCoreApplication::instance()
                                 ? QCoreApplication::applicationDirPath()
                                 : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList folders = {programs + QStringLiteral("/../lib/thai-samples"),
                                 programs + QStringLiteral("/lib/thai-samples")};
    QStringList failures;
    for (const QString &folder : folders) {
        const QString file = QFileInfo(folder + u'/' + LibraryName).absoluteFilePath();
        if (!QFileInfo::exists(file))
            continue;
        QLibrary library(file);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (QFunctionPointer found = library.resolve(entry))
            return found;
        failures << library.errorString();
    }
    if (failures.isEmpty())
        failures << LibraryName + QStringLiteral(" is in neither ") +
                        QFileInfo(folders[0]).absoluteFilePath() + QStringLiteral(" nor ") +
                        QFileInfo(folders[1]).absoluteFilePath();
    *reason = failures.join(QStringLiteral("; "));
    return nullptr;
}

// Loaded once; until it loads, every lesson asked for tries again, so that
// lessons installed while the program runs are found.
OpenLessonFunction lessonOpener(QString *reason)
{
    static OpenLessonFunction opener = nullptr;
    if (!opener)
        opener = reinterpret_cast<OpenLessonFunction>(loadEntry(OpenLessonEntry, reason));
    return opener;
}

void reportMissingLessons(const QString &reason)
{
    qWarning("thai-samples: the lessons cannot be opened: %s", qPrintable(reason));
    showMessageBox(QApplication::activeWindow(), QMessageBox::Warning,
                   QStringLiteral("ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ ") + LibraryName +
                       QStringLiteral(" ไม่ได้\n"
                                      "ติดตั้งแพ็กเกจ thai-samples ใหม่ "
                                      "หรือถ้าสร้างโปรแกรมเองจากโค้ด ให้สร้างอีกครั้งด้วย ./run.sh\n"
                                      "หน้าต่างตัวอย่างยังใช้งานได้ตามเดิม"),
                   QStringLiteral("ไม่พบบทเรียน"));
}

} // namespace

bool loadLessons()
{
    QString reason;
    return lessonOpener(&reason) != nullptr;
}

QWidget *openLessonOf(const QString &form)
{
    QString reason;
    const OpenLessonFunction open = lessonOpener(&reason);
    if (!open) {
        reportMissingLessons(reason);
        return nullptr;
    }
    return open(form, programHost());
}

int saveProjectOf(const QString &form, const QString &folder, QString *message)
{
    QString reason;
    const auto save = reinterpret_cast<SaveProjectFunction>(loadEntry(SaveProjectEntry, &reason));
    if (!save) {
        *message = QStringLiteral("ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ %1 ไม่ได้ ติดตั้งแพ็กเกจ "
                                  "thai-samples ใหม่\nThe lessons cannot be loaded: %2\n")
                       .arg(LibraryName, reason);
        return 1;
    }
    return save(form, folder, message);
}
