#pragma once

#include <QWidget>

// STUB: to be written
class ConfirmWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConfirmWindow(QWidget *parent = nullptr);
};
