/*
 * Ties a list and a combo box each to its own label through a separate slot, so neither choice
 * affects the other's label.
 */
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

// หน้าต่างรายการวันและเดือน form5 เขียนด้วย Qt ล้วน: วันหรือเดือนที่เลือกแสดงในป้ายข้าง ๆ กล่อง
class DayMonthWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DayMonthWindow(QWidget *parent = nullptr);

private slots:
    void showChosenDay();
    void showChosenMonth();

private:
    QListWidget *List1;
    QComboBox *Combo1;
    QLabel *Label1;
    QLabel *Label2;
};
