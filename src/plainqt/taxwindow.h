#pragma once

#include <QWidget>

// STUB: to be written
class TaxWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TaxWindow(QWidget *parent = nullptr);
};
