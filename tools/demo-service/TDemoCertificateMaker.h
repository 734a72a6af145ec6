#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Makes the test certificates of the demo service with the openssl command: a self-signed test CA and a
// server certificate for 127.0.0.1 and localhost signed by it. Certificates still valid for a day are reused,
// so a client that trusts the CA file keeps working across restarts.
class TDemoCertificateMaker
{
public:
    explicit TDemoCertificateMaker(const QString &dir);

    // Makes the files unless usable ones exist; false with the reason in error.
    bool Ensure(QString *error);

    // The file a client trusts: the test CA.
    QString CaFile() const;
    QString ServerCertificateFile() const;
    QString ServerKeyFile() const;

    const QSslCertificate &ServerCertificate() const { return fCertificate; }
    const QSslKey &ServerKey() const { return fKey; }

private:
    bool Load(QString *error);
    bool Make(QString *error);
    bool RunOpenSsl(const QStringList &arguments, QString *error) const;

    QString fDir;
    QSslCertificate fCertificate;
    QSslKey fKey;
};
