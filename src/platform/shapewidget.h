#pragma once

#include "layout.h"

#include <QColor>
#include <QWidget>

// A rectangle or rounded rectangle drawn on the window, under the controls
// stored before it. It takes no focus and lets mouse clicks through.
class ShapeWidget : public QWidget
{
public:
    ShapeWidget(LayoutTable::ShapeKind kind, std::optional<QColor> fill, int borderStyle,
                int borderWidth, QWidget *parent);

    void setFill(std::optional<QColor> fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LayoutTable::ShapeKind m_kind;
    std::optional<QColor> m_fill;
    int m_borderStyle;
    int m_borderWidth;
};
