#pragma once

#include <QWidget>

// STUB: to be written
class TimesTableWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TimesTableWindow(QWidget *parent = nullptr);
};
