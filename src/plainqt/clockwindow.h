#pragma once

#include <QWidget>

// STUB: to be written
class ClockWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ClockWindow(QWidget *parent = nullptr);
};
