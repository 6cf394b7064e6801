#pragma once

#include "form.h"

// The multiplication table: twelve lines for the number in Text1, written
// into the read-only box Text2.
class form10 : public Form
{
public:
    form10();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    TextBox Text1 = textBox("Text1");
    TextBox Text2 = textBox("Text2");
};
