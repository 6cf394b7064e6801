#include "calculatorwindow.h"

CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form9");
}
