#pragma once

#include <QWidget>

// STUB: to be written
class DayMonthWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DayMonthWindow(QWidget *parent = nullptr);
};
