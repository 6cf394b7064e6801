/*
 * Restyles a label from two option buttons: either click rewrites bold and italic together from
 * both buttons, so the style left unchecked is cleared.
 */
#pragma once

#include "form.h"

#include <QLabel>
#include <QRadioButton>

// ตัวหนาหรือตัวเอียงจากปุ่มตัวเลือกสองปุ่มในกลุ่มเดียวกัน กล่องกาเครื่องหมาย
// สองกล่องข้าง ๆ มีไว้ให้เปรียบเทียบเท่านั้น และไม่เปลี่ยนอะไร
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
