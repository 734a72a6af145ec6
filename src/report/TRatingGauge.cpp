#include "report/TRatingGauge.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>

TRatingGauge::TRatingGauge(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setMinimumHeight(10);
}

void TRatingGauge::Reset(QLabel *panel)
{
    fAverage.Reset();
    setToolTip(QString());
    if (panel)
        panel->setText(QString());
    update();
}

void TRatingGauge::AddRating(QStringView text)
{
    fAverage.Add(text);
}

void TRatingGauge::Publish(QLabel *panel)
{
    const QString hint = fAverage.Hint(QLocale());
    setToolTip(hint);
    if (panel && fAverage.Count > 0)
        panel->setText(hint + QLatin1String("  "));
    // Repaint only when the fill moved by a pixel or more.
    const int filled = int(fAverage.Fill() * width());
    if (filled != fPainted)
        update();
}

void TRatingGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    fPainted = int(fAverage.Fill() * width());
    if (fPainted > 0)
        painter.fillRect(QRect(0, 0, fPainted, height()), palette().color(QPalette::Highlight));
    // The outline shows where an empty bar would fill.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
