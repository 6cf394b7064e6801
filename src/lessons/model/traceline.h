#pragma once

#include "handlerrun.h"
#include "windowreading.h"

#include <QList>
#include <QString>

// The places of the handler that a control's signal runs, or of its key
// filter when the signal is empty: the handler's definition first, then the
// window's functions it calls. Empty when the reading connects none.
QList<SourcePlace> handlerPlaces(const WindowReading &reading, const QString &control,
                                 const QString &signal);

// One line of a lesson's trace, without its time, in the lesson's words:
//   คลิก Command1 → on_Command1_clicked (บรรทัด 81) → Label3 = "Grade = A"
// the event and its control, the handler and its first line, the window's
// functions it calls, the platform's operations it called, what changed
// on the window, and a refused character or the error box's text. Given the
// reading of the window's twin, written in Qt alone, the handler is followed
// by the twin's slot that the same signal runs:
//   on_Command1_clicked (บรรทัด 81), ใน Qt ล้วน computeGrade (บรรทัด 75)
QString traceLine(const HandlerRun &run, const WindowReading &reading,
                  const WindowReading *twin = nullptr);

// A text as the trace quotes it: in quotes, its line breaks shown, and cut
// short with an ellipsis after `longest` characters as the eye sees them.
QString quotedText(const QString &text, int longest = 40);
