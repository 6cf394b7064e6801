#include "formregistry.h"

#include "failure.h"
#include "form.h"
#include "formaccess.h"
#include "onscreen.h"

#include <QGuiApplication>

#include <memory>

namespace {

FormRegistry *currentRegistry = nullptr;

} // namespace

FormRegistry::FormRegistry()
{
    currentRegistry = this;
}

FormRegistry::~FormRegistry()
{
    for (Entry &entry : m_entries)
        delete entry.window;
    if (currentRegistry == this)
        currentRegistry = nullptr;
}

FormRegistry &FormRegistry::current()
{
    if (!currentRegistry)
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่มีทะเบียนหน้าต่าง"));
    return *currentRegistry;
}

void FormRegistry::add(const QString &name, Builder build)
{
    m_entries.push_back({name, std::move(build), nullptr, nullptr});
}

std::size_t FormRegistry::indexOf(const QString &name) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name)
            return i;
    throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่รู้จักหน้าต่าง ") + name);
}

// A closed window is hidden at once and deleted when control returns to the
// event loop; from its close on, the form counts as closed.
Form *FormRegistry::liveWindow(const Entry &entry)
{
    Form *form = entry.window;
    return form && !form->isHidden() ? form : nullptr;
}

Form *FormRegistry::window(const QString &name) const
{
    return liveWindow(m_entries[indexOf(name)]);
}

QStringList FormRegistry::names() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.name;
    return names;
}

// The user is looking at the menu's screen; before the menu opens, at the
// primary one.
QScreen *FormRegistry::menuScreen() const
{
    const Form *menu = m_entries.empty() ? nullptr : liveWindow(m_entries.front());
    return menu ? menu->screen() : QGuiApplication::primaryScreen();
}

Form *FormRegistry::open(const QString &name)
{
    Entry &entry = m_entries[indexOf(name)];
    if (!liveWindow(entry)) {
        std::unique_ptr<Form> form(entry.build());
        keepOnScreen(form.get(), menuScreen());
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The watcher follows the form to its new window: the one closed
        // before, which lingers until it is deleted, is told of no more.
        if (entry.window)
            FormAccess(*entry.window).setWatcher(nullptr);
        FormAccess(*form).setWatcher(entry.watcher);
        entry.window = form.release();
    }
    // show() leaves a minimised window as it is; a maximised one is
    // maximised again.
    Form *window = entry.window;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void FormRegistry::close(const QString &name)
{
    if (Form *form = window(name))
        form->close();
}
