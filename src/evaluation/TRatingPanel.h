#pragma once

#include <QList>
#include <QWidget>

class TStarImage;

// A rating item's panel: its rating "0" (not rated) to "5" and five stars 30 pixels apart.
class TRatingPanel : public QWidget
{
    Q_OBJECT
public:
    // name: "Field11" ...; the stars are named "Image" + the panel's two digits + their value.
    TRatingPanel(const QString &name, QWidget *parent);

    const QString &Rating() const { return fRating; }
    void SetRating(const QString &rating);
    const QList<TStarImage *> &Stars() const { return fStars; }
    // Shows each star filled when its value is not above the rating.
    void RedrawStars();

Q_SIGNALS:
    void StarClicked(TRatingPanel *panel, int value);

private:
    QString fRating = QStringLiteral("0");
    QList<TStarImage *> fStars;
};
