#include "TTestCertificates.h"

#include <QFile>
#include <QProcess>

bool TTestCertificates::Run(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(fDir.path());
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fError = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

TTestCertificates::TTestCertificates()
{
    QFile ext(fDir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return;
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    fValid = Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                  "-subj", "/CN=Quenvar Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                  "keyUsage=critical,keyCertSign,cRLSign"}) &&
             Run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                  "/CN=127.0.0.1"}) &&
             Run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                  "server.pem", "-days", "2", "-extfile", "server.ext"});
}

QSslCertificate TTestCertificates::ServerCertificate() const
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(fDir.filePath(QStringLiteral("server.pem")));
    return certs.isEmpty() ? QSslCertificate() : certs.first();
}

QSslKey TTestCertificates::ServerKey() const
{
    QFile file(fDir.filePath(QStringLiteral("server.key")));
    if (!file.open(QIODevice::ReadOnly))
        return QSslKey();
    return QSslKey(&file, QSsl::Rsa, QSsl::Pem);
}
