#include "TPicturePainter.h"

#include "TIconPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>

namespace {

constexpr double Pi = 3.14159265358979;

struct TClassStyle
{
    const char *name;
    const char *file;
    QColor from;
    QColor to;
};

const TClassStyle ClassStyles[6] = {
    {"KELBRIX", "class_kelbrix.png", QColor(14, 124, 134), QColor(9, 48, 79)},
    {"TOVAN", "class_tovan.png", QColor(242, 140, 40), QColor(160, 52, 16)},
    {"MORLET", "class_morlet.png", QColor(122, 88, 170), QColor(40, 22, 70)},
    {"PELMIRA PLUS", "class_pelmira_plus.png", QColor(67, 170, 95), QColor(20, 80, 48)},
    {"DROVIX", "class_drovix.png", QColor(52, 132, 232), QColor(12, 40, 104)},
    {"ZENTIL", "class_zentil.png", QColor(204, 32, 56), QColor(70, 12, 24)},
};

QFont Font(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Hexagons(QPainter &p, const QRectF &area)
{
    const qreal r = 26;
    const qreal h = std::sqrt(3.0) * r;
    for (int row = 0; row * h * 0.5 < area.height() + h; ++row) {
        for (int col = 0; col * r * 3 < area.width() + 3 * r; ++col) {
            const qreal cx = area.left() + col * r * 3 + ((row % 2) ? r * 1.5 : 0);
            const qreal cy = area.top() + row * h * 0.5;
            QPolygonF hex;
            for (int i = 0; i < 6; ++i)
                hex << QPointF(cx + r * std::cos(i * Pi / 3), cy + r * std::sin(i * Pi / 3));
            p.drawPolygon(hex);
        }
    }
}

void Radar(QPainter &p, const QPointF &c)
{
    for (int i = 1; i <= 6; ++i)
        p.drawEllipse(c, i * 34.0, i * 34.0);
    p.drawLine(c, c + QPointF(190 * std::cos(-0.6), 190 * std::sin(-0.6)));
    p.drawLine(c - QPointF(210, 0), c + QPointF(210, 0));
    p.drawLine(c - QPointF(0, 210), c + QPointF(0, 210));
}

void Cylinders(QPainter &p, const QRectF &area)
{
    for (int i = 0; i < 3; ++i) {
        const QRectF r(area.left() + i * 88, area.top() + 30 + (i % 2) * 34, 70, 130);
        p.drawEllipse(QRectF(r.left(), r.top(), r.width(), 22));
        p.drawLine(r.topLeft() + QPointF(0, 11), r.bottomLeft() + QPointF(0, -11));
        p.drawLine(r.topRight() + QPointF(0, 11), r.bottomRight() + QPointF(0, -11));
        p.drawArc(QRectF(r.left(), r.bottom() - 22, r.width(), 22), 180 * 16, 180 * 16);
        p.drawArc(QRectF(r.left(), r.top() + 44, r.width(), 22), 180 * 16, 180 * 16);
        p.drawArc(QRectF(r.left(), r.top() + 88, r.width(), 22), 180 * 16, 180 * 16);
    }
}

void Bars(QPainter &p, const QRectF &area)
{
    const int heights[] = {60, 95, 80, 130, 115, 165};
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(area.left() + i * 38, area.bottom() - heights[i], 26, heights[i]));
    p.drawLine(QPointF(area.left() + 250, area.top() + 30), QPointF(area.left() + 250, area.top() + 90));
    p.drawLine(QPointF(area.left() + 220, area.top() + 60), QPointF(area.left() + 280, area.top() + 60));
}

void Network(QPainter &p, const QRectF &area)
{
    const QPointF nodes[] = {{0.10, 0.20}, {0.42, 0.08}, {0.78, 0.22}, {0.30, 0.52}, {0.66, 0.55},
                             {0.95, 0.60}, {0.15, 0.86}, {0.50, 0.92}, {0.85, 0.95}};
    const int links[][2] = {{0, 1}, {1, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 4},
                            {4, 5}, {3, 6}, {3, 7}, {4, 7}, {4, 8}, {5, 8}, {6, 7}, {7, 8}};
    auto at = [&](int i) {
        return QPointF(area.left() + nodes[i].x() * area.width(), area.top() + nodes[i].y() * area.height());
    };
    for (const auto &link : links)
        p.drawLine(at(link[0]), at(link[1]));
    const QBrush brush = p.brush();
    p.setBrush(p.pen().color());
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(at(i), 7, 7);
    p.setBrush(brush);
}

void Shield(QPainter &p, const QPointF &c)
{
    QPainterPath shield;
    shield.moveTo(c + QPointF(0, -95));
    shield.cubicTo(c + QPointF(45, -70), c + QPointF(70, -75), c + QPointF(80, -75));
    shield.cubicTo(c + QPointF(82, 10), c + QPointF(50, 60), c + QPointF(0, 95));
    shield.cubicTo(c + QPointF(-50, 60), c + QPointF(-82, 10), c + QPointF(-80, -75));
    shield.cubicTo(c + QPointF(-70, -75), c + QPointF(-45, -70), c + QPointF(0, -95));
    p.drawPath(shield);
    p.drawRoundedRect(QRectF(c + QPointF(-28, -10), QSizeF(56, 46)), 6, 6);
    p.drawArc(QRectF(c + QPointF(-18, -42), QSizeF(36, 60)), 0, 180 * 16);
}

} // namespace

QImage TPicturePainter::LoginBackground(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(255, 255, 255));
    sky.setColorAt(0.55, QColor(243, 246, 250));
    sky.setColorAt(1, QColor(222, 230, 240));
    p.fillRect(image.rect(), sky);

    // A faint dot grid over the upper part.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 224, 90));
    for (int y = 24; y < height * 0.6; y += 32)
        for (int x = 24; x < width; x += 32)
            p.drawEllipse(QPointF(x, y), 1.4, 1.4);

    // Clouds: each a few round puffs on a flat base, in three layers from far (darker) to near (lighter).
    auto cloud = [&](qreal cx, qreal base, qreal size, const QColor &color) {
        QPainterPath shape;
        shape.setFillRule(Qt::WindingFill);
        const qreal puffs[][3] = {
            {-0.62, 0.30, 0.30}, {-0.30, 0.52, 0.45}, {0.08, 0.62, 0.55}, {0.42, 0.46, 0.42}, {0.68, 0.28, 0.28}};
        for (const auto &puff : puffs)
            shape.addEllipse(QPointF(cx + puff[0] * size, base - puff[1] * size * 0.55), puff[2] * size,
                             puff[2] * size * 0.9);
        shape.addRoundedRect(QRectF(cx - 0.75 * size, base - 0.25 * size, 1.5 * size, 0.25 * size), 0.12 * size,
                             0.12 * size);
        QPainterPath clip;
        clip.addRect(QRectF(cx - 2 * size, base - 2 * size, 4 * size, 2 * size));
        p.setBrush(color);
        p.drawPath(shape.simplified().intersected(clip));
    };
    const qreal w = width, h = height;
    const QColor far(215, 225, 238), middle(230, 237, 246), nearColor(246, 249, 252);
    // Two faint clouds high up at the sides.
    cloud(w * 0.10, h * 0.30, w * 0.10, QColor(236, 241, 248));
    cloud(w * 0.90, h * 0.22, w * 0.08, QColor(236, 241, 248));
    for (const auto &[x, size] : {std::pair{0.05, 0.16}, {0.27, 0.13}, {0.52, 0.17}, {0.76, 0.14}, {0.97, 0.15}})
        cloud(w * x, h * 0.93, w * size, far);
    for (const auto &[x, size] : {std::pair{0.15, 0.15}, {0.40, 0.16}, {0.64, 0.14}, {0.88, 0.16}})
        cloud(w * x, h * 0.97, w * size, middle);
    p.setBrush(nearColor);
    p.drawRect(QRectF(0, h * 0.945, w, h * 0.06));
    for (const auto &[x, size] : {std::pair{0.02, 0.12}, {0.25, 0.14}, {0.53, 0.12}, {0.78, 0.15}, {1.0, 0.11}})
        cloud(w * x, h * 1.0, w * size, nearColor);

    return image;
}

QString TPicturePainter::ClassPictureFile(int index)
{
    return QString::fromLatin1(ClassStyles[index].file);
}

QImage TPicturePainter::ClassPicture(int index, int width, int height)
{
    const TClassStyle &style = ClassStyles[index];
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, style.from);
    gradient.setColorAt(1, style.to);
    p.fillRect(image.rect(), gradient);

    p.setPen(QPen(QColor(255, 255, 255, 70), 2.5));
    p.setBrush(Qt::NoBrush);
    const QRectF motif(width * 0.35, height * 0.06, width * 0.62, height * 0.62);
    switch (index) {
    case 0:
        Hexagons(p, motif);
        break;
    case 1:
        Radar(p, QPointF(width * 0.78, height * 0.30));
        break;
    case 2:
        Cylinders(p, motif);
        break;
    case 3:
        Bars(p, motif);
        break;
    case 4:
        Network(p, motif);
        break;
    default:
        p.setPen(QPen(QColor(255, 255, 255, 85), 4));
        Shield(p, QPointF(width * 0.72, height * 0.38));
        break;
    }

    // A darker band for the product name.
    QLinearGradient shade(0, height * 0.55, 0, height);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, height * 0.55, width, height * 0.45), shade);

    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.drawLine(QPointF(24, height - 78), QPointF(84, height - 78));
    p.setPen(Qt::white);
    p.setFont(Font(36, true));
    p.drawText(QRectF(24, height - 72, width - 40, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(style.name));
    p.setFont(Font(15, false));
    p.setPen(QColor(255, 255, 255, 210));
    p.drawText(QRectF(24, height - 30, width - 40, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cloud Training System"));
    return image;
}

QImage TPicturePainter::ProgramPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(20, 20, 24));
    gradient.setColorAt(1, QColor(60, 64, 76));
    p.fillRect(image.rect(), gradient);
    p.drawImage(QRectF((width - 84) / 2.0, 40, 84, 84), TIconPainter::Render(QStringLiteral("cloud"), 168, Qt::white));
    p.setPen(QPen(QColor(200, 16, 46), 4));
    p.drawLine(QPointF(20, 150), QPointF(width - 20, 150));
    p.setPen(Qt::white);
    p.setFont(Font(17, true));
    p.drawText(QRectF(0, 160, width, 26), Qt::AlignCenter, QStringLiteral("Quenvar"));
    p.setFont(Font(13, false));
    p.drawText(QRectF(0, 186, width, 20), Qt::AlignCenter, QStringLiteral("University"));
    p.drawText(QRectF(0, 206, width, 20), Qt::AlignCenter, QStringLiteral("Cloud App"));
    return image;
}

QImage TPicturePainter::MakerLogo(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = height / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 16, 46));
    p.drawEllipse(QRectF(2 * s, 5 * s, 22 * s, 22 * s));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8 * s, 11 * s, 10 * s, 10 * s));
    p.setBrush(QColor(200, 16, 46));
    p.drawRect(QRectF(15 * s, 19 * s, 8 * s, 4 * s));
    p.setPen(QColor(30, 30, 30));
    p.setFont(Font(int(15 * s), true));
    p.drawText(QRectF(27 * s, 0, width - 27 * s, height), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("learnova"));
    return image;
}

QImage TPicturePainter::ErrorPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    QRadialGradient gradient(QPointF(24 * s, 22 * s), 40 * s);
    gradient.setColorAt(0, QColor(240, 90, 90));
    gradient.setColorAt(1, QColor(190, 20, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QRectF(4 * s, 4 * s, 56 * s, 56 * s));
    p.setPen(QPen(Qt::white, 7 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22 * s, 22 * s), QPointF(42 * s, 42 * s));
    p.drawLine(QPointF(42 * s, 22 * s), QPointF(22 * s, 42 * s));
    return image;
}
