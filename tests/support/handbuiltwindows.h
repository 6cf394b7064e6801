#pragma once

#include <QString>

class QWidget;

// The sample window of that form built by hand, with the Qt statements the
// lessons show for the rows of its layout table, written into a window's
// constructor at build time; nullptr for a form that is no sample. The
// window has the table's controls and its title; its own size and place are
// its caller's to set.
QWidget *buildFromStatements(const QString &form);
