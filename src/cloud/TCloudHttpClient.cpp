#include "cloud/TCloudHttpClient.h"

#include <QLoggingCategory>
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

Q_LOGGING_CATEGORY(lcHttpClient, "quenvar.cloud.http.client")

bool TCloudHttpClient::SameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) { return url.scheme() == QLatin1String("https") ? 443 : 80; };
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

TCloudHttpClient::TCloudHttpClient(QObject *parent)
    : QObject(parent)
    , SslConfiguration(QSslConfiguration::defaultConfiguration())
{
    SslConfiguration.setProtocol(QSsl::TlsV1_2OrLater);
    fManager.setCookieJar(new TNoCookieJar(&fManager));
    connect(&fManager, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply *reply, QAuthenticator *authenticator) {
                const QUrl origin = CredentialOrigin.isValid()
                                        ? CredentialOrigin
                                        : reply->request().attribute(RequestOriginAttribute).toUrl();
                if (!SameOrigin(origin, reply->url())) {
                    qCWarning(lcHttpClient) << "credentials withheld from" << reply->url();
                    Q_EMIT CredentialsWithheld(reply->url());
                    return;
                }
                Q_EMIT AuthEvent(reply, authenticator);
            });
    // A proxy's challenge is deliberately left unanswered: the service's credentials are not the proxy's.
    connect(&fManager, &QNetworkAccessManager::sslErrors, this,
            [this](QNetworkReply *reply, const QList<QSslError> &errors) {
                QStringList texts;
                for (const QSslError &error : errors)
                    texts << error.errorString();
                Q_EMIT InvalidCertificate(reply, texts.join(QStringLiteral("; ")));
            });
}
