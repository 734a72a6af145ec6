#include "cloud/TCloudHttpClient.h"

#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslError>

namespace {
// Keeps no cookie at all.
class TNoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};
} // namespace

TCloudHttpClient::TCloudHttpClient(QObject *parent)
    : QObject(parent)
    , SslConfiguration(QSslConfiguration::defaultConfiguration())
{
    SslConfiguration.setProtocol(QSsl::TlsV1_2OrLater);
    fManager.setCookieJar(new TNoCookieJar(&fManager));
    connect(&fManager, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply *reply, QAuthenticator *authenticator) { Q_EMIT AuthEvent(reply, authenticator); });
    // A proxy's challenge is deliberately left unanswered: the service's credentials are not the proxy's.
    connect(&fManager, &QNetworkAccessManager::sslErrors, this,
            [this](QNetworkReply *reply, const QList<QSslError> &errors) {
                QStringList texts;
                for (const QSslError &error : errors)
                    texts << error.errorString();
                Q_EMIT InvalidCertificate(reply, texts.join(QStringLiteral("; ")));
            });
}
