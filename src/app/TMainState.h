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

    TDateTime LoginCompletedTime() const { return fLoginCompletedTime; }

    // The fields; the session events write the login-completed flag and time directly. The session's other
    // time stamps, its last event text and its account belong to the session controller.
    bool fConnecting = false;
    bool fConnected = false;
    bool fLoginCompleted = false;
    bool fLoggedOn = false;
    TDateTime fLoginCompletedTime = 0;

private:
    TMainComponents &c;
};
