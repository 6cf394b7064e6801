#pragma once

#include "layout.h"

#include <QHash>
#include <QPixmap>
#include <QString>

class QObject;
class QWidget;

// What building a window from its layout table made.
struct BuiltForm
{
    QHash<QString, QObject *> controls; // by name
    QHash<QString, Kind> kinds;
    QPixmap background;
};

// Turns the layout table into real widgets on the window: places, fonts,
// colours, pictures, stacking and the focus order.
BuiltForm buildForm(QWidget *window, const Layout &layout);
