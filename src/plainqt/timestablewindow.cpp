#include "timestablewindow.h"

TimesTableWindow::TimesTableWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form10");
}
