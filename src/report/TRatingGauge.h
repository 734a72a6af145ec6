#pragma once

#include "report/TRatingAverage.h"

#include <QWidget>

class QLabel;

// A horizontal rating bar: the highlight colour on the button face, filled to progress ÷ maximum, no text.
// Its hint shows the average once Publish() has run.
class TRatingGauge : public QWidget
{
    Q_OBJECT
public:
    explicit TRatingGauge(const QString &objectName, QWidget *parent = nullptr);

    const TRatingAverage &Average() const { return fAverage; }
    // Minimum is always 0.
    int Minimum() const { return 0; }
    int Maximum() const { return fAverage.Maximum; }
    int Progress() const { return fAverage.Progress; }
    // The count of ratings added (the component's tag).
    int Tag() const { return fAverage.Count; }

    // Empties the bar and its hint; the caption panel, when given, becomes empty.
    void Reset(QLabel *panel = nullptr);
    // Adds one rating text (1 to 5 count, anything else is ignored); the hint follows at Publish().
    void AddRating(QStringView text);
    // Writes the hint (off without ratings) and, when a panel is given, its caption: the hint and two blanks.
    void Publish(QLabel *panel = nullptr);

    QSize sizeHint() const override { return {160, 14}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TRatingAverage fAverage;
    int fPainted = -1;
};
