#pragma once

#include "form.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The multiplication table: twelve lines for the number in Text1, written
// into the read-only box Text2.
class form10 : public Form
{
public:
    form10();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QPlainTextEdit *Text2 = control<QPlainTextEdit>("Text2");
};
