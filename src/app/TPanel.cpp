#include "app/TPanel.h"

#include "app/TClickable.h"

#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TPanel::TPanel(const QString &objectName, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
}

void TPanel::SetCaption(const QString &caption)
{
    if (fCaption == caption)
        return;
    fCaption = caption;
    if (fAutoWidthExtra >= 0)
        setFixedWidth(CaptionWidth() + fAutoWidthExtra);
    updateGeometry();
    update();
}

void TPanel::SetCaptionAlignment(Qt::Alignment alignment, int leftOffset, int rightOffset)
{
    fAlignment = alignment;
    fLeftOffset = leftOffset;
    fRightOffset = rightOffset;
    update();
}

void TPanel::SetColor(const QColor &color)
{
    fColor = color;
    update();
}

void TPanel::SetFontColor(const QColor &color)
{
    fFontColor = color;
    update();
}

void TPanel::SetBorderColor(const QColor &color)
{
    fBorderColor = color;
    update();
}

int TPanel::CaptionWidth() const
{
    return fontMetrics().horizontalAdvance(fCaption);
}

void TPanel::SetAutoWidth(int extra)
{
    fAutoWidthExtra = extra;
    if (extra >= 0)
        setFixedWidth(CaptionWidth() + extra);
}

QSize TPanel::sizeHint() const
{
    if (fCaption.isEmpty())
        return QFrame::sizeHint();
    return QSize(CaptionWidth() + fLeftOffset + fRightOffset + 16, fontMetrics().height() + 8);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor background = (fHover && fHoverColor.isValid() && isEnabled()) ? fHoverColor : fColor;
    if (background.isValid())
        painter.fillRect(rect(), background);
    if (fBorderColor.isValid()) {
        painter.setPen(fBorderColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!fCaption.isEmpty()) {
        painter.setPen(fFontColor.isValid() ? fFontColor : palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QRect place = CaptionRect();
        painter.drawText(place, int(fAlignment), fontMetrics().elidedText(fCaption, Qt::ElideRight, place.width()));
    }
    QFrame::paintEvent(event);
    TClickable::PaintFocusFrame(painter, this);
}

QRect TPanel::CaptionRect() const
{
    return rect().adjusted(fLeftOffset, 0, -fRightOffset, 0);
}

void TPanel::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TPanel::Clicked))
        TClickable::Enable(this);
    QFrame::connectNotify(signal);
}

bool TPanel::event(QEvent *event)
{
    // A cut caption is shown whole as the hint, when the panel has no hint of its own.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !fCaption.isEmpty() &&
        fontMetrics().horizontalAdvance(fCaption) > CaptionRect().width()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), fCaption, this);
        return true;
    }
    return QFrame::event(event);
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    if (!TClickable::IsActivation(this, event)) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT Clicked();
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    update();
    QFrame::focusInEvent(event);
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    update();
    QFrame::focusOutEvent(event);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        fPressed = true;
    QFrame::mousePressEvent(event);
    event->accept(); // the click belongs to this component, not to the one beneath it
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = fPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    fPressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        Q_EMIT Clicked();
}

void TPanel::enterEvent(QEnterEvent *event)
{
    fHover = true;
    if (fHoverColor.isValid())
        update();
    QFrame::enterEvent(event);
}

void TPanel::leaveEvent(QEvent *event)
{
    fHover = false;
    if (fHoverColor.isValid())
        update();
    QFrame::leaveEvent(event);
}
