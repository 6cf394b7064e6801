/*
 * Declares a form with one slot per check box and no style flags of its own: the state lives in
 * the boxes.
 */
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

// หน้าต่างตัวหนาตัวเอียงจากกล่องกาเครื่องหมาย form4 เขียนด้วย Qt ล้วน: แต่ละกล่องสลับแบบของตัวเอง
class StyleChecksWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StyleChecksWindow(QWidget *parent = nullptr);

private slots:
    void switchBold();
    void switchItalic();

private:
    QLabel *Label1;
    QCheckBox *Check1;
    QCheckBox *Check2;
};
