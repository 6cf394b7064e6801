#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// The grade calculator: a score of at most three digits and points becomes
// a letter grade, or a prompt when it is missing or out of the bands.
class form8 : public Form
{
public:
    form8();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();
    void keepScoreCharacters(QChar &typed);

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLabel *Label3 = control<QLabel>("Label3");
};
