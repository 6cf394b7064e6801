#include "clockwindow.h"

ClockWindow::ClockWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form6");
}
