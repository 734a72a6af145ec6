#pragma once

#include "TRdpInputSink.h"
#include "TRemoteDesktopControl.h"

#include <QImage>
#include <QList>

#include <memory>

class TRdpFrameBuffer;

// A remote desktop control without a server, for the window's tests: it does what the real control does with its
// members and events, and the test decides when the connection comes up, logs on, drops or fails.
class TFakeRemoteDesktopControl
    : public TRemoteDesktopControl
    , private TRdpInputSink
{
    Q_OBJECT

public:
    // The members at the moment of a Connect call.
    struct TConnectCall
    {
        QString Server;
        QString Domain;
        QString UserName;
        int DesktopWidth = 0;
        int DesktopHeight = 0;
        TRdpTransportSettings Transport;
        TRdpAdvancedSettings Advanced;
    };

    explicit TFakeRemoteDesktopControl(QWidget *parent = nullptr);
    ~TFakeRemoteDesktopControl() override;

    // What happens by itself. Off by default: the test scripts every step.
    // On Connect: connected (and logged on) right away.
    void SetAutoConnect(bool connect, bool loginComplete = true);
    // On Disconnect: OnDisconnected with this reason (1 by default); 0 leaves the end to the test.
    void SetDisconnectReason(int reason) { fDisconnectReason = reason; }
    // Connect fails at once with TRdpControlError (as the real control does when it cannot start).
    void SetConnectThrows(bool throws) { fConnectThrows = throws; }

    // The script: each does nothing when the connection is not in the fitting state.
    void ScriptConnected();
    void ScriptLoginComplete();
    void ScriptDisconnected(int reason, int extendedReason = 0);
    void ScriptFatalError(int errorCode);

    QList<TConnectCall> ConnectCalls() const { return fConnectCalls; }
    int DisconnectCalls() const { return fDisconnectCalls; }
    // The last UpdateSessionDisplaySettings or SyncSessionDisplaySettings request (width, height).
    QSize LastResize() const { return fLastResize; }
    int ResizeCalls() const { return fResizeCalls; }
    // Input the view passed on, as short texts ("move 10,20", "press 1 10,20", "key down 38").
    QStringList Input() const { return fInput; }

Q_SIGNALS:
    void ConnectCalled();
    void DisconnectCalled();

protected:
    int StartConnection() override;
    void StopConnection() override;
    void ResizeDesktop(int width, int height, int physicalWidth, int physicalHeight, int orientation, int desktopScale,
                       int deviceScale) override;

private:
    void MouseMoved(QPoint desktopPos) override;
    void MouseButton(Qt::MouseButton button, bool down, QPoint desktopPos) override;
    void MouseWheel(QPoint angleDelta, QPoint desktopPos) override;
    void Key(bool down, quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers) override;
    void FocusLost() override;

    bool fAutoConnect = false;
    bool fAutoLogin = true;
    bool fConnectThrows = false;
    int fDisconnectReason = 1;
    QList<TConnectCall> fConnectCalls;
    int fDisconnectCalls = 0;
    QSize fLastResize;
    int fResizeCalls = 0;
    QStringList fInput;
    QImage fImage;
    std::shared_ptr<TRdpFrameBuffer> fFrame;
};
