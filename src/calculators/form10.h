/*
 * The handlers keep no state outside the two boxes, whose pointers are fetched once the base Form
 * has taken its layout table.
 */
#pragma once

#include "form.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// สูตรคูณ: สิบสองบรรทัดของตัวเลขใน Text1 เขียนลงในกล่องข้อความ Text2
// ซึ่งอ่านได้อย่างเดียว
class form10 : public Form
{
public:
    form10();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QPlainTextEdit *Text2 = control<QPlainTextEdit>("Text2");
};
