#include "gradewindow.h"

GradeWindow::GradeWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form8");
}
