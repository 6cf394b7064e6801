#include "daymonthwindow.h"

DayMonthWindow::DayMonthWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form5");
}
