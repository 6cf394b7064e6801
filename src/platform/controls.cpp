/*
 * Saves the text before the insertion and restores it after, only for an empty list.
 */
#include "controls.h"

#include <QComboBox>

void addItemKeepingText(QComboBox *box, const QString &item)
{
    if (box->count() > 0) {
        box->addItem(item);
        return;
    }
    const QString text = box->currentText();
    box->addItem(item);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}
