/*
 * Reaches into a window through friendship to change its live controls from layout rows and to set
 * who is told of its handler runs. Trying a row and restoring one take the same path, which
 * compares the row with the window's record of what was last applied and updates that record. A
 * watcher is kept both in the registry's entry, for windows opened later, and in the open window.
 */
#include "formaccess.h"

#include "form.h"
#include "formregistry.h"

#include <algorithm>

using LayoutTable::ControlRow;

QObject *FormAccess::tableControl(const QString &name) const
{
    const BuiltControl *found = findControl(m_window.m_controls, name);
    return found ? found->object : nullptr;
}

bool FormAccess::applyRow(const ControlRow &row) const
{
    const BuiltControls &controls = m_window.m_controls;
    const QString name = QString::fromUtf8(row.name);
    const auto found =
        std::find_if(controls.cbegin(), controls.cend(),
                     [&](const BuiltControl &control) { return control.name == name; });
    // The kind must match because the builder casts the object by the row's kind, unchecked.
    if (found == controls.cend() || found->kind != row.kind)
        return false;
    std::vector<Form::AppliedRow> &applied = m_window.m_applied;
    // Filled on first use; buildForm makes one control per row, timers included, so one index
    // serves both lists.
    if (applied.empty())
        for (const ControlRow &built : m_window.m_layout.controls)
            applied.push_back({built.tab, QString::fromUtf8(built.caption), built.other.items});
    Form::AppliedRow &last = applied[std::size_t(found - controls.cbegin())];
    const QString caption = QString::fromUtf8(row.caption);
    ::applyRow(*found, row, &m_window, caption != last.caption || row.other.items != last.items);
    last.caption = caption;
    last.items = row.other.items;
    stackControls(controls);
    if (last.tab != row.tab) {
        last.tab = row.tab;
        std::vector<int> tabs;
        // Equal numbers keep table order: tabs 0, 1, 2 with the third changed to 0 visit first,
        // third, second.
        for (const Form::AppliedRow &each : applied)
            tabs.push_back(each.tab);
        orderFocus(controls, tabs);
    }
    return true;
}

bool FormAccess::restoreRow(const QString &name) const
{
    for (const ControlRow &row : m_window.m_layout.controls)
        if (QString::fromUtf8(row.name) == name)
            return applyRow(row);
    return false;
}

void FormAccess::setWatcher(HandlerWatcher *watcher) const
{
    m_window.m_watcher = watcher;
}

void FormAccess::watchHandlers(FormRegistry &forms, const QString &form, HandlerWatcher *watcher)
{
    // An unknown form name throws Failure here, before anything is changed.
    FormRegistry::Entry &entry = forms.m_entries[forms.indexOf(form)];
    entry.watcher = watcher;
    // A window closed but not yet deleted may still be in a handler.
    if (entry.window)
        FormAccess(*entry.window).setWatcher(watcher);
}
