#include "TDemoTestClient.h"

#include "TDemoAnswerBuilder.h"
#include "TDemoFeedbackCheck.h"

#include "core/UserNames.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslConfiguration>

TDemoTestClient::TDemoTestClient(const QString &baseUrl, const QString &caFile)
    : fBaseUrl(baseUrl)
    , fCaFile(caFile)
{}

TDemoTestClient::TAnswer TDemoTestClient::Fetch(const QByteArray &method, const QString &path, const QString &user,
                                                const QString &password, const QByteArray &body,
                                                const QByteArray &contentType) const
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(fBaseUrl + path));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (!fCaFile.isEmpty())
        tls.addCaCertificates(fCaFile);
    request.setSslConfiguration(tls);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    TAnswer answer;
    QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, &manager,
                     [&](QNetworkReply *, QAuthenticator *authenticator) {
                         ++answer.AuthenticationRequests;
                         answer.Realm = authenticator->realm();
                         if (answer.AuthenticationRequests == 1 && !user.isEmpty()) {
                             authenticator->setUser(user);
                             authenticator->setPassword(password);
                         }
                     });
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(30000)) {
        reply->abort();
        answer.ErrorText = QStringLiteral("time-out");
    }
    answer.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.Error = reply->error();
    if (answer.ErrorText.isEmpty())
        answer.ErrorText = reply->errorString();
    answer.Body = reply->readAll();
    answer.ContentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    delete reply;
    return answer;
}

QString TDemoTestClient::LoginPath(const QString &hashedName)
{
    return QStringLiteral("/api/public/cloudapp?UserName=") +
           Md5Hex(hashedName.toLower(), QStringLiteral("KWPZCloud")) + QStringLiteral("&Version=2.4.1.246");
}

QByteArray TDemoTestClient::FeedbackBody(const QString &enrollmentId)
{
    QString body = QStringLiteral("<QuenuFeedbackResource xmlns:i=\"%1\" xmlns=\"%2\">")
                       .arg(QLatin1String(TDemoAnswerBuilder::XsiNamespace),
                            QLatin1String(TDemoAnswerBuilder::DataContractNamespace));
    for (const QString &name : TDemoFeedbackCheck::MemberNames()) {
        const QString value = name == QLatin1String("EnrollmentId") ? enrollmentId
                              : name == QLatin1String("Field66")    ? QStringLiteral(u"Groesse &amp; Tempo, très bien")
                                                                    : QStringLiteral("1");
        body += QStringLiteral("<%1>%2</%1>").arg(name, value);
    }
    body += QStringLiteral("</QuenuFeedbackResource>");
    return body.toUtf8();
}
