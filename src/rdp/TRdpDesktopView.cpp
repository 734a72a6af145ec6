#include "TRdpDesktopView.h"

#include "TRdpFrameBuffer.h"
#include "TRdpInputSink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

TRdpDesktopView::TRdpDesktopView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RdpDesktopView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The desktop image covers the whole view; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TRdpDesktopView::SetFrameBuffer(std::shared_ptr<TRdpFrameBuffer> frame)
{
    fFrame = std::move(frame);
    update();
}

void TRdpDesktopView::SetInputSink(TRdpInputSink *sink)
{
    fSink = sink;
}

void TRdpDesktopView::SetText(const QString &text)
{
    if (text == fText)
        return;
    fText = text;
    if (!fFrame || !fFrame->HasImage())
        update();
}

QRect TRdpDesktopView::DesktopRect() const
{
    return DesktopRect(fFrame ? fFrame->Size() : QSize());
}

QRect TRdpDesktopView::DesktopRect(QSize desktop) const
{
    if (desktop.isEmpty() || desktop == size())
        return rect();
    const QSize scaled = desktop.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

QPoint TRdpDesktopView::ToDesktop(QPointF viewPos) const
{
    const QSize desktop = fFrame ? fFrame->Size() : QSize();
    if (desktop.isEmpty())
        return viewPos.toPoint();
    const QRect target = DesktopRect(desktop);
    const double x = (viewPos.x() - target.x()) * desktop.width() / std::max(1, target.width());
    const double y = (viewPos.y() - target.y()) * desktop.height() / std::max(1, target.height());
    return QPoint(std::clamp(int(std::floor(x)), 0, desktop.width() - 1),
                  std::clamp(int(std::floor(y)), 0, desktop.height() - 1));
}

void TRdpDesktopView::DesktopDamaged(const QRegion &desktopRegion)
{
    const QSize desktop = fFrame ? fFrame->Size() : QSize();
    if (desktop.isEmpty())
        return;
    if (desktop == size()) {
        update(desktopRegion);
        return;
    }
    const QRect target = DesktopRect(desktop);
    const double sx = double(target.width()) / desktop.width();
    const double sy = double(target.height()) / desktop.height();
    QRegion viewRegion;
    for (const QRect &r : desktopRegion) {
        // One pixel more on each side covers the smoothing of the scaled image.
        viewRegion += QRect(int(std::floor(target.x() + r.x() * sx)) - 1, int(std::floor(target.y() + r.y() * sy)) - 1,
                            int(std::ceil(r.width() * sx)) + 3, int(std::ceil(r.height() * sy)) + 3);
    }
    update(viewRegion);
}

void TRdpDesktopView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion region = event->region();
    const bool painted = fFrame && fFrame->Read([&](const QImage &image) {
        if (image.size() == size()) {
            for (const QRect &r : region)
                painter.drawImage(r, image, r);
            return;
        }
        // The lock is held here: the size comes from the image, not from the frame buffer.
        const QRect target = DesktopRect(image.size());
        painter.setClipRegion(region);
        painter.fillRect(rect(), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    });
    if (painted)
        return;
    painter.fillRect(rect(), QColor(0, 42, 84));
    if (!fText.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, fText);
    }
}

void TRdpDesktopView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->position().y() < 2)
        Q_EMIT TopEdgeTouched();
    if (fSink)
        fSink->MouseMoved(ToDesktop(event->position()));
}

void TRdpDesktopView::mousePressEvent(QMouseEvent *event)
{
    if (fSink)
        fSink->MouseButton(event->button(), true, ToDesktop(event->position()));
}

void TRdpDesktopView::mouseReleaseEvent(QMouseEvent *event)
{
    if (fSink)
        fSink->MouseButton(event->button(), false, ToDesktop(event->position()));
}

void TRdpDesktopView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The server sees the second press of a double click as a press; it tells double clicks apart itself.
    mousePressEvent(event);
}

void TRdpDesktopView::wheelEvent(QWheelEvent *event)
{
    if (fSink)
        fSink->MouseWheel(event->angleDelta(), ToDesktop(event->position()));
    event->accept();
}

void TRdpDesktopView::keyPressEvent(QKeyEvent *event)
{
    if (fSink)
        fSink->Key(true, event->nativeScanCode(), event->key(), event->modifiers());
    event->accept();
}

void TRdpDesktopView::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat arrives as press and release pairs; the repeated presses go to the server as repeated key-downs,
    // the releases in between would make it see separate strokes.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    if (fSink)
        fSink->Key(false, event->nativeScanCode(), event->key(), event->modifiers());
    event->accept();
}

void TRdpDesktopView::focusOutEvent(QFocusEvent *event)
{
    if (fSink)
        fSink->FocusLost();
    QWidget::focusOutEvent(event);
}

bool TRdpDesktopView::focusNextPrevChild(bool)
{
    // Tab belongs to the remote desktop, not to our focus chain.
    return false;
}

bool TRdpDesktopView::event(QEvent *event)
{
    // Shortcuts of the window must not swallow keys meant for the remote desktop.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
