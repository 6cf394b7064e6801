#pragma once

#include "handlerrun.h"
#include "layout.h"

class QObject;
class QString;
class QWidget;

// One sample window as its lesson reaches it, whichever of the form's
// windows is open: the window itself, the controls its table built, a row
// tried on them and put back, and the handlers it runs.
class LessonSample
{
public:
    // The window while it is open, or nullptr.
    virtual QWidget *window() const = 0;
    // Opens the window, or brings it to the front, and returns it; nullptr
    // when it cannot be opened.
    virtual QWidget *show() = 0;
    // The control built from the row of that name in the window's layout
    // table, while the window is open; nullptr otherwise, and for a control
    // that is not a widget (a timer).
    virtual QWidget *control(const QString &name) const = 0;
    // The same for any control, a timer included.
    virtual QObject *controlObject(const QString &name) const = 0;

    // Applies the row to the control of its name on the open window, as
    // the window's table would build it with that row; false when the
    // window is not open or has no such control.
    virtual bool applyRow(const LayoutTable::ControlRow &row) = 0;
    // Puts the control back as the window's own table builds it.
    virtual bool restoreRow(const QString &name) = 0;

    // The watcher is told of every handler run of the form's windows from
    // now on, the one open and those opened later, until it is replaced or
    // nullptr is passed.
    virtual void setWatcher(HandlerWatcher *watcher) = 0;

protected:
    ~LessonSample() = default;
};

// What the program gives its lessons. The lessons' library links nothing of
// the program and the program exports nothing to it, so this is the one way
// from a lesson back to the sample windows: the program implements it and
// passes it with every lesson it opens, and it outlives every lesson.
class LessonHost
{
public:
    // The sample of the form: one object for each form, the same every
    // time, that lives as long as the host.
    virtual LessonSample &sample(const QString &form) const = 0;

    // Says the text through the screen reader once, the way the sample
    // windows announce their results, from the window given.
    virtual void announce(QWidget *window, const QString &text) const = 0;

protected:
    ~LessonHost() = default;
};
