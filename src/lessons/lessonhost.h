#pragma once

#include "handlerrun.h"
#include "layout.h"

class QObject;
class QString;
class QWidget;

// What the program gives its lessons. The lessons' library links nothing of
// the program and the program exports nothing to it, so this is the one way
// from a lesson back to the sample windows: the program implements it and
// passes it with every lesson it opens, and it outlives every lesson.
//
// The library and the program share only this header; the program includes
// nothing else of the library.
class LessonHost
{
public:
    // The form's window while it is open, or nullptr.
    virtual QWidget *openWindow(const QString &form) const = 0;
    // The control built from the row of that name in the form's layout
    // table, while its window is open; nullptr otherwise, and for a control
    // that is not a widget (a timer).
    virtual QWidget *control(const QString &form, const QString &name) const = 0;
    // The same for any control, a timer included.
    virtual QObject *controlObject(const QString &form, const QString &name) const = 0;
    // Opens the form's window, or brings it to the front, and returns it.
    virtual QWidget *showWindow(const QString &form) const = 0;

    // The watcher is told of every handler the form's windows run from now
    // on, until it is replaced or nullptr is passed.
    virtual void watchHandlers(const QString &form, HandlerWatcher *watcher) const = 0;

    // Applies the row to the control of its name on the form's open window,
    // as the window's table would build it with that row; false when the
    // window is not open or has no such control.
    virtual bool applyRow(const QString &form, const ControlRow &row) const = 0;
    // Puts the control back as its window's own table builds it.
    virtual bool restoreRow(const QString &form, const QString &name) const = 0;

    // Says the text through the screen reader once, the way the sample
    // windows announce their results, from the window given.
    virtual void announce(QWidget *window, const QString &text) const = 0;

protected:
    ~LessonHost() = default;
};

// What the lessons' library exports under OpenLessonEntry: opens the form's
// lesson, or brings it to the front if it is open, and returns it; nullptr
// for a form that has no lesson (the menu).
using OpenLessonFunction = QWidget *(*)(const QString &form, const LessonHost &host);
inline constexpr char OpenLessonEntry[] = "thaiSamplesOpenLesson";

// What the lessons' library exports under SaveProjectEntry: writes the
// form's project, its two files as the repository holds them, into the
// folder, which must be empty or new. Returns 0 when written, 1 when refused,
// 2 for a form without a lesson; `message` then says why, and after a save
// what the machine lacks to build the project, if anything.
using SaveProjectFunction = int (*)(const QString &form, const QString &folder, QString *message);
inline constexpr char SaveProjectEntry[] = "thaiSamplesSaveProject";
