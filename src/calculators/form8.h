#pragma once

#include "form.h"

// The grade calculator: a score of at most three digits and points becomes
// a letter grade, or a prompt when it is missing or out of the bands.
class form8 : public Form
{
public:
    form8();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyPress(int &keyAscii);

    TextBox Text1 = textBox("Text1");
    Label Label3 = label("Label3");
};
