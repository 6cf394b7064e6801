#pragma once

#include "form.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The sales-tax calculator: 7 % tax on the price in Text2, and a two-line
// summary of the product and its price with tax.
class Form11 : public Form
{
public:
    Form11();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
    QLineEdit *Text3 = control<QLineEdit>("Text3");
    QPlainTextEdit *Text4 = control<QPlainTextEdit>("Text4");
};
