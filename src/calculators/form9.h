#pragma once

#include "form.h"
#include "values.h"

// The four-function calculator: Text1 is always the left operand, and a
// clock in the corner shows the time from the first tick on.
class form9 : public Form
{
public:
    form9();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Timer1_Timer();

    void readOperands();

    TextBox Text1 = textBox("Text1");
    TextBox Text2 = textBox("Text2");
    Label Label3 = label("Label3");
    Label Label4 = label("Label4");

    Number firstOperand = 0;
    Number secondOperand = 0;
    Number result = 0;
};
