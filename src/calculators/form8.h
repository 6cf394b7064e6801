/*
 * Typed characters reach keepScoreCharacters first, which drops a refused one by overwriting it
 * through the reference; the grade button later converts whatever text remains.
 */
#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>

// โปรแกรมคำนวณเกรด: คะแนนที่เป็นตัวเลขและจุดไม่เกินสามตัวกลายเป็นเกรด
// หรือเป็นข้อความบอกให้กรอกใหม่ เมื่อไม่ได้กรอกหรือคะแนนอยู่นอกช่วง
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
