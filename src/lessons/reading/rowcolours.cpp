/*
 * Turns a layout's colour values into Qt colours and small icons, taking direct colours apart by
 * their bytes and looking system colours up in the application's palette.
 */
#include "rowcolours.h"

#include <QPainter>
#include <QPixmap>

#include <QGuiApplication>

using namespace LayoutTable;

std::optional<QPalette::ColorRole> systemColourRole(Colour colour)
{
    switch (colour) {
    case 0x80000005: // window background
        return QPalette::Base;
    case 0x8000000D: // selection highlight
        return QPalette::Highlight;
    case 0x80000014: // light three-dimensional edge
        return QPalette::Light;
    case 0x80000018: // tool-tip background
        return QPalette::ToolTipBase;
    }
    return std::nullopt;
}

QColor drawnColour(Colour colour)
{
    // The lowest byte is red: 0x00C08040 gives red 0x40, green 0x80 and blue 0xC0.
    if (!isSystemColour(colour))
        return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const std::optional<QPalette::ColorRole> role = systemColourRole(colour);
    // The palette is read at each call, so a changed palette shows in the next colour drawn.
    return role ? QGuiApplication::palette().color(*role) : QColor();
}

QIcon swatch(const QColor &colour, int size)
{
    QPixmap square(size, size);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the given width and height, so size - 1 keeps the
    // right and bottom edges inside the pixmap.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(square);
}
