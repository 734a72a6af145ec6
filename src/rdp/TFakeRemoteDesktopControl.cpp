#include "TFakeRemoteDesktopControl.h"

#include "TRdpControlError.h"
#include "TRdpDesktopView.h"
#include "TRdpFrameBuffer.h"

#include <QPainter>

TFakeRemoteDesktopControl::TFakeRemoteDesktopControl(QWidget *parent)
    : TRemoteDesktopControl(parent)
    , fFrame(std::make_shared<TRdpFrameBuffer>())
{
    View()->SetInputSink(this);
}

TFakeRemoteDesktopControl::~TFakeRemoteDesktopControl() = default;

void TFakeRemoteDesktopControl::SetAutoConnect(bool connect, bool loginComplete)
{
    fAutoConnect = connect;
    fAutoLogin = loginComplete;
}

int TFakeRemoteDesktopControl::StartConnection()
{
    if (fConnectThrows)
        throw TRdpControlError(QStringLiteral("The fake control was told to fail."));
    TConnectCall call;
    call.Server = Server();
    call.Domain = Domain();
    call.UserName = UserName();
    call.DesktopWidth = DesktopWidth();
    call.DesktopHeight = DesktopHeight();
    call.Transport = TransportSettings();
    call.Advanced = AdvancedSettings();
    fConnectCalls.append(call);
    Q_EMIT ConnectCalled();
    if (fAutoConnect) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                ScriptConnected();
                if (fAutoLogin)
                    ScriptLoginComplete();
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void TFakeRemoteDesktopControl::StopConnection()
{
    ++fDisconnectCalls;
    Q_EMIT DisconnectCalled();
    if (fDisconnectReason != 0) {
        const int reason = fDisconnectReason;
        QMetaObject::invokeMethod(
            this, [this, reason] { ScriptDisconnected(reason); }, Qt::QueuedConnection);
    }
}

void TFakeRemoteDesktopControl::ResizeDesktop(int width, int height, int, int, int, int, int)
{
    fLastResize = QSize(width, height);
    ++fResizeCalls;
}

void TFakeRemoteDesktopControl::ScriptConnected()
{
    if (State() != TState::Connecting)
        return;
    // A plain desktop so the view has something to show.
    fImage = QImage(RequestedDesktopSize(), QImage::Format_RGB32);
    fImage.fill(QColor(0, 120, 215));
    QPainter(&fImage).drawText(fImage.rect(), Qt::AlignCenter, Server());
    fFrame->Attach(fImage.bits(), fImage.width(), fImage.height(), int(fImage.bytesPerLine()));
    View()->SetFrameBuffer(fFrame);
    RaiseConnected();
}

void TFakeRemoteDesktopControl::ScriptLoginComplete()
{
    RaiseLoginComplete();
}

void TFakeRemoteDesktopControl::ScriptDisconnected(int reason, int extendedReason)
{
    if (State() == TState::Idle)
        return;
    View()->SetFrameBuffer(nullptr);
    fFrame->Detach();
    RaiseDisconnected(reason, extendedReason);
}

void TFakeRemoteDesktopControl::ScriptFatalError(int errorCode)
{
    View()->SetFrameBuffer(nullptr);
    fFrame->Detach();
    RaiseFatalError(errorCode);
}

void TFakeRemoteDesktopControl::MouseMoved(QPoint p)
{
    fInput.append(QStringLiteral("move %1,%2").arg(p.x()).arg(p.y()));
}

void TFakeRemoteDesktopControl::MouseButton(Qt::MouseButton button, bool down, QPoint p)
{
    fInput.append(QStringLiteral("%1 %2 %3,%4")
                      .arg(down ? QStringLiteral("press") : QStringLiteral("release"))
                      .arg(int(button))
                      .arg(p.x())
                      .arg(p.y()));
}

void TFakeRemoteDesktopControl::MouseWheel(QPoint delta, QPoint p)
{
    fInput.append(QStringLiteral("wheel %1,%2 %3,%4").arg(delta.x()).arg(delta.y()).arg(p.x()).arg(p.y()));
}

void TFakeRemoteDesktopControl::Key(bool down, quint32, int qtKey, Qt::KeyboardModifiers)
{
    fInput.append(QStringLiteral("key %1 %2").arg(down ? QStringLiteral("down") : QStringLiteral("up")).arg(qtKey));
}

void TFakeRemoteDesktopControl::FocusLost()
{
    fInput.append(QStringLiteral("focus lost"));
}
