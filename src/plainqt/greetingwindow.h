/*
 * Declares a widget form whose two parameterless private slots work on the label, line edit and
 * tool button pointers it holds as members.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

// หน้าต่างแสดงชื่อ form2 เขียนด้วย Qt ล้วน: ปุ่มรูปดินสอเขียนคำทักทายลงในป้าย ปุ่มรูปแผนภูมิล้างป้ายและชื่อ
class GreetingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GreetingWindow(QWidget *parent = nullptr);

private slots:
    void showGreeting();
    void startAgain();

private:
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Text1;
    QToolButton *Command1;
    QToolButton *Command2;
};
