#pragma once

#include "form.h"

// The start-up window: eleven buttons that open the sample windows and one
// that closes the menu itself.
class Form_menu : public Form
{
public:
    Form_menu();

private:
    void on_Command12_clicked();
};
