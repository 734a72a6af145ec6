#pragma once

#include "cloud/THttpResponse.h"

#include <QObject>
#include <QPointer>
#include <stdexcept>

class TCloudHttpClient;
#include <QNetworkReply>

// A request that cannot even be started (for example an address that is not a web address).
class EHttpRequestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One request through a client. Synchronous requests wait in a local event loop that takes no user input
// and report completion or error before Execute returns; asynchronous ones report later.
class TCloudHttpRequest : public QObject
{
    Q_OBJECT
public:
    explicit TCloudHttpRequest(TCloudHttpClient *client, QObject *parent = nullptr);
    ~TCloudHttpRequest() override;

    QString Method = QStringLiteral("GET");
    QString URL;
    QString Accept;
    QString ContentType;
    QByteArray Body;
    int ConnectionTimeout = 60000;
    int ResponseTimeout = 60000;
    bool Asynchronous = false;

    // Starts the request. Throws EHttpRequestError when it cannot be started; every later failure arrives
    // through RequestError. A synchronous request that is already running is not started again.
    void Execute();
    bool IsRunning() const { return fReply != nullptr; }
    void Cancel();

Q_SIGNALS:
    void RequestCompleted(const THttpResponse &response);
    void RequestError(const QString &errorText);
    void Finished();

private:
    void HandleFinished(QNetworkReply *reply);

    QPointer<TCloudHttpClient> fClient;
    QPointer<QNetworkReply> fReply;
    bool fWaiting = false;
};
