#include "app/TToggleSwitch.h"

#include <QPainter>

namespace {
constexpr int TrackWidth = 44;
constexpr int TrackHeight = 22;
constexpr int Gap = 8;
} // namespace

TToggleSwitch::TToggleSwitch(const QString &objectName, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TToggleSwitch::SetStateCaptions(const QString &on, const QString &off)
{
    fCaptionOn = on;
    fCaptionOff = off;
    updateGeometry();
    update();
}

QSize TToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int caption = std::max(metrics.horizontalAdvance(fCaptionOn), metrics.horizontalAdvance(fCaptionOff));
    return QSize(TrackWidth + (caption > 0 ? Gap + caption : 0) + 2, std::max(TrackHeight + 4, metrics.height()));
}

void TToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(1, (height() - TrackHeight) / 2.0, TrackWidth, TrackHeight);
    const bool on = isChecked();
    const QColor accent = isEnabled() ? QColor(0, 0, 0) : QColor(160, 160, 160);
    painter.setPen(QPen(accent, 1.5));
    painter.setBrush(on ? accent : QColor(255, 255, 255));
    painter.drawRoundedRect(track, TrackHeight / 2.0, TrackHeight / 2.0);
    const qreal knob = TrackHeight - 8;
    const qreal x = on ? track.right() - 4 - knob : track.left() + 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(255, 255, 255) : accent);
    painter.drawEllipse(QRectF(x, track.top() + 4, knob, knob));
    if (hasFocus()) {
        painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), TrackHeight / 2.0 + 1, TrackHeight / 2.0 + 1);
    }
    const QString caption = on ? fCaptionOn : fCaptionOff;
    if (!caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(track.right() + Gap, 0, width() - track.right() - Gap, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
}
