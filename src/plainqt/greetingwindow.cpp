#include "greetingwindow.h"

GreetingWindow::GreetingWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form2");
}
