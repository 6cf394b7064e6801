#pragma once

#include <QWidget>

// STUB: to be written
class GreetingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GreetingWindow(QWidget *parent = nullptr);
};
