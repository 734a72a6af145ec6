#include "app/TImage.h"

#include "app/TClickable.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
}

void TImage::SetPicture(const QImage &picture)
{
    fPicture = picture;
    fScaled = QPixmap();
    updateGeometry();
    update();
}

void TImage::SetPicture(const QPixmap &picture)
{
    SetPicture(picture.toImage());
}

void TImage::SetStretch(bool stretch)
{
    fStretch = stretch;
    fScaled = QPixmap();
    update();
}

QSize TImage::sizeHint() const
{
    return fPicture.isNull() ? QSize(16, 16) : fPicture.size();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    if (fPicture.isNull()) {
        // nothing to show but the focus frame
    } else if (!fStretch) {
        const QPoint at((width() - fPicture.width()) / 2, (height() - fPicture.height()) / 2);
        painter.drawImage(at, fPicture);
    } else {
        if (fScaled.size() != size())
            fScaled = QPixmap::fromImage(fPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawPixmap(0, 0, fScaled);
    }
    TClickable::PaintFocusFrame(painter, this);
}

void TImage::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TImage::Clicked))
        TClickable::Enable(this);
    QWidget::connectNotify(signal);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    if (!TClickable::IsActivation(this, event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT Clicked();
}

void TImage::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        fPressed = true;
    QWidget::mousePressEvent(event);
    event->accept(); // the click belongs to this component, not to the one beneath it
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = fPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    fPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Q_EMIT Clicked();
}
