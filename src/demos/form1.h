#pragma once

#include "form.h"

#include <QLineEdit>

// The log-in greeting: a first name and a surname, read back in a message
// box when the button is pressed.
class form1 : public Form
{
public:
    form1();

private:
    void on_Command1_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
};
