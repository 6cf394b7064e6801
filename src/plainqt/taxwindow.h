/*
 * Declares the tax form: computeTax goes from two input boxes to a tax box and a summary box,
 * clearBoxes empties all four, and the stored pixmap serves paintEvent at every repaint.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// หน้าต่างคำนวณภาษี Form11 เขียนด้วย Qt ล้วน: ภาษีร้อยละ 7 ของราคาและสรุปราคารวมภาษี
class TaxWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TaxWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void computeTax();
    void clearBoxes();
    void closeWindow();

private:
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QPlainTextEdit *Text4;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPixmap background;
};
