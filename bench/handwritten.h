#pragma once

#include <QString>

class QWidget;

// The program's twelve windows written by hand with plain Qt calls, with
// the same controls, places, fonts, colours and pictures as their layout
// tables: the samples' twins, written in Qt alone with all their handlers
// (src/plainqt/), and the menu, written here with empty ones. They are what
// the table-driven build is measured against.
//
// Returns nullptr for a form it does not know.
QWidget *buildByHand(const QString &name);
