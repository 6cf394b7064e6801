#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// The four-function calculator: Text1 is always the left operand, and a
// clock in the corner shows the time from the first tick on.
class form9 : public Form
{
public:
    form9();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();
    void on_Command4_clicked();
    void on_Command5_clicked();
    void on_Command6_clicked();
    void on_Timer1_timeout();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label4 = control<QLabel>("Label4");
};
