/*
 * Text1 and Text2 are fetched once, after the base Form is constructed, and read at each click.
 */
#pragma once

#include "form.h"

#include <QLineEdit>

// หน้าต่างเข้าสู่ระบบ: ชื่อและนามสกุลที่พิมพ์ กลับมาแสดงในกล่องแจ้งข้อความ
// เมื่อคลิกปุ่ม
class form1 : public Form
{
public:
    form1();

private:
    void on_Command1_clicked();

    QLineEdit *Text1 = control<QLineEdit>("Text1");
    QLineEdit *Text2 = control<QLineEdit>("Text2");
};
