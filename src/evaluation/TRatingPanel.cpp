#include "evaluation/TRatingPanel.h"

#include "evaluation/TStarImage.h"

TRatingPanel::TRatingPanel(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFixedSize(150, 24);
    for (int k = 1; k <= 5; ++k) {
        auto *star = new TStarImage(k, this);
        star->setObjectName(QStringLiteral("Image") + name.right(2) + QString::number(k));
        star->move(5 + (k - 1) * 30, 2);
        connect(star, &TStarImage::Clicked, this, [this](TStarImage *s) { Q_EMIT StarClicked(this, s->Value()); });
        fStars.append(star);
    }
}

void TRatingPanel::SetRating(const QString &rating)
{
    fRating = rating;
}

void TRatingPanel::RedrawStars()
{
    const int rating = fRating.toInt();
    for (TStarImage *star : std::as_const(fStars))
        star->SetPicture(star->Value() <= rating ? 1 : 0);
}
