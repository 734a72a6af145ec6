#include "cloud/TTlsTrust.h"

#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"

#include <QLoggingCategory>
#include <QSslCertificate>

Q_LOGGING_CATEGORY(lcTls, "quenvar.cloud.tls")

namespace TTlsTrust {

QSslConfiguration Configuration(const QString &trustedCertificateFile)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trustedCertificateFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(trustedCertificateFile, QSsl::Pem);
        if (extra.isEmpty())
            qCWarning(lcTls) << "no certificate could be read from" << trustedCertificateFile;
        QList<QSslCertificate> authorities = config.caCertificates();
        authorities += extra;
        config.setCaCertificates(authorities);
    }
    return config;
}

QSslConfiguration Configuration(const SettingsStore &settings)
{
    QString file;
    try {
        file = settings.ReadString(QLatin1String(QuenvarConstants::SettingsKey),
                                   QStringLiteral("TrustedCertificateFile"), QString());
    } catch (const ESettingsError &e) {
        qCWarning(lcTls) << e.what();
    }
    return Configuration(file);
}

} // namespace TTlsTrust
