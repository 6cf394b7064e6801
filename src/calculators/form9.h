/*
 * Each arithmetic button reads both text boxes afresh and writes its result to Label4, while the
 * timer writes only Label3, so the clock and the calculation share no state.
 */
#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// เครื่องคิดเลขบวก ลบ คูณ หาร: Text1 เป็นตัวตั้งทางซ้ายเสมอ และนาฬิกาที่มุม
// แสดงเวลาตั้งแต่ตัวจับเวลาส่งสัญญาณครั้งแรก
class form9 : public Form
{
public:
    form9();

private:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();
    void on_Command4_clicked();
    void on_Command5_clicked();
    void on_Command6_clicked();
    void on_Timer1_timeout();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label4 = control<QLabel>("Label4");
};
