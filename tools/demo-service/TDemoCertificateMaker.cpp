#include "TDemoCertificateMaker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

namespace {

const int ValidDays = 30;

QString ReadAll(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
    *bytes = file.readAll();
    return QString();
}

} // namespace

TDemoCertificateMaker::TDemoCertificateMaker(const QString &dir)
    : fDir(QDir(dir).absolutePath())
{}

QString TDemoCertificateMaker::CaFile() const
{
    return QDir(fDir).filePath(QStringLiteral("quenvar-demo-ca.crt"));
}

QString TDemoCertificateMaker::ServerCertificateFile() const
{
    return QDir(fDir).filePath(QStringLiteral("quenvar-demo-server.crt"));
}

QString TDemoCertificateMaker::ServerKeyFile() const
{
    return QDir(fDir).filePath(QStringLiteral("quenvar-demo-server.key"));
}

bool TDemoCertificateMaker::Ensure(QString *error)
{
    QString loadError;
    if (Load(&loadError))
        return true;
    return Make(error) && Load(error);
}

bool TDemoCertificateMaker::Load(QString *error)
{
    QByteArray caBytes;
    QByteArray certBytes;
    QByteArray keyBytes;
    for (const auto &[path, bytes] : {std::pair{CaFile(), &caBytes}, std::pair{ServerCertificateFile(), &certBytes},
                                      std::pair{ServerKeyFile(), &keyBytes}}) {
        *error = ReadAll(path, bytes);
        if (!error->isEmpty())
            return false;
    }
    const QSslCertificate ca(caBytes, QSsl::Pem);
    const QSslCertificate certificate(certBytes, QSsl::Pem);
    const QSslKey key(keyBytes, QSsl::Ec, QSsl::Pem);
    const QDateTime soon = QDateTime::currentDateTimeUtc().addDays(1);
    if (ca.isNull() || certificate.isNull() || key.isNull()) {
        *error = QStringLiteral("The certificate files in %1 cannot be read.").arg(fDir);
        return false;
    }
    if (certificate.issuerInfo(QSslCertificate::CommonName) != ca.subjectInfo(QSslCertificate::CommonName) ||
        certificate.expiryDate() < soon || ca.expiryDate() < soon ||
        certificate.effectiveDate() > QDateTime::currentDateTimeUtc()) {
        *error = QStringLiteral("The certificates in %1 are expiring or do not belong together.").arg(fDir);
        return false;
    }
    fCertificate = certificate;
    fKey = key;
    return true;
}

bool TDemoCertificateMaker::RunOpenSsl(const QStringList &arguments, QString *error) const
{
    QProcess openssl;
    openssl.setWorkingDirectory(fDir);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForStarted(30000)) {
        *error = QStringLiteral("Cannot start openssl: %1").arg(openssl.errorString());
        return false;
    }
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.constFirst(), QString::fromLocal8Bit(openssl.readAll()).trimmed());
        return false;
    }
    return true;
}

bool TDemoCertificateMaker::Make(QString *error)
{
    if (!QDir().mkpath(fDir)) {
        *error = QStringLiteral("Cannot create the folder %1.").arg(fDir);
        return false;
    }
    const QString caKey = QDir(fDir).filePath(QStringLiteral("quenvar-demo-ca.key"));
    const QString request = QDir(fDir).filePath(QStringLiteral("quenvar-demo-server.csr"));
    const QString extensions = QDir(fDir).filePath(QStringLiteral("quenvar-demo-server.ext"));
    const QString days = QString::number(ValidDays);
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ext.write("basicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
        *error = QStringLiteral("Cannot write %1: %2").arg(extensions, ext.errorString());
        return false;
    }
    ext.close();

    const bool made =
        RunOpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
                       QStringList{QStringLiteral("-keyout"), caKey, QStringLiteral("-out"), CaFile(),
                                   QStringLiteral("-days"), days, QStringLiteral("-subj"),
                                   QStringLiteral("/O=Quenvar Demo/CN=Quenvar Demo Test CA"), QStringLiteral("-addext"),
                                   QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                   QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   error) &&
        RunOpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKey +
                       QStringList{QStringLiteral("-keyout"), ServerKeyFile(), QStringLiteral("-out"), request,
                                   QStringLiteral("-subj"), QStringLiteral("/O=Quenvar Demo/CN=127.0.0.1")},
                   error) &&
        RunOpenSsl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                    QStringLiteral("-CA"), CaFile(), QStringLiteral("-CAkey"), caKey, QStringLiteral("-set_serial"),
                    QString::number(QRandomGenerator::global()->bounded(1, 0x7fffffff)), QStringLiteral("-days"), days,
                    QStringLiteral("-extfile"), extensions, QStringLiteral("-out"), ServerCertificateFile()},
                   error);
    QFile::remove(request);
    QFile::remove(extensions);
    // The keys are for this test service only, but still nobody else's to read.
    for (const QString &key : {caKey, ServerKeyFile()})
        QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return made;
}
