/*
 * Copies a picked day or month into the label beside its box.
 */
#pragma once

#include "form.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

// กล่องรายการวันและกล่องคอมโบเดือน: เลือกรายการในกล่องใด ข้อความของรายการนั้น
// ไปแสดงในป้ายข้าง ๆ กล่อง
class form5 : public Form
{
public:
    form5();

private:
    // A cleared selection leaves the last day showing, as the label is written only when something
    // is selected.
    void on_List1_itemSelectionChanged();
    void on_Combo1_activated();

    QComboBox *Combo1 = control<QComboBox>("Combo1");
    QListWidget *List1 = control<QListWidget>("List1");
    QLabel *Label1 = control<QLabel>("Label1");
    QLabel *Label2 = control<QLabel>("Label2");
};
