#pragma once

#include "cloud/THttpResponse.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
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
    // The largest answer body taken; a longer one ends the request with an error (a few MB fit any login
    // or status answer).
    qint64 MaxContentSize = DefaultMaxContentSize;
    static constexpr qint64 DefaultMaxContentSize = 4 * 1024 * 1024;
    // The whole request, however slowly its data arrive, ends as a time-out after this many milliseconds;
    // 0 means DeadlineFactor times the longer of the two time-outs.
    int Deadline = 0;
    static constexpr int DeadlineFactor = 6;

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
    void CheckSize(QNetworkReply *reply, qint64 received);

    enum class TAbortReason { None, TooLarge, Deadline };
    TAbortReason fAbortReason = TAbortReason::None;
    QTimer *fDeadlineTimer = nullptr;

    QPointer<TCloudHttpClient> fClient;
    QPointer<QNetworkReply> fReply;
    bool fWaiting = false;
};
