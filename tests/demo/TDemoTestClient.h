#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

// A client for the demo service in tests: one request per call with a fresh network access manager, so no
// credentials or connections carry over, trusting the service's test CA when one is given.
class TDemoTestClient
{
public:
    struct TAnswer
    {
        int Status = 0;
        QNetworkReply::NetworkError Error = QNetworkReply::NoError;
        QByteArray Body;
        QByteArray ContentType;
        int AuthenticationRequests = 0;
        QString Realm;
        QString ErrorText;
    };

    TDemoTestClient(const QString &baseUrl, const QString &caFile);

    // Credentials are given to the first challenge only: a second one means they were refused.
    TAnswer Fetch(const QByteArray &method, const QString &path, const QString &user = QString(),
                  const QString &password = QString(), const QByteArray &body = QByteArray(),
                  const QByteArray &contentType = QByteArray()) const;

    // The login address as the client joins it (no URL encoding), with the hash of the given name.
    static QString LoginPath(const QString &hashedName);
    // A complete evaluation body as the client sends it, in its single-byte code page.
    static QByteArray FeedbackBody(const QString &enrollmentId);

private:
    QString fBaseUrl;
    QString fCaFile;
};
