#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

// The line icons of the program, drawn on a 24-unit grid and rendered at any size in one colour.
class TIconPainter
{
public:
    // The names of all line icons.
    static QStringList Names();
    // One icon, transparent background, lines in the colour given.
    static QImage Render(const QString &name, int size, const QColor &color);
    // The round service status dot: green for a working service, red otherwise.
    static QImage StatusDot(bool ok, int size);
};
