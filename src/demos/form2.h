#pragma once

#include "form.h"

// A name written into a large label by the pencil button; the pie-chart
// button starts again with an empty label and an empty name.
class form2 : public Form
{
public:
    form2();

private:
    void Command1_Click();
    void Command2_Click();

    TextBox Text1 = textBox("Text1");
    Label Label2 = label("Label2");
};
