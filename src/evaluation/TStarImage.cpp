#include "evaluation/TStarImage.h"

#include "resources/TPictures.h"

#include <QMouseEvent>

namespace {

const QPixmap &StarPixmap(int picture)
{
    // Stretched once from the 48 x 48 artwork; every star of the form shares the two pixmaps.
    static const QPixmap empty = QPixmap::fromImage(TPictures::Image(QStringLiteral("star_empty.png")))
                                     .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static const QPixmap filled = QPixmap::fromImage(TPictures::Image(QStringLiteral("star_filled.png")))
                                      .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture == 1 ? filled : empty;
}

} // namespace

TStarImage::TStarImage(int value, QWidget *parent)
    : QLabel(parent)
    , fValue(value)
{
    setFixedSize(20, 20);
    setCursor(Qt::PointingHandCursor);
    SetPicture(0);
}

void TStarImage::SetPicture(int picture)
{
    if (picture == fPicture)
        return;
    fPicture = picture;
    setPixmap(StarPixmap(picture));
}

void TStarImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT Clicked(this);
        return;
    }
    QLabel::mousePressEvent(event);
}
