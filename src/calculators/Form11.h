/*
 * Text1 and Text2 feed the calculation and Text3 and Text4 receive its results; all four pointers
 * are fetched by name after the base Form is constructed.
 */
#pragma once

#include "form.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// โปรแกรมคำนวณภาษี: ภาษีร้อยละ 7 ของราคาใน Text2 และสรุปสองบรรทัด
// ชื่อสินค้ากับราคารวมภาษี
class Form11 : public Form
{
public:
    Form11();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
    QLineEdit *Text3 = control<QLineEdit>("Text3");
    QPlainTextEdit *Text4 = control<QPlainTextEdit>("Text4");
};
