#pragma once

#include "form.h"

// A list of the days and a combo box of months: a pick in either copies
// the entry into the label beside it.
class form5 : public Form
{
public:
    form5();

private:
    void Form_Load();
    void List1_Click();
    void Combo1_Click();

    ComboBox Combo1 = comboBox("Combo1");
    ListBox List1 = listBox("List1");
    Label Label1 = label("Label1");
    Label Label2 = label("Label2");
};
