#pragma once

#include "form.h"

#include "values.h"
#include <QLabel>

// A clock that shows the time of day, rewritten on every tick of its timer.
class form6 : public Form
{
public:
    form6();

private:
    void on_Timer1_timeout();

    QLabel *Label2 = control<QLabel>("Label2");
};
