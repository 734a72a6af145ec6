#pragma once

#include <QWidget>

#include <memory>

class TRdpFrameBuffer;
class TRdpInputSink;

// Shows the remote desktop image and passes the user's input on. When the view and the desktop differ in size,
// the image is scaled to fit, keeping its proportions. Without an image it shows the connecting text.
class TRdpDesktopView : public QWidget
{
    Q_OBJECT

public:
    explicit TRdpDesktopView(QWidget *parent = nullptr);

    void SetFrameBuffer(std::shared_ptr<TRdpFrameBuffer> frame);
    void SetInputSink(TRdpInputSink *sink);
    void SetText(const QString &text);
    QString Text() const { return fText; }
    // Repaints the view area of changed desktop pixels.
    void DesktopDamaged(const QRegion &desktopRegion);
    // The rectangle of the view that shows the desktop (all of it when the sizes match).
    QRect DesktopRect() const;
    QRect DesktopRect(QSize desktop) const;
    QPoint ToDesktop(QPointF viewPos) const;

Q_SIGNALS:
    // The pointer touched the top edge (the full-screen connection bar shows itself then).
    void TopEdgeTouched();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    std::shared_ptr<TRdpFrameBuffer> fFrame;
    TRdpInputSink *fSink = nullptr;
    QString fText;
};
