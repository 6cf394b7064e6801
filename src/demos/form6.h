/*
 * Writes the current time into a label at each tick of a 700 ms timer.
 */
#pragma once

#include "form.h"

#include "values.h"
#include <QLabel>

// นาฬิกาที่แสดงเวลาของวัน เขียนใหม่ทุกครั้งที่ตัวจับเวลาส่งสัญญาณ
class form6 : public Form
{
public:
    form6();

private:
    void on_Timer1_timeout();

    QLabel *Label2 = control<QLabel>("Label2");
};
