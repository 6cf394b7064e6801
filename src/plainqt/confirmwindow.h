#pragma once

#include <QPushButton>
#include <QWidget>

// หน้าต่าง form7 เขียนด้วย Qt ล้วน: ปุ่มที่เปิดกล่องแจ้งข้อความคำถาม โดยไม่ได้ใช้คำตอบ
class ConfirmWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConfirmWindow(QWidget *parent = nullptr);

private slots:
    void showQuestion();

private:
    QPushButton *Command1;
};
