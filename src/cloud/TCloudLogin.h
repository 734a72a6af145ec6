#pragma once

#include "cloud/THttpResponse.h"

#include <QDomDocument>
#include <QObject>
#include <QPointer>

class QAuthenticator;
class QNetworkReply;
class SettingsStore;
class TCloudHttpClient;
class TCloudHttpRequest;
class TEventLog;
class TLoginView;
class TStatusMonitor;

// The login: one request per login with the user hash and the program version, the answer's processing
// into the window, and the answer document that the class records read.
class TCloudLogin : public QObject
{
    Q_OBJECT
public:
    TCloudLogin(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, TLoginView *view,
                QObject *parent = nullptr);
    ~TCloudLogin() override;

    // The program's version text as sent and compared with "MinVersion".
    QString OwnVersion;
    // The answer of the last login; the class records refer into it.
    QDomDocument XMLDocumentCloud;
    QString ConnectViaWebbrowserUrl;

    void ActionLoginExecute();
    bool IsExecuting() const { return fExecuting; }
    // The authenticated client of the last login (its credentials, trust rules and time-outs); none before.
    TCloudHttpClient *HTTPClient() const;
    // The address of a login: "CloudUrl", the user hash and the version text, joined as they are.
    QString LoginAddress(const QString &userText) const;
    // The salted hash of the bare, lower-cased account name.
    static QString UserHash(const QString &userText);

    void netHTTPClientCloudAuthEvent(QNetworkReply *reply, QAuthenticator *authenticator);
    void netHTTPRequestCloudValidateServerCertificate();
    void netHTTPRequestCloudRequestCompleted(const THttpResponse &response);
    void netHTTPRequestCloudRequestError(const QString &errorText);

    // The handling of an answer document (children of "CloudAppDto" in document order). Throws on invalid data.
    void ProcessAnswer(const QString &content);
    // Why an answer is refused before parsing (too deep, a document type), in the user's language; empty
    // when it may be parsed.
    static QString AnswerRefusal(const QString &content);

private:
    void HandleChild(const class QDomElement &child);

    SettingsStore *fSettings;
    TEventLog *fLog;
    TStatusMonitor *fStatus;
    TLoginView *fView;
    QPointer<TCloudHttpClient> HTTPClientCloud;
    QPointer<TCloudHttpRequest> HTTPRequestCloud;
    bool fExecuting = false;
    int fDuration = 0;
    int fAuthRequests = 0;
    QString fStudents, fTrainers, fSchedulers, fAdmins;
};
