#pragma once

#include "form.h"

// Bold or italic from a group of two option buttons. The two check boxes
// beside them are only there to be compared with and change nothing.
class form3 : public Form
{
public:
    form3();

private:
    void Option1_Click();
    void Option2_Click();

    OptionButton Option1 = optionButton("Option1");
    OptionButton Option2 = optionButton("Option2");
    Label Label1 = label("Label1");
};
