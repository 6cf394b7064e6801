#pragma once

#include <QString>

class QWidget;

// The program's twelve windows written by hand with plain Qt calls, with
// the same controls, places, fonts, colours and pictures as their layout
// tables, and empty handlers connected where the windows have handlers.
// They are what the table-driven build is measured against.
//
// Returns nullptr for a form it does not know.
QWidget *buildByHand(const QString &name);
