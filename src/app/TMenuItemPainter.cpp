#include "app/TMenuItemPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace TMenuItemPainter {

QString DisplayText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                text += caption.at(++i);
            continue;
        }
        text += caption.at(i);
    }
    return text;
}

int TextLeft(const QRect &rect, bool header)
{
    return rect.left() + (header ? 5 : 30);
}

void PopupConnectDrawItem(QPainter &painter, const QRect &rect, const TMenuItemLook &look)
{
    painter.save();
    QColor background = Qt::white;
    QColor text = Qt::black;
    if (look.Enabled) {
        if (look.Highlighted)
            background = Light3D;
    } else if (!look.Header) {
        text = Gray;
    }
    painter.fillRect(rect, background);

    // The area's bottom edge lies outside it, as the item's rectangle is measured.
    const int top = rect.top();
    const int bottom = rect.top() + rect.height();
    if (look.Separator) {
        painter.setPen(Gray);
        painter.drawLine(rect.left(), top + 1, rect.right(), top + 1);
        painter.restore();
        return;
    }

    QFont font(look.FontFamily);
    font.setPointSize(FontPointSize);
    painter.setFont(font);
    painter.setPen(text);
    const QFontMetrics metrics(font);
    const int textHeight = metrics.height();
    const int x = TextLeft(rect, look.Header);
    const int y = (top + bottom - textHeight) / 2;
    // A submenu keeps room for its arrow at the right.
    const int textRight = rect.right() - (look.SubMenu ? 16 : 2);
    painter.drawText(QRect(x, y, std::max(0, textRight - x + 1), textHeight), Qt::AlignLeft | Qt::AlignTop,
                     DisplayText(look.Caption));

    if (look.SubMenu) {
        // The arrow of a submenu, at the right edge.
        const int cx = rect.right() - 9;
        const int cy = (top + bottom) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(text, 1.5));
        painter.drawPolyline(QPolygonF({QPointF(cx - 2, cy - 4), QPointF(cx + 2, cy), QPointF(cx - 2, cy + 4)}));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (!look.Bitmap.isNull()) {
        const QPixmap bitmap = look.Bitmap.size() == QSize(16, 16)
                                   ? look.Bitmap
                                   : look.Bitmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(rect.left() + 2, (top + bottom - bitmap.height()) / 2, bitmap);
    }
    painter.restore();
}

QSize PopupConnectMeasureItem(bool separator)
{
    return QSize(260, separator ? 5 : 25);
}

QSize PopupMenuMainMeasureItem(int height)
{
    return QSize(150, height);
}

QSize PopupMenuMainWebMeasureItem(int height)
{
    return QSize(260, height);
}

} // namespace TMenuItemPainter
