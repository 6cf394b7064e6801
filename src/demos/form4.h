#pragma once

#include "form.h"

// Bold and italic from two check boxes, each switching its own flag.
class form4 : public Form
{
public:
    form4();

private:
    void Check1_Click();
    void Check2_Click();

    CheckBox Check1 = checkBox("Check1");
    CheckBox Check2 = checkBox("Check2");
    Label Label1 = label("Label1");
};
