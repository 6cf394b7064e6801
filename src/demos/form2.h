#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// A name written into a large label by the pencil button; the pie-chart
// button starts again with an empty label and an empty name.
class form2 : public Form
{
public:
    form2();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLabel *Label2 = control<QLabel>("Label2");
};
