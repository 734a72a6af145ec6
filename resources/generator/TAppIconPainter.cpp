#include "TAppIconPainter.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <functional>

namespace {

// The drawing's own grid; the SVG's view box.
constexpr qreal GridSize = 256;

struct TShape
{
    QPainterPath path;
    QColor color;
};

QList<TShape> Shapes()
{
    const QColor red(200, 16, 46);
    QPainterPath square;
    square.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);

    // The cloud of the program's line icons, filled, on a 24-unit grid scaled by ten. Each piece is a shape of
    // its own, so the pieces unite whatever the direction of their outlines, and the curves stay curves.
    QTransform grid;
    grid.translate(-3.5, 10);
    grid.scale(10.5, 10.5);
    QList<TShape> shapes{{square, red}};
    const auto addCloudPiece = [&](const std::function<void(QPainterPath &)> &draw) {
        QPainterPath piece;
        draw(piece);
        shapes.append({grid.map(piece), Qt::white});
    };
    addCloudPiece([](QPainterPath &p) { p.addEllipse(QPointF(8, 14), 5, 5); });
    addCloudPiece([](QPainterPath &p) { p.addEllipse(QPointF(13, 10), 6.5, 6.5); });
    addCloudPiece([](QPainterPath &p) { p.addEllipse(QPointF(17.5, 14.5), 4.5, 4.5); });
    addCloudPiece([](QPainterPath &p) { p.addRect(QRectF(8, 14, 9.5, 5)); });

    // A remote screen on the cloud, drawn as lines and turned into a filled outline.
    QPainterPath screen;
    screen.addRoundedRect(QRectF(9.2, 9.6, 7.6, 5.2), 0.8, 0.8);
    screen.moveTo(13, 14.8);
    screen.lineTo(13, 16.6);
    screen.moveTo(11.2, 16.6);
    screen.lineTo(14.8, 16.6);
    QPainterPathStroker stroker;
    stroker.setWidth(1.3);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    shapes.append({grid.map(stroker.createStroke(screen)), red});
    return shapes;
}

QByteArray Number(qreal value)
{
    return QByteArray::number(value, 'f', 2);
}

QByteArray SvgPathData(const QPainterPath &path)
{
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += "M" + Number(e.x) + ' ' + Number(e.y);
            break;
        case QPainterPath::LineToElement:
            data += "L" + Number(e.x) + ' ' + Number(e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += "C" + Number(e.x) + ' ' + Number(e.y) + ' ' + Number(c2.x) + ' ' + Number(c2.y) + ' ' +
                    Number(end.x) + ' ' + Number(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data + 'Z';
}

} // namespace

QImage TAppIconPainter::Render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / GridSize, size / GridSize);
    p.setPen(Qt::NoPen);
    for (const TShape &shape : Shapes()) {
        p.setBrush(shape.color);
        p.drawPath(shape.path);
    }
    return image;
}

QByteArray TAppIconPainter::Svg()
{
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const TShape &shape : Shapes()) {
        svg += "  <path stroke=\"none\" fill=\"" + shape.color.name().toLatin1() + "\" fill-rule=\"" +
               (shape.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\"" +
               SvgPathData(shape.path) + "\"/>\n";
    }
    return svg + "</svg>\n";
}
