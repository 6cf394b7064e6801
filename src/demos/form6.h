#pragma once

#include "form.h"

// A clock that shows the time of day, rewritten on every tick of its timer.
class form6 : public Form
{
public:
    form6();

private:
    void Timer1_Timer();

    Label Label2 = label("Label2");
};
