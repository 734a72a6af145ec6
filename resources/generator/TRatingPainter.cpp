#include "TRatingPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage TRatingPainter::Star(bool filled, int size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Five points, the outer radius nearly the whole picture, the inner one at 40 %.
    const QPointF centre(size / 2.0, size * 0.53);
    const qreal outer = size * 0.47;
    const qreal inner = outer * 0.40;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + r * qCos(angle), centre.y() + r * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    const qreal line = qMax(1.5, size / 16.0);
    if (filled) {
        QLinearGradient gold(0, 0, 0, size);
        gold.setColorAt(0, QColor(255, 224, 102));
        gold.setColorAt(1, QColor(230, 160, 0));
        p.setBrush(gold);
        p.setPen(QPen(QColor(176, 116, 0), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(120, 120, 120), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.drawPath(path);
    return image;
}

QImage TRatingPainter::Face(int mood, int size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 48.0;
    const QColor fill = mood < 0 ? QColor(235, 110, 90) : mood == 0 ? QColor(245, 200, 70) : QColor(120, 200, 90);
    p.setPen(QPen(QColor(60, 60, 60), 2.5 * s));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3 * s, 3 * s, 42 * s, 42 * s));
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(15 * s, 15 * s, 5 * s, 7 * s));
    p.drawEllipse(QRectF(28 * s, 15 * s, 5 * s, 7 * s));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 3 * s, Qt::SolidLine, Qt::RoundCap));
    if (mood == 0) {
        p.drawLine(QPointF(15 * s, 32 * s), QPointF(33 * s, 32 * s));
    } else {
        QPainterPath mouth;
        const qreal y = mood > 0 ? 29 * s : 35 * s;
        const qreal bend = mood > 0 ? 9 * s : -8 * s;
        mouth.moveTo(14 * s, y);
        mouth.quadTo(24 * s, y + bend, 34 * s, y);
        p.drawPath(mouth);
    }
    return image;
}
