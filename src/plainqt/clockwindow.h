/*
 * Joins two independent paths: timer ticks reach a slot that rewrites a label's text, and paint
 * events draw a stored pixmap beneath the child widgets.
 */
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// หน้าต่างนาฬิกา form6 เขียนด้วย Qt ล้วน: ตัวจับเวลาเขียนเวลาลงในป้ายทุก 700 มิลลิวินาที
class ClockWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ClockWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void showTime();

private:
    QPixmap background;
    QTimer *Timer1;
    QLabel *Label1;
    QLabel *Label2;
};
