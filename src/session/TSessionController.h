#pragma once

#include "rdp/TRemoteDesktopControl.h"
#include "session/TSessionClock.h"
#include "session/TSessionRequest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QTimer;
class SettingsStore;
class TEventLog;
class TSessionView;
class TStatusMonitor;
class tQuenuClass;

// The main window's side of a remote session: connects the embedded control for every kind of request,
// handles its events, the watchdog, progress, resize and end-of-class timers, the disconnect, full-screen and
// resize commands, and the teardown with its reason texts, error dialog and reconnect.
class TSessionController : public QObject
{
    Q_OBJECT
public:
    // The window's timers the session drives: watchdog, progress dots, resize, end of class.
    struct TTimers
    {
        QTimer *Timer1 = nullptr;
        QTimer *Timer2 = nullptr;
        QTimer *Timer3 = nullptr;
        QTimer *TimerLogOff = nullptr;
    };

    TSessionController(TSessionView &view, SettingsStore *settings, TEventLog *log, TStatusMonitor *status,
                       TTimers timers, TSessionRequest::TSenders senders, QObject *parent = nullptr);
    ~TSessionController() override;

    TSessionClock &Clock() { return fClock; }
    const TSessionClock &Clock() const { return fClock; }

    TRemoteDesktopControl *RDPControl() const { return fControl; }
    // The request waiting for the current connection to end.
    std::optional<TSessionRequest> Reconnecting() const { return fReconnecting; }
    QString LastLog() const { return fLastLog; }
    QString SystemUser() const { return fSystemUser; }
    QString SystemPassword() const { return fSystemPassword; }
    TDateTime ConnectingTime() const { return fConnectingTime; }
    TDateTime ConnectedTime() const { return fConnectedTime; }
    TDateTime LoginCompletedTime() const { return fLoginCompletedTime; }
    TDateTime DisconnectedTime() const { return fDisconnectedTime; }
    TDateTime FatalErrorTime() const { return fFatalErrorTime; }

    // The connect command, by its sender; and the same for a request already told apart.
    void ActionRDPConnectExecute(QObject *sender);
    void Connect(const TSessionRequest &request);

    // User commands.
    void ActionRDPDisconnectExecute();
    void ActionFullScreenExecute();
    void ActionRDPResizeExecute();
    // Log-off: the session ends (no error dialog) and the control goes.
    void LogOff();

    // The control's events.
    void MsRdpClientConnecting();
    void MsRdpClientConnected();
    void MsRdpClientLoginComplete();
    void MsRdpClientDisconnected(int discReason);
    void MsRdpClientLeaveFullScreen();
    void MsRdpClientRequestMinmize();
    void MsRdpClientFatalError(int errorCode);

    // The timers.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void TimerLogOffTimer();

Q_SIGNALS:
    // A control was made for the session page (the benchmark watches its frames).
    void ControlCreated(TRemoteDesktopControl *control);

private:
    void RunConnect(const TSessionRequest &request);
    TRemoteDesktopControl *CreateControl(const QString &title);
    void AttachHandlers(TRemoteDesktopControl *control);
    void ConnectFailed(const QString &error);
    // The disconnected handling; source is the control that raised the event, none for the watchdog.
    void HandleDisconnected(int reason, TRemoteDesktopControl *source);
    // The reason text of an error reason and whether its error dialog is due; may throw.
    QString ErrorReasonText(int reason, bool *showDialog);
    void ForgetControl();
    // After a connection ended: the waiting request, else the page that fits.
    void AfterSession(bool reconnected);
    void StartLogOffTimer(int minutes);
    void AddLogLine(const QString &text);
    QString Pick(const char *english, const char *german) const;

    TSessionView &fView;
    SettingsStore *fSettings;
    TEventLog *fLog;
    TStatusMonitor *fStatus;
    TTimers fTimers;
    TSessionRequest::TSenders fSenders;
    TSessionClock fClock;

    QPointer<TRemoteDesktopControl> fControl;
    std::optional<TSessionRequest> fReconnecting;
    // A Connect was made whose end (disconnected event, watchdog, fatal error) has not been handled yet.
    bool fSessionActive = false;
    QString fLastLog;
    QString fSystemUser;
    QString fSystemPassword;
    TDateTime fConnectingTime = 0;
    TDateTime fConnectedTime = 0;
    TDateTime fLoginCompletedTime = 0;
    TDateTime fDisconnectedTime = 0;
    TDateTime fFatalErrorTime = 0;
};
