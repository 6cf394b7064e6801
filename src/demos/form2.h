/*
 * One handler overwrites Label2 from Text1 and the other clears both, so the greeting is kept only
 * in the label.
 */
#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// ปุ่มรูปดินสอเขียนชื่อลงในป้ายตัวใหญ่ ปุ่มรูปแผนภูมิเริ่มใหม่
// โดยล้างทั้งป้ายและชื่อ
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
