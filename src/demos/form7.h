#pragma once

#include "form.h"

// A button that shows a question box; the answer is not used.
class form7 : public Form
{
public:
    form7();

private:
    void on_Command1_clicked();
};
