#include "taxwindow.h"

TaxWindow::TaxWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("Form11");
}
