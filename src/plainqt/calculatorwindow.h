#pragma once

#include <QWidget>

// STUB: to be written
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);
};
