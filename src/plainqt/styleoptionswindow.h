#pragma once

#include <QWidget>

// STUB: to be written
class StyleOptionsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StyleOptionsWindow(QWidget *parent = nullptr);
};
