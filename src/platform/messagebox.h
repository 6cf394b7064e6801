#pragma once

#include <QMessageBox>

// A modal message box with one OK button, returning once it is dismissed.
// Its text is plain text, never markup, and a text too tall for the screen
// scrolls inside the box.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                    const QString &title);
