#pragma once

#include <QString>

class QWidget;

// A new, unshown window of the sample's twin, the same window written in Qt
// alone; nullptr for a form that has none.
QWidget *newTwin(const QString &form);
