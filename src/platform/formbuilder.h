#pragma once

#include "layout.h"

#include <QPixmap>
#include <QString>
#include <vector>

class QObject;
class QWidget;

struct BuiltControl
{
    QString name;
    QObject *object = nullptr;
    LayoutTable::Kind kind = LayoutTable::Kind::Label;
};

// A window has a few dozen controls at most, so a list searched in order
// finds one as quickly as a hash would, and costs less to build.
using BuiltControls = std::vector<BuiltControl>;

// The control of that name, or nullptr.
const BuiltControl *findControl(const BuiltControls &controls, const QString &name);

// What building a window from its layout table made.
struct BuiltForm
{
    BuiltControls controls; // in table order
    QPixmap background;
};

// Turns the layout table into real widgets on the window: places, fonts,
// colours, pictures, stacking and the focus order.
BuiltForm buildForm(QWidget *window, const LayoutTable::Layout &layout);

// Gives the control built from a row of the window's table what another row
// of the same name and kind says, in place, as buildForm would have built it:
// its length limit, place, size, font and colours, or a timer's interval,
// and its caption or text and entries when `content` says they differ from
// its last row's, so that what was typed into a box or written into a label
// since stays while the rest changes. A shorter limit cuts a box's text to
// its first characters, as QLineEdit does.
void applyRow(const BuiltControl &control, const LayoutTable::ControlRow &row, QWidget *window,
              bool content);

// Stacks each container's controls as their rows put them: where two
// overlap, the earlier row over the later one. buildForm stacks them so; a
// control placed anew by applyRow is stacked again with this.
void stackControls(const BuiltControls &controls);

// Orders Tab over the controls that take the focus by the tab numbers,
// given in the controls' order, as buildForm orders them, leaving the focus
// where it is.
void orderFocus(const BuiltControls &controls, const std::vector<int> &tabs);
