#pragma once

#include "form.h"
#include "values.h"

// The sales-tax calculator: 7 % tax on the price in Text2, and a two-line
// summary of the product and its price with tax.
class Form11 : public Form
{
public:
    Form11();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    TextBox Text1 = textBox("Text1");
    TextBox Text2 = textBox("Text2");
    TextBox Text3 = textBox("Text3");
    TextBox Text4 = textBox("Text4");

    Number tax = 0;
    Number price = 0;
    Number total = 0;
    QString productName;
};
