/*
 * Declares a form that keeps its controls as member pointers, so that its slot can read both line
 * edits long after construction.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// หน้าต่างเข้าสู่ระบบ form1 เขียนด้วย Qt ล้วน: ชื่อและนามสกุลที่พิมพ์
// กลับมาแสดงในกล่องแจ้งข้อความเมื่อคลิกปุ่ม
class LoginWindow : public QWidget
{
    Q_OBJECT

public:
    explicit LoginWindow(QWidget *parent = nullptr);

private slots:
    void showGreeting();

private:
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QPushButton *Command1;
};
