#pragma once

#include "form.h"

// The log-in greeting: a first name and a surname, read back in a message
// box when the button is pressed.
class form1 : public Form
{
public:
    form1();

private:
    void Command1_Click();

    TextBox Text1 = textBox("Text1");
    TextBox Text2 = textBox("Text2");
};
