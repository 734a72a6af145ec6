#include "TIconPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace {

using TDraw = std::function<void(QPainter &)>;

void Monitor(QPainter &p, const QRectF &screen)
{
    p.drawRoundedRect(screen, 1.5, 1.5);
    const qreal cx = screen.center().x();
    p.drawLine(QPointF(cx, screen.bottom()), QPointF(cx, screen.bottom() + 3.5));
    p.drawLine(QPointF(cx - 4, screen.bottom() + 3.5), QPointF(cx + 4, screen.bottom() + 3.5));
}

void Arrow(QPainter &p, QPointF from, QPointF to, qreal head)
{
    p.drawLine(from, to);
    QLineF line(to, from);
    QLineF a = line;
    a.setLength(head);
    a.setAngle(line.angle() + 40);
    QLineF b = line;
    b.setLength(head);
    b.setAngle(line.angle() - 40);
    p.drawLine(a);
    p.drawLine(b);
}

void Person(QPainter &p, qreal cx, qreal top, qreal scale)
{
    p.drawEllipse(QPointF(cx, top + 4 * scale), 3.6 * scale, 3.6 * scale);
    QPainterPath body;
    body.moveTo(cx - 7.5 * scale, top + 17 * scale);
    body.cubicTo(cx - 7.5 * scale, top + 10.5 * scale, cx + 7.5 * scale, top + 10.5 * scale, cx + 7.5 * scale,
                 top + 17 * scale);
    p.drawPath(body);
}

const std::map<QString, TDraw> &Icons()
{
    static const std::map<QString, TDraw> icons = {
        {"login",
         [](QPainter &p) {
             p.drawPolyline(QPolygonF({QPointF(13, 4), QPointF(19, 4), QPointF(19, 20), QPointF(13, 20)}));
             Arrow(p, QPointF(4, 12), QPointF(14, 12), 4.5);
         }},
        {"exit",
         [](QPainter &p) {
             p.drawPolyline(QPolygonF({QPointF(11, 4), QPointF(5, 4), QPointF(5, 20), QPointF(11, 20)}));
             Arrow(p, QPointF(10, 12), QPointF(20, 12), 4.5);
         }},
        {"home",
         [](QPainter &p) {
             p.drawPolyline(QPolygonF({QPointF(3, 11.5), QPointF(12, 3.5), QPointF(21, 11.5)}));
             p.drawPolyline(QPolygonF({QPointF(6, 9.5), QPointF(6, 20), QPointF(18, 20), QPointF(18, 9.5)}));
             p.drawRect(QRectF(10, 14, 4, 6));
         }},
        {"connect", [](QPainter &p) { Monitor(p, QRectF(3, 4, 18, 12)); }},
        {"rdpapp",
         [](QPainter &p) {
             Monitor(p, QRectF(3, 5, 15, 11));
             Arrow(p, QPointF(12, 10), QPointF(21, 2.5), 3.5);
         }},
        {"rdpappmulti",
         [](QPainter &p) {
             p.drawRoundedRect(QRectF(7, 3, 14, 9), 1.5, 1.5);
             Monitor(p, QRectF(3, 8, 14, 9));
         }},
        {"disconnect",
         [](QPainter &p) {
             Monitor(p, QRectF(3, 4, 18, 12));
             p.drawLine(QPointF(9, 7), QPointF(15, 13));
             p.drawLine(QPointF(15, 7), QPointF(9, 13));
         }},
        {"fullscreen",
         [](QPainter &p) {
             p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(4, 4), QPointF(9, 4)}));
             p.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(20, 4), QPointF(20, 9)}));
             p.drawPolyline(QPolygonF({QPointF(20, 15), QPointF(20, 20), QPointF(15, 20)}));
             p.drawPolyline(QPolygonF({QPointF(9, 20), QPointF(4, 20), QPointF(4, 15)}));
         }},
        {"resize",
         [](QPainter &p) {
             Arrow(p, QPointF(12, 12), QPointF(20, 4), 4);
             Arrow(p, QPointF(12, 12), QPointF(4, 20), 4);
         }},
        {"user", [](QPainter &p) { Person(p, 12, 3, 1.0); }},
        {"account",
         [](QPainter &p) {
             Person(p, 10, 4, 0.85);
             p.drawEllipse(QPointF(18.5, 17), 2, 2);
             p.drawLine(QPointF(18.5, 19), QPointF(18.5, 22));
         }},
        {"roles",
         [](QPainter &p) {
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 const qreal r = (i % 2) ? 3.8 : 8.5;
                 const qreal a = (i * 36.0 - 90.0) * 3.14159265 / 180.0;
                 star << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
             }
             p.drawPolygon(star);
         }},
        {"logout",
         [](QPainter &p) {
             p.drawArc(QRectF(4.5, 5, 15, 15), 120 * 16, 300 * 16);
             p.drawLine(QPointF(12, 3), QPointF(12, 11.5));
         }},
        {"menu",
         [](QPainter &p) {
             p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
             p.drawLine(QPointF(4, 12), QPointF(20, 12));
             p.drawLine(QPointF(4, 17.5), QPointF(20, 17.5));
         }},
        {"continue", [](QPainter &p) { Arrow(p, QPointF(3.5, 12), QPointF(20.5, 12), 6); }},
        {"weblink",
         [](QPainter &p) {
             p.drawPolyline(
                 QPolygonF({QPointF(11, 5), QPointF(5, 5), QPointF(5, 19), QPointF(19, 19), QPointF(19, 13)}));
             Arrow(p, QPointF(11, 13), QPointF(20, 4), 5);
         }},
        {"about",
         [](QPainter &p) {
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.drawLine(QPointF(12, 10.5), QPointF(12, 17));
             p.drawPoint(QPointF(12, 7));
         }},
        {"help",
         [](QPainter &p) {
             p.drawEllipse(QPointF(12, 12), 9, 9);
             QPainterPath q;
             q.moveTo(9, 9.5);
             q.cubicTo(9, 5.5, 15.5, 5.5, 15, 9.5);
             q.cubicTo(14.7, 11.5, 12, 11.5, 12, 14);
             p.drawPath(q);
             p.drawPoint(QPointF(12, 17.2));
         }},
        {"web",
         [](QPainter &p) {
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.drawEllipse(QPointF(12, 12), 4, 9);
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
             p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
             p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
         }},
        {"video",
         [](QPainter &p) {
             p.drawRoundedRect(QRectF(3, 7, 12, 10), 2, 2);
             p.drawPolygon(QPolygonF({QPointF(15, 11), QPointF(21, 7.5), QPointF(21, 16.5), QPointF(15, 13)}));
         }},
        {"eye",
         [](QPainter &p) {
             QPainterPath eye;
             eye.moveTo(2.5, 12);
             eye.quadTo(12, 3, 21.5, 12);
             eye.quadTo(12, 21, 2.5, 12);
             p.drawPath(eye);
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
        {"chevron",
         [](QPainter &p) {
             p.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(16, 12), QPointF(9, 19)}));
         }},
        {"clear",
         [](QPainter &p) {
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {"cloud",
         [](QPainter &p) {
             QPainterPath cloud;
             cloud.setFillRule(Qt::WindingFill);
             cloud.addEllipse(QPointF(8, 14), 5, 5);
             cloud.addEllipse(QPointF(13, 10), 6.5, 6.5);
             cloud.addEllipse(QPointF(17.5, 14.5), 4.5, 4.5);
             cloud.addRect(QRectF(8, 14, 9.5, 5));
             p.drawPath(cloud.simplified());
         }},
    };
    return icons;
}

} // namespace

QStringList TIconPainter::Names()
{
    QStringList names;
    for (const auto &entry : Icons())
        names << entry.first;
    return names;
}

QImage TIconPainter::Render(const QString &name, int size, const QColor &color)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    QPen pen(color, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    Icons().at(name)(p);
    return image;
}

QImage TIconPainter::StatusDot(bool ok, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = ok ? QColor(46, 204, 64) : QColor(230, 40, 40);
    QRadialGradient gradient(QPointF(size * 0.38, size * 0.35), size * 0.6);
    gradient.setColorAt(0, base.lighter(150));
    gradient.setColorAt(1, base.darker(115));
    p.setBrush(gradient);
    p.setPen(QPen(base.darker(160), size / 16.0));
    p.drawEllipse(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8));
    return image;
}
