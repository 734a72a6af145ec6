#pragma once

#include "platform/TDateTimeValue.h"

#include <QString>

struct TMainComponents;

// The connection state of the main window: logged on to the service, a remote session connecting or
// connected, the remote logon completed, and the time stamps of the session events.
class TMainState
{
public:
    explicit TMainState(TMainComponents &components);

    bool LoggedOn() const { return fLoggedOn; }
    // Logging off frees the class records and empties the list; otherwise the first class is selected.
    void SetLoggedOn(bool value);
    bool Connecting() const { return fConnecting; }
    // Clears the login-completed flag; the progress timer runs exactly while connecting.
    void SetConnecting(bool value);
    bool Connected() const { return fConnected; }
    void SetConnected(bool value);
    // True once more than 10 seconds have passed since the remote logon completed.
    bool LoginCompleted() const;
    // As LoginCompleted, at a given moment (tests).
    bool LoginCompletedAt(TDateTime now) const;

    TDateTime ConnectingTime() const { return fConnectingTime; }
    TDateTime ConnectedTime() const { return fConnectedTime; }
    TDateTime DisconnectedTime() const { return fDisconnectedTime; }
    TDateTime LoginCompletedTime() const { return fLoginCompletedTime; }
    TDateTime FatalErrorTime() const { return fFatalErrorTime; }

    // The fields; the session events write the flags and time stamps directly.
    bool fConnecting = false;
    bool fConnected = false;
    bool fLoginCompleted = false;
    QString fLastLog;
    bool fLoggedOn = false;
    TDateTime fConnectingTime = 0;
    TDateTime fConnectedTime = 0;
    TDateTime fDisconnectedTime = 0;
    TDateTime fLoginCompletedTime = 0;
    TDateTime fFatalErrorTime = 0;
    QString fSystemUser;
    QString fSystemPassword;

private:
    TMainComponents &c;
};
