#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>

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

    QNetworkAccessManager *Manager() { return &fManager; }

Q_SIGNALS:
    // The service asks for credentials; only challenges of the service itself arrive here, never a proxy's.
    void AuthEvent(QNetworkReply *reply, QAuthenticator *authenticator);
    // The server certificate failed validation; the request is refused and fails with the TLS error text.
    void InvalidCertificate(QNetworkReply *reply, const QString &errorText);

private:
    QNetworkAccessManager fManager;
};
