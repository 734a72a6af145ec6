#include "TRecordingDevice.h"

#include <QFontMetrics>
#include <QPen>

class TRecordingDevice::TEngine : public QPaintEngine
{
public:
    explicit TEngine(TRecordingDevice *aDevice)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , fDevice(aDevice)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            fPen = state.pen();
        if (state.state() & DirtyBrush)
            fBrush = state.brush();
        if (state.state() & DirtyFont)
            fFont = state.font();
    }

    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fDevice->fills.append({rects[i], fBrush.color()});
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fDevice->fills.append({rects[i].toRect(), fBrush.color()});
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override
    {
        fDevice->pictures.append({r.toRect(), pm.cacheKey()});
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        fDevice->pictures.append({r.toRect(), image.cacheKey()});
    }
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        fDevice->texts.append({p.toPoint(), textItem.text(), textItem.font(), fPen.color()});
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

private:
    TRecordingDevice *fDevice;
    QPen fPen;
    QBrush fBrush;
    QFont fFont;
};

TRecordingDevice::TRecordingDevice()
    : fEngine(new TEngine(this))
{}

TRecordingDevice::~TRecordingDevice()
{
    delete fEngine;
}

QPaintEngine *TRecordingDevice::paintEngine() const
{
    return fEngine;
}

int TRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return 1920;
    case PdmHeight:
        return 1080;
    case PdmWidthMM:
        return 508;
    case PdmHeightMM:
        return 286;
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

const TRecordingDevice::TText *TRecordingDevice::TextAt(int x, int y) const
{
    for (const TText &t : texts) {
        if (t.baseline.x() == x && t.baseline.y() - QFontMetrics(t.font).ascent() == y)
            return &t;
    }
    return nullptr;
}

const TRecordingDevice::TText *TRecordingDevice::FindText(const QString &text) const
{
    for (const TText &t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}
