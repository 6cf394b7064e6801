#pragma once

#include "form.h"

#include <QLabel>
#include <QRadioButton>

// Bold or italic from a group of two option buttons. The two check boxes
// beside them are only there to be compared with and change nothing.
class form3 : public Form
{
public:
    form3();

private:
    void on_Option1_clicked();
    void on_Option2_clicked();

    QRadioButton *Option1 = control<QRadioButton>("Option1");
    QRadioButton *Option2 = control<QRadioButton>("Option2");
    QLabel *Label1 = control<QLabel>("Label1");
};
