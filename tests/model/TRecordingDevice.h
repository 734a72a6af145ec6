#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QRect>
#include <QString>

// A paint device that records what is drawn on it: texts with their baseline position, font and colour,
// pictures with their target rectangle, filled rectangles with their colour.
class TRecordingDevice : public QPaintDevice
{
public:
    struct TText
    {
        QPoint baseline;
        QString text;
        QFont font;
        QColor color;
    };
    struct TPicture
    {
        QRect target;
        qint64 cacheKey = 0;
    };
    struct TFill
    {
        QRect rect;
        QColor color;
    };

    TRecordingDevice();
    ~TRecordingDevice() override;

    QPaintEngine *paintEngine() const override;

    QList<TText> texts;
    QList<TPicture> pictures;
    QList<TFill> fills;

    // The text drawn with its top-left corner at (x, y); null when there is none.
    const TText *TextAt(int x, int y) const;
    const TText *FindText(const QString &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class TEngine;
    TEngine *fEngine;
};
