#pragma once

#include "TRdpAdvancedSettings.h"
#include "TRdpTransportSettings.h"

#include <QPointer>
#include <QWidget>

class TRdpDesktopView;
class TRdpFullScreenWindow;

// The embedded remote desktop control: the members and events of the remote desktop control the session
// window works with. Events are raised on the UI thread, queued, in the control's order: OnConnecting, OnConnected
// once the connection is up, OnLoginComplete when the user's logon is reported, OnDisconnected exactly once per
// connection. Calls the control cannot carry out throw TRdpControlError.
class TRemoteDesktopControl : public QWidget
{
    Q_OBJECT

public:
    explicit TRemoteDesktopControl(QWidget *parent = nullptr);
    ~TRemoteDesktopControl() override;

    QString Server() const { return fServer; }
    void SetServer(const QString &server) { fServer = server; }
    QString Domain() const { return fDomain; }
    void SetDomain(const QString &domain) { fDomain = domain; }
    QString UserName() const { return fUserName; }
    void SetUserName(const QString &userName) { fUserName = userName; }
    QString ConnectingText() const { return fConnectingText; }
    void SetConnectingText(const QString &text);
    // 1 while connected (also after the logon), 0 otherwise (also while connecting).
    int Connected() const;
    int DesktopWidth() const { return fDesktopWidth; }
    void SetDesktopWidth(int width) { fDesktopWidth = width; }
    int DesktopHeight() const { return fDesktopHeight; }
    void SetDesktopHeight(int height) { fDesktopHeight = height; }
    QString FullScreenTitle() const { return fFullScreenTitle; }
    void SetFullScreenTitle(const QString &title);
    // The server's own reason for the last disconnection (0 when it gave none).
    int ExtendedDisconnectReason() const { return fExtendedDisconnectReason; }
    bool FullScreen() const;
    void SetFullScreen(bool fullScreen);

    // H.264 (AVC420/AVC444) in the graphics pipeline whenever the server offers it and this computer can decode it;
    // on by default, read at Connect. The rest of the codec choice is the backend's.
    bool GraphicsH264() const { return fGraphicsH264; }
    void SetGraphicsH264(bool on) { fGraphicsH264 = on; }

    TRdpTransportSettings &TransportSettings() { return fTransport; }
    const TRdpTransportSettings &TransportSettings() const { return fTransport; }
    TRdpTransportSettings &TransportSettings2() { return fTransport; }
    TRdpAdvancedSettings &AdvancedSettings() { return fAdvanced; }
    const TRdpAdvancedSettings &AdvancedSettings() const { return fAdvanced; }
    TRdpAdvancedSettings &AdvancedSettings2() { return fAdvanced; }
    TRdpAdvancedSettings &AdvancedSettings9() { return fAdvanced; }

    // Starts connecting with the current members; returns at once. Throws when a connection is already under
    // way or no server is set.
    void Connect();
    // Ends the connection (also one still being set up); OnDisconnected follows with reason 1. No effect when
    // there is no connection.
    void Disconnect();
    // A readable text for a disconnect reason and the server's extended reason, in the interface language.
    QString GetErrorDescription(int disconnectReason, int extendedReason) const;
    // Fits the remote desktop to the control's current display area (the full-screen window while full screen).
    void SyncSessionDisplaySettings();
    // Asks the server for a new desktop size. Scale factors below 100 (percent) count as 100. No effect when not
    // connected.
    void UpdateSessionDisplaySettings(int desktopWidth, int desktopHeight, int physicalWidth, int physicalHeight,
                                      int orientation, int desktopScaleFactor, int deviceScaleFactor);

    TRdpDesktopView *View() const { return fView; }

Q_SIGNALS:
    void OnConnecting();
    void OnConnected();
    void OnLoginComplete();
    void OnDisconnected(int discReason);
    void OnLeaveFullScreenMode();
    void OnRequestContainerMinimize();
    void OnFatalError(int errorCode);

protected:
    enum class TState { Idle, Connecting, Connected, LoggedIn };

    // The backend's part of Connect: start the connection; 0, or a fatal error code when it cannot start at all.
    // Throw TRdpControlError for settings the backend cannot use.
    virtual int StartConnection() = 0;
    // The backend's part of Disconnect: end the connection; it reports the end through RaiseDisconnected.
    virtual void StopConnection() = 0;
    // Resize the remote desktop (debounced by the backend as it needs).
    virtual void ResizeDesktop(int width, int height, int physicalWidth, int physicalHeight, int orientation,
                               int desktopScale, int deviceScale) = 0;

    // The backend reports the course of a connection; each does nothing when it is out of order.
    void RaiseConnected();
    void RaiseLoginComplete();
    void RaiseDisconnected(int reason, int extendedReason);
    // A fatal error ends the attempt without OnDisconnected.
    void RaiseFatalError(int errorCode);

    TState State() const { return fState; }
    // The desktop size to ask for at connect time: DesktopWidth/DesktopHeight, else the view's size.
    QSize RequestedDesktopSize() const;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Post(void (TRemoteDesktopControl::*signal)());
    void EnterFullScreen();
    void LeaveFullScreen();

    QString fServer;
    QString fDomain;
    QString fUserName;
    QString fConnectingText;
    int fDesktopWidth = 0;
    int fDesktopHeight = 0;
    QString fFullScreenTitle;
    int fExtendedDisconnectReason = 0;
    TRdpTransportSettings fTransport;
    TRdpAdvancedSettings fAdvanced;
    bool fGraphicsH264 = true;
    TState fState = TState::Idle;
    TRdpDesktopView *fView;
    QPointer<TRdpFullScreenWindow> fFullScreenWindow;
};
