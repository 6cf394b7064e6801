#pragma once

class QComboBox;
class QString;

// QComboBox::addItem makes the first entry of an empty list current, which
// replaces the box's text; this adds the entry and leaves the text alone.
void addItemKeepingText(QComboBox *box, const QString &item);
