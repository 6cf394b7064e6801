/*
 * Toggles a label's bold and italic from two check boxes, each handler changing only its own
 * attribute in a copied font.
 */
#pragma once

#include "form.h"

#include <QCheckBox>
#include <QLabel>

// ตัวหนาและตัวเอียงจากกล่องกาเครื่องหมายสองกล่อง แต่ละกล่องสลับเฉพาะแบบของตัวเอง
class form4 : public Form
{
public:
    form4();

private:
    void on_Check1_clicked();
    void on_Check2_clicked();

    QCheckBox *Check1 = control<QCheckBox>("Check1");
    QCheckBox *Check2 = control<QCheckBox>("Check2");
    QLabel *Label1 = control<QLabel>("Label1");
};
