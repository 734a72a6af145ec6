#pragma once

#include <QPoint>
#include <QRect>

// Where a card drew one of its buttons: left, top, right and bottom, the right and bottom edges outside the
// button. All four are -1 when the button was not drawn (no point lies inside) and 0 before the first drawing.
struct TButtonRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TButtonRect NotDrawn() { return {-1, -1, -1, -1}; }

    bool Contains(const QPoint &aPoint) const
    {
        return aPoint.x() >= Left && aPoint.x() < Right && aPoint.y() >= Top && aPoint.y() < Bottom;
    }
    // The same area as a QRect (whose right and bottom are the last pixels inside).
    QRect ToQRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }

    bool operator==(const TButtonRect &) const = default;
};
