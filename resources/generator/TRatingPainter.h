#pragma once

#include <QImage>

// The pictures of the course evaluation: an empty and a filled star, and the sad, neutral and happy faces
// above the star columns.
class TRatingPainter
{
public:
    static QImage Star(bool filled, int size);
    // mood: -1 sad, 0 neutral, 1 happy.
    static QImage Face(int mood, int size);
};
