#pragma once

#include <QChar>
#include <QList>
#include <QString>

// What the dispatch point saw of one handler's run, for whoever watches a
// window's handlers (a lesson). Plain data, all in this header, so that a
// library which links nothing of the platform can read it.

// A platform operation the handler called: FocusControl and its control,
// ShowMessageBox and its text, OpenForm or CloseForm and the form.
struct PlatformCall
{
    QString function;
    QString argument;

    friend bool operator==(const PlatformCall &, const PlatformCall &) = default;
};

// A property of a control that differs after the handler from before it,
// by Qt's name (text, font.bold, font.italic, font.pointSize), and its new
// value as the property's toString() gives it.
struct ControlChange
{
    QString control;
    QString property;
    QString value;

    friend bool operator==(const ControlChange &, const ControlChange &) = default;
};

struct HandlerRun
{
    QString form;
    // The control whose signal ran the handler, or the box typed into.
    QString control;
    // The signal's name (clicked, timeout, activated); empty for a
    // character handed to a key filter.
    QString signal;
    QChar typed;          // the character a key filter was handed
    bool refused = false; // the key filter discarded it
    QList<PlatformCall> calls;
    QList<ControlChange> changes;
    // The error box's text when the handler failed; empty when it ran to
    // its end.
    QString failure;
};

// Told of every handler run of the form it watches, once the handler has
// ended and its error box, if any, has been closed. The run is the
// watcher's to keep.
class HandlerWatcher
{
public:
    virtual void handlerRan(HandlerRun run) = 0;

protected:
    ~HandlerWatcher() = default;
};
