/*
 * Declares a form whose two slots restyle one label; the choice is read from the radio buttons and
 * is not stored in a separate member.
 */
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// หน้าต่างตัวหนาตัวเอียงจากปุ่มตัวเลือก form3 เขียนด้วย Qt ล้วน: เลือกได้ทีละปุ่ม ป้ายจึงเป็นแบบเดียว
class StyleOptionsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StyleOptionsWindow(QWidget *parent = nullptr);

private slots:
    void showChosenStyle();
    void showItalicChoice();

private:
    QLabel *Label1;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QRadioButton *Option1;
    QRadioButton *Option2;
};
