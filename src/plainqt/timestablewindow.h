/*
 * Keeps pointers to the window's child widgets so that the three private slots can reach them; the
 * pointers have no initialisers, so the constructor must set them before a slot runs.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// หน้าต่างสูตรคูณ form10 เขียนด้วย Qt ล้วน: สิบสองบรรทัดของแม่ใน Text1 เขียนลงในกล่อง Text2
class TimesTableWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TimesTableWindow(QWidget *parent = nullptr);

private slots:
    void clearBoxes();
    void showTable();
    void closeWindow();

private:
    QLabel *Label1;
    QLabel *Label2;
    QWidget *Shape1;
    QLineEdit *Text1;
    QPlainTextEdit *Text2;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};
