/*
 * Screens input to the score box with an event filter, then grades the box's text when a button is
 * clicked. Grades and typing warnings share one label, so each overwrites the last.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// หน้าต่างคำนวณเกรด form8 เขียนด้วย Qt ล้วน: คะแนนที่พิมพ์ในกล่องกลายเป็นเกรดในป้าย
class GradeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GradeWindow(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void computeGrade();
    void startAgain();
    void closeWindow();

private:
    void refuseTyping();

    QWidget *Shape1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};
