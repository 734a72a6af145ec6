#pragma once

#include <QByteArray>
#include <QImage>

// The app's icon for the desktop: a white cloud with a small screen on a red rounded square. One drawing,
// rendered as PNG at any size and written as scalable SVG, so every size shows the same picture.
class TAppIconPainter
{
public:
    static QImage Render(int size);
    static QByteArray Svg();
};
