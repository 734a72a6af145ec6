#pragma once

#include "cloud/THttpResponse.h"

#include <QObject>
#include <QTimer>

class SettingsStore;
class TCloudHttpClient;
class TCloudHttpRequest;
class TEventLog;

// Polls the service status with a growing interval, reports the status dot and the broadcast message,
// and probes the internal remote desktop gateway.
class TStatusMonitor : public QObject
{
    Q_OBJECT
public:
    TStatusMonitor(SettingsStore *settings, TEventLog *log, QObject *parent = nullptr);
    ~TStatusMonitor() override;

    QTimer TimerStatus;
    // The poll counter (the timer's tag in the original design).
    unsigned PollCounter = 0;

    TCloudHttpClient *NetHTTPClientStatus() const { return fClient; }

    // Applies "ConnectionTimeout" and the TLS trust to the status client and request (window activation).
    void ApplySettings();
    // Starts one status check; without a sender (a remote desktop event) the counter restarts at 1.
    void TimerStatusTimer(bool hasSender = true);
    void NetHTTPRequestStatusRequestCompleted(const THttpResponse &response);
    // The result of a check, or of a help download's transport error: "200" is OK, any other text an error.
    void NetHTTPRequestStatusRequestError(const QString &text);

    // The internal gateway.
    QString GatewayIntern;
    bool GatewayInternAvailable = false;
    int GatewayInternPort = 443;
    int GatewayInternConnectTimeout = 10;
    // Probes GatewayIntern once; sets GatewayInternAvailable when it answers. Failures are not reported.
    void ProbeGatewayIntern();
    void ClearGateway();

    bool StatusOk() const { return fStatusOk; }
    QString StatusHint() const { return fStatusHint; }

Q_SIGNALS:
    // The status dot: green (ok) or red, with its hint.
    void StatusChanged(bool ok, const QString &hint);
    // The broadcast label: its caption and whether it shows.
    void ExternalMessageChanged(const QString &message, bool visible);
    // A check finished; the window resets the busy cursor.
    void ResultShown();

private:
    void AddLogLine(const QString &text);

    SettingsStore *fSettings;
    TEventLog *fLog;
    TCloudHttpClient *fClient;
    TCloudHttpRequest *fRequest;
    bool fStatusOk = true;
    QString fStatusHint = QStringLiteral("Status Quenvar University Cloud");
};
