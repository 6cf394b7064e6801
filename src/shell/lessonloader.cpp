#include "lessonloader.h"

#include "accessibility.h"
#include "failure.h"
#include "form.h"
#include "formaccess.h"
#include "formregistry.h"
#include "lessonhost.h"
#include "messagebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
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
        return window ? FormAccess(*window).tableControl(name) : nullptr;
    }

    bool applyRow(const LayoutTable::ControlRow &row) override
    {
        Form *window = openWindow();
        return window && FormAccess(*window).applyRow(row);
    }

    bool restoreRow(const QString &name) override
    {
        Form *window = openWindow();
        return window && FormAccess(*window).restoreRow(name);
    }

    void setWatcher(HandlerWatcher *watcher) override
    {
        try {
            FormAccess::watchHandlers(FormRegistry::current(), m_form, watcher);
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
// The interface the program was built with, and so the one its lessons'
// library must implement.
const QString InterfaceIid = QStringLiteral(LessonPlugin_iid);

// Why no library was loaded: for the log, and, when one was found that was
// built for another version of the lessons' interface, that version.
struct LoadFailure
{
    QString reason;
    QString version;
};

// An interface's identifier is its name and, after a '/', its version.
QString nameOf(const QString &iid)
{
    return iid.section(u'/', 0, -2);
}

QString versionOf(const QString &iid)
{
    return iid.section(u'/', -1);
}

// The library lies in lib/thai-samples beside the program's own folder once
// installed, and beside the build's programs in the build tree. One built
// for another version of the interface is refused by its identifier before
// it is loaded, so that none of its code runs. Every symbol it uses is
// bound as it loads: one the program lacks refuses the library here, where
// it is reported, rather than ending the program at some later call.
// Returns the lessons, or nullptr and says why in `failure` when no folder
// holds a library that loads.
LessonPlugin *loadPlugin(LoadFailure *failure)
{
    // Without an application, as for --save-project, the program's folder
    // is read off its own path.
    const QString programs = QCoreApplication::instance()
                                 ? QCoreApplication::applicationDirPath()
                                 : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList folders = {programs + QStringLiteral("/../lib/thai-samples"),
                                 programs + QStringLiteral("/lib/thai-samples")};
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString file = QFileInfo(folder + u'/' + LibraryName).absoluteFilePath();
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        loader.setLoadHints(loader.loadHints() | QLibrary::ResolveAllSymbolsHint);
        const QString iid = loader.metaData().value(u"IID").toString();
        if (!iid.isEmpty() && iid != InterfaceIid) {
            if (nameOf(iid) == nameOf(InterfaceIid))
                failure->version = versionOf(iid);
            reasons << file + QStringLiteral(" is built for ") + iid + QStringLiteral(", not ") +
                           InterfaceIid;
            continue;
        }
        // The loader may go: the library stays loaded, and its root object
        // with it.
        if (auto *plugin = qobject_cast<LessonPlugin *>(loader.instance()))
            return plugin;
        reasons << loader.errorString();
    }
    if (reasons.isEmpty())
        reasons << LibraryName + QStringLiteral(" is in neither ") +
                       QFileInfo(folders[0]).absoluteFilePath() + QStringLiteral(" nor ") +
                       QFileInfo(folders[1]).absoluteFilePath();
    failure->reason = reasons.join(QStringLiteral("; "));
    return nullptr;
}

// Loaded once; until it loads, every lesson asked for tries again, so that
// lessons installed while the program runs are found.
LessonPlugin *lessons(LoadFailure *failure)
{
    static LessonPlugin *plugin = nullptr;
    if (!plugin)
        plugin = loadPlugin(failure);
    return plugin;
}

// Which version the library found is, beside the program's own, in a
// sentence followed by `end`; empty when it is not one of the lessons'.
QString versionFound(const LoadFailure &failure, QChar end)
{
    if (failure.version.isEmpty())
        return {};
    return QStringLiteral("ไฟล์ที่พบเป็นบทเรียนเวอร์ชัน %1 แต่โปรแกรมนี้ใช้เวอร์ชัน %2")
               .arg(failure.version, versionOf(InterfaceIid)) +
           end;
}

void reportMissingLessons(const LoadFailure &failure)
{
    qWarning("thai-samples: the lessons cannot be opened: %s", qPrintable(failure.reason));
    showMessageBox(QApplication::activeWindow(), QMessageBox::Warning,
                   QStringLiteral("ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ ") + LibraryName +
                       QStringLiteral(" ไม่ได้\n") + versionFound(failure, u'\n') +
                       QStringLiteral("ติดตั้งแพ็กเกจ thai-samples ใหม่ "
                                      "หรือถ้าสร้างโปรแกรมเองจากโค้ด ให้สร้างอีกครั้งด้วย ./run.sh\n"
                                      "หน้าต่างตัวอย่างยังใช้งานได้ตามเดิม"),
                   QStringLiteral("ไม่พบบทเรียน"));
}

} // namespace

bool loadLessons()
{
    LoadFailure failure;
    return lessons(&failure) != nullptr;
}

QWidget *openLessonOf(const QString &form)
{
    LoadFailure failure;
    LessonPlugin *plugin = lessons(&failure);
    if (!plugin) {
        reportMissingLessons(failure);
        return nullptr;
    }
    return plugin->openLesson(form, programHost());
}

ProjectSaving saveProjectOf(const QString &form, const QString &folder, ProjectKind kind)
{
    LoadFailure failure;
    LessonPlugin *plugin = lessons(&failure);
    if (!plugin)
        return {ProjectSaving::Result::Refused,
                QStringLiteral("ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ %1 ไม่ได้ %2ติดตั้งแพ็กเกจ "
                               "thai-samples ใหม่")
                    .arg(LibraryName, versionFound(failure, u' ')),
                QStringLiteral("The lessons cannot be loaded: %1").arg(failure.reason)};
    return plugin->saveProject(form, folder, kind);
}

CodeChecking checkCodeOf(const QString &form, const QString &file)
{
    LoadFailure failure;
    LessonPlugin *plugin = lessons(&failure);
    if (!plugin)
        return {1, QStringLiteral("ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ %1 ไม่ได้ %2ติดตั้งแพ็กเกจ "
                                  "thai-samples ใหม่\n")
                       .arg(LibraryName, versionFound(failure, u' '))};
    return plugin->checkCode(form, file);
}
