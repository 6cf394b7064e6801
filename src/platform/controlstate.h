#pragma once

#include "formbuilder.h"
#include "handlerrun.h"

#include <QFont>
#include <QList>
#include <QString>
#include <vector>

// What a control shows that a handler may change: its text and its font.
struct ControlState
{
    QString text;
    QFont font;
};

// The state of each control, in the controls' order; a control without a
// text or a font (a timer) has an empty state.
std::vector<ControlState> controlStates(const BuiltControls &controls);

// The properties whose value differs now from `before`, control by control
// in the controls' order.
QList<ControlChange> changedControls(const BuiltControls &controls,
                                     const std::vector<ControlState> &before);
