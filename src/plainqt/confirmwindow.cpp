#include "confirmwindow.h"

ConfirmWindow::ConfirmWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form7");
}
