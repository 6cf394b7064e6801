/*
 * Opens a question box from one button and ignores the answer.
 */
#pragma once

#include "form.h"

// ปุ่มที่เปิดกล่องแจ้งข้อความคำถาม โดยไม่ได้ใช้คำตอบ
class form7 : public Form
{
public:
    form7();

private:
    void on_Command1_clicked();
};
