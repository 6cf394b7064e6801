#include "stylecheckswindow.h"

StyleChecksWindow::StyleChecksWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form4");
}
