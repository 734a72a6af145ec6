#pragma once

#include <QProxyStyle>

// The style of the window's owner-drawn menus: each item is painted and measured by TMenuItemPainter, with
// the font family of the class list. Which sizes apply follows the menu's object name.
class TMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit TMenuStyle(const QString &fontFamily, QObject *parent = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;

private:
    QString fFontFamily;
};
