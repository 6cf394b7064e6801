#pragma once

#include "layout.h"

#include <QHash>
#include <QPixmap>
#include <QString>

class QObject;
class QWidget;

struct BuiltControl
{
    QObject *object = nullptr;
    Kind kind = Kind::Label;
};

// What building a window from its layout table made.
struct BuiltForm
{
    QHash<QString, BuiltControl> controls; // by name
    QPixmap background;
};

// Turns the layout table into real widgets on the window: places, fonts,
// colours, pictures, stacking and the focus order.
BuiltForm buildForm(QWidget *window, const Layout &layout);
