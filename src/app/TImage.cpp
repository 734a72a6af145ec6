#include "app/TImage.h"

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
    if (fPicture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    if (!fStretch) {
        const QPoint at((width() - fPicture.width()) / 2, (height() - fPicture.height()) / 2);
        painter.drawImage(at, fPicture);
        return;
    }
    if (fScaled.size() != size())
        fScaled = QPixmap::fromImage(fPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(0, 0, fScaled);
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
