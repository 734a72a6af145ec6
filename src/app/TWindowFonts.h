#pragma once

#include <QFont>

// The window is laid out in pixels: its fonts are Arial at pixel sizes, so the layout holds at any dpi.
inline QFont ArialPixels(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
