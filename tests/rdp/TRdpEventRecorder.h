#pragma once

#include "rdp/TRemoteDesktopControl.h"

#include <QElapsedTimer>
#include <QStringList>

// Writes down the control's events in the order they come, with the time of the disconnection.
class TRdpEventRecorder : public QObject
{
    Q_OBJECT

public:
    explicit TRdpEventRecorder(TRemoteDesktopControl *control)
    {
        fClock.start();
        connect(control, &TRemoteDesktopControl::OnConnecting, this,
                [this] { fEvents << QStringLiteral("connecting"); });
        connect(control, &TRemoteDesktopControl::OnConnected, this, [this] { fEvents << QStringLiteral("connected"); });
        connect(control, &TRemoteDesktopControl::OnLoginComplete, this, [this] { fEvents << QStringLiteral("login"); });
        connect(control, &TRemoteDesktopControl::OnDisconnected, this, [this](int reason) {
            fEvents << QStringLiteral("disconnected:%1").arg(reason);
            fDisconnectedAtMs = fClock.elapsed();
            ++fDisconnects;
            fReason = reason;
        });
        connect(control, &TRemoteDesktopControl::OnFatalError, this,
                [this](int code) { fEvents << QStringLiteral("fatal:%1").arg(code); });
        connect(control, &TRemoteDesktopControl::OnLeaveFullScreenMode, this,
                [this] { fEvents << QStringLiteral("leave-full-screen"); });
        connect(control, &TRemoteDesktopControl::OnRequestContainerMinimize, this,
                [this] { fEvents << QStringLiteral("minimize"); });
    }

    QStringList Events() const { return fEvents; }
    bool Has(const QString &event) const { return fEvents.contains(event); }
    int Disconnects() const { return fDisconnects; }
    int Reason() const { return fReason; }
    qint64 DisconnectedAtMs() const { return fDisconnectedAtMs; }
    void RestartClock() { fClock.restart(); }
    qint64 ElapsedMs() const { return fClock.elapsed(); }

private:
    QStringList fEvents;
    QElapsedTimer fClock;
    qint64 fDisconnectedAtMs = -1;
    int fDisconnects = 0;
    int fReason = -1;
};
