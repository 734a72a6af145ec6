#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A certificate authority and a server certificate for 127.0.0.1 and localhost, made with the openssl tool
// in a temporary folder for one test run.
class TTestCertificates
{
public:
    TTestCertificates();
    bool IsValid() const { return fValid; }
    QString Error() const { return fError; }

    // PEM file of the authority (what a client is told to trust).
    QString CaFile() const { return fDir.filePath(QStringLiteral("ca.pem")); }
    QSslCertificate ServerCertificate() const;
    QSslKey ServerKey() const;

private:
    bool Run(const QStringList &arguments);
    QTemporaryDir fDir;
    bool fValid = false;
    QString fError;
};
