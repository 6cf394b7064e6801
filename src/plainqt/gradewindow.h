#pragma once

#include <QWidget>

// STUB: to be written
class GradeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GradeWindow(QWidget *parent = nullptr);
};
