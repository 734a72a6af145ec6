#include "cloud/TStatusMonitor.h"

#include "cloud/TCloudHttpClient.h"
#include "cloud/TCloudHttpRequest.h"
#include "cloud/TExternalMessage.h"
#include "cloud/TTlsTrust.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "platform/QuenvarConstants.h"

#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcStatus, "quenvar.cloud.status")

namespace {
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);
}

TStatusMonitor::TStatusMonitor(SettingsStore *settings, TEventLog *log, QObject *parent)
    : QObject(parent)
    , fSettings(settings)
    , fLog(log)
    , fClient(new TCloudHttpClient(this))
    , fRequest(new TCloudHttpRequest(fClient, this))
{
    TimerStatus.setInterval(15000);
    TimerStatus.setSingleShot(false);
    connect(&TimerStatus, &QTimer::timeout, this, [this] { TimerStatusTimer(true); });
    fRequest->Method = QStringLiteral("GET");
    fRequest->Asynchronous = true;
    connect(fRequest, &TCloudHttpRequest::RequestCompleted, this,
            &TStatusMonitor::NetHTTPRequestStatusRequestCompleted);
    connect(fRequest, &TCloudHttpRequest::RequestError, this, &TStatusMonitor::NetHTTPRequestStatusRequestError);
    connect(fClient, &TCloudHttpClient::InvalidCertificate, this,
            [this] { AddLogLine(QStringLiteral(" Invalid certificate")); });
    TimerStatus.start();
}

TStatusMonitor::~TStatusMonitor() = default;

void TStatusMonitor::AddLogLine(const QString &text)
{
    if (fLog)
        fLog->AddLogLine(text);
}

void TStatusMonitor::ApplySettings()
{
    int timeout = 5000;
    try {
        timeout = fSettings->ReadInteger(Key, QStringLiteral("ConnectionTimeout"), 5000);
    } catch (const ESettingsError &e) {
        qCWarning(lcStatus) << e.what();
    }
    fClient->ConnectionTimeout = fClient->ResponseTimeout = timeout;
    fRequest->ConnectionTimeout = fRequest->ResponseTimeout = timeout;
    fClient->SslConfiguration = TTlsTrust::Configuration(*fSettings);
}

void TStatusMonitor::TimerStatusTimer(bool hasSender)
{
    TimerStatus.stop();
    if (!hasSender)
        PollCounter = 1;
    try {
        fRequest->URL = fSettings->ReadString(Key, QStringLiteral("CloudStatusUrl"),
                                              QLatin1String(QuenvarConstants::ServiceBaseAddress) +
                                                  QLatin1String("/api/public/externalmessage/"));
        AddLogLine(QStringLiteral(" Status Check Cloud Started"));
        fRequest->Execute();
    } catch (const std::exception &e) {
        // A check that cannot start must not end the polling: log it and try again at the next interval.
        AddLogLine(QStringLiteral(" Status Check Completed: ") + QString::fromStdString(e.what()));
        qCWarning(lcStatus) << "status check could not start:" << e.what();
        TimerStatus.start();
    }
}

void TStatusMonitor::NetHTTPRequestStatusRequestCompleted(const THttpResponse &response)
{
    Q_EMIT ExternalMessageChanged(QString(), false);
    if (response.StatusCode == 200) {
        const QString message = ExtractExternalMessage(response.Content);
        if (!message.isEmpty())
            Q_EMIT ExternalMessageChanged(message, true);
    }
    NetHTTPRequestStatusRequestError(QString::number(response.StatusCode));
}

void TStatusMonitor::NetHTTPRequestStatusRequestError(const QString &text)
{
    AddLogLine(QStringLiteral(" Status Check Completed: ") + text);
    if (text == QLatin1String("200")) {
        fStatusOk = true;
        fStatusHint = QStringLiteral("Status Quenvar University Cloud: OK");
        if (GatewayInternAvailable)
            fStatusHint += QStringLiteral(" (Internal Gateway Used)");
    } else {
        fStatusOk = false;
        fStatusHint = QStringLiteral("Status Quenvar University Cloud\r\nError: ") + text;
        PollCounter = 0;
    }
    Q_EMIT StatusChanged(fStatusOk, fStatusHint);

    const unsigned c = PollCounter;
    if (c <= 10) {
        TimerStatus.setInterval(15000);
        ++PollCounter;
    } else if (c <= 20) {
        TimerStatus.setInterval(30000);
        ++PollCounter;
    } else if (c <= 30) {
        TimerStatus.setInterval(60000);
        ++PollCounter;
    } else if (c <= 40) {
        TimerStatus.setInterval(120000);
        ++PollCounter;
    }
    TimerStatus.start();
    Q_EMIT ResultShown();
}

void TStatusMonitor::ProbeGatewayIntern()
{
    if (GatewayIntern.isEmpty())
        return;
    QTcpSocket socket;
    socket.connectToHost(GatewayIntern, quint16(GatewayInternPort));
    if (socket.waitForConnected(GatewayInternConnectTimeout)) {
        GatewayInternAvailable = true;
        socket.abort();
    } else {
        qCDebug(lcStatus) << "internal gateway" << GatewayIntern << "not reachable:" << socket.errorString();
    }
}

void TStatusMonitor::ClearGateway()
{
    GatewayIntern.clear();
    GatewayInternAvailable = false;
}
