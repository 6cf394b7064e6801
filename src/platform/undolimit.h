#pragma once

class QLineEdit;

// QLineEdit keeps every edit it can undo for as long as it lives, a
// character at a time, so each large paste into a box that stays open
// grows the program's memory by about its size. Past a few boxes' worth of
// edited characters the box forgets all but its last edit, which stays
// undoable.
void limitUndoHistory(QLineEdit *box);
