#pragma once

#include <QWidget>

// STUB: to be written
class StyleChecksWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StyleChecksWindow(QWidget *parent = nullptr);
};
