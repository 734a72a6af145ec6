#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QUrl>

#include <QAuthenticator>
#include <QNetworkReply>

// An HTTP client of the service: its properties apply to every request made through it.
class TCloudHttpClient : public QObject
{
    Q_OBJECT
public:
    explicit TCloudHttpClient(QObject *parent = nullptr);

    QString Accept;
    QString UserAgent = QStringLiteral("QuenvarUniversityCloudApp");
    int ConnectionTimeout = 60000;
    int ResponseTimeout = 60000;
    int MaxRedirects = 5;
    bool AllowCookies = false;
    QSslConfiguration SslConfiguration;
    // The one origin (scheme, host, port) whose challenges are answered. When it is not set, each request's
    // own address is its origin. A challenge from any other origin, reached through a redirect, gets no
    // credentials: AuthEvent is not emitted, CredentialsWithheld names the address instead.
    QUrl CredentialOrigin;
    // The request attribute that carries a request's own address, the origin when CredentialOrigin is not set.
    static constexpr QNetworkRequest::Attribute RequestOriginAttribute =
        QNetworkRequest::Attribute(QNetworkRequest::User + 15);

    // Whether two addresses share scheme, host and port (a missing port counts as the scheme's default).
    static bool SameOrigin(const QUrl &a, const QUrl &b);

    QNetworkAccessManager *Manager() { return &fManager; }

Q_SIGNALS:
    // The service asks for credentials; only challenges of the service itself arrive here, never a proxy's.
    void AuthEvent(QNetworkReply *reply, QAuthenticator *authenticator);
    // Another origin than the credentials' asked for them; it got none.
    void CredentialsWithheld(const QUrl &url);
    // The server certificate failed validation; the request is refused and fails with the TLS error text.
    void InvalidCertificate(QNetworkReply *reply, const QString &errorText);

private:
    QNetworkAccessManager fManager;
};
