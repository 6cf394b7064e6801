#pragma once

#include "formbuilder.h"
#include "handlerrun.h"

#include <QList>
#include <QString>
#include <vector>

// What a control shows that a handler may change: its text, and the parts
// of its font a change is told by. The parts are kept as values, as a copy
// of the font would cost each run more than the rest of the state.
struct ControlState
{
    QString text;
    bool bold = false;
    bool italic = false;
    qreal points = 0;
};

// The state of each control, in the controls' order; a control without a
// text or a font (a timer) has an empty state.
std::vector<ControlState> controlStates(const BuiltControls &controls);

// The properties whose value differs now from `before`, control by control
// in the controls' order.
QList<ControlChange> changedControls(const BuiltControls &controls,
                                     const std::vector<ControlState> &before);

// The changes of two stretches of one run, in the controls' order: a
// property both changed has its value from the later.
QList<ControlChange> laterChanges(const BuiltControls &controls,
                                  const QList<ControlChange> &earlier,
                                  const QList<ControlChange> &later);
