/*
 * Declares a widget that keeps its slots private, so signals reach them only through connections
 * made inside the class. One helper hands two doubles back by reference with a bool result, and
 * another takes a single double.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// หน้าต่างเครื่องคิดเลข form9 เขียนด้วย Qt ล้วน: บวก ลบ คูณ หาร Text1 กับ Text2 และนาฬิกาที่มุม
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

private slots:
    void addNumbers();
    void subtractNumbers();
    void multiplyNumbers();
    void divideNumbers();
    void clearBoxes();
    void closeWindow();
    void showTime();

private:
    bool readNumbers(double &first, double &second);
    void showResult(double result);

    // These pointers have no initialisers, so the constructor must set them before a slot uses
    // them.
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QGroupBox *Frame1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;
    QPushButton *Command6;
    QTimer *Timer1;
};
