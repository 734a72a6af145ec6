#pragma once

#include "cloud/THttpResponse.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class SettingsStore;
class TCloudHttpClient;
class TCloudHttpRequest;
class TEventLog;

// Sends an evaluation text to the service: the document, PUT asynchronously through the login's authenticated
// client (its credentials, trust rules and time-outs), the outcome logged and a failure shown in the user's
// language. The busy cursor shows from the start of a send until its outcome, on every path.
class TFeedbackSender : public QObject
{
    Q_OBJECT
public:
    TFeedbackSender(SettingsStore *settings, TEventLog *log, QObject *parent = nullptr);
    ~TFeedbackSender() override;

    // The client of the last login; none before the first login.
    std::function<TCloudHttpClient *()> HTTPClientCloud;
    // An error message box with an OK button (the window installs its own, tests a recorder).
    std::function<void(const QString &text)> ShowErrorBox;
    // The program's standard error display, for a request that cannot even start.
    std::function<void(const QString &text)> ShowException;

    // The body of the last send.
    const QByteArray &FeedBackData() const { return fFeedBackData; }
    // Sends still waiting for their outcome.
    int Pending() const { return fPending; }

    void SendFeedback(const QString &text);
    void NetHTTPRequestFeedbackRequestCompleted(const THttpResponse &response);
    void NetHTTPRequestFeedbackRequestError(const QString &errorText);

    // The message box texts in the user's language.
    static QString FailedText();
    static QString TransportFailedText(const QString &errorText);

Q_SIGNALS:
    // A send has its outcome (completed with a status or failed).
    void Done(bool succeeded);

private:
    void SetBusy(bool busy);

    SettingsStore *fSettings;
    TEventLog *fLog;
    QByteArray fFeedBackData;
    int fPending = 0;
};
