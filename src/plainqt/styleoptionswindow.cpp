#include "styleoptionswindow.h"

StyleOptionsWindow::StyleOptionsWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form3");
}
