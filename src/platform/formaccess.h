#pragma once

#include "layout.h"

class Form;
class FormRegistry;
class HandlerWatcher;
class QObject;
class QString;

// What the program reaches of a window beyond what the window itself uses,
// for the lessons it shows beside the window: the controls its table built,
// a row of the table tried on them and put back, and the handlers it runs.
class FormAccess
{
public:
    explicit FormAccess(Form &window) : m_window(window) {}

    // The control built from the table's row of that name, or nullptr.
    QObject *tableControl(const QString &name) const;

    // Rebuilds the control of the row's name as the table would build it
    // with that row, in place, so that the window's handlers keep working
    // with it; false when the window has no such control.
    bool applyRow(const LayoutTable::ControlRow &row) const;
    // Puts the control back as the window's own table builds it.
    bool restoreRow(const QString &name) const;

    // Tells the watcher of every handler run of this window until it is
    // replaced; nullptr stops. With no watcher, nothing is recorded.
    void setWatcher(HandlerWatcher *watcher) const;
    // The same for every window of the registry's form of that name: the
    // one open now and each one opened later, until it is replaced.
    static void watchHandlers(FormRegistry &forms, const QString &form, HandlerWatcher *watcher);

private:
    Form &m_window;
};
