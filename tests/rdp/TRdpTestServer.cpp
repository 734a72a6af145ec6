#include "TRdpTestServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>

namespace {

void StopProcess(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

} // namespace

TRdpTestServer::TRdpTestServer()
    : TRdpTestServer(TOptions())
{}

TRdpTestServer::TRdpTestServer(TOptions options)
    : fOptions(std::move(options))
{
    fConfigFolder =
        fOptions.ConfigFolder.isEmpty() ? fFolder.path() + QStringLiteral("/config") : fOptions.ConfigFolder;
}

TRdpTestServer::~TRdpTestServer()
{
    Stop();
}

int TRdpTestServer::FreePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool TRdpTestServer::IsListening(int port)
{
    // Read from the kernel's table, so no connection is made to the server just to look.
    for (const QString &table : {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString wanted = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[1].endsWith(wanted.toLatin1()) && fields[3] == "0A")
                return true;
        }
    }
    return false;
}

bool TRdpTestServer::Start(QString *error)
{
    if (!fFolder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir().mkpath(fConfigFolder);
    // On a busy machine a display or port can be taken between choosing and using it: start afresh then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (StartDisplay(error)) {
            fPort = FreePort();
            if (StartServer(error))
                return true;
        }
        Stop();
    }
    return false;
}

bool TRdpTestServer::StartDisplay(QString *error)
{
    // A display number far from the low ones other programs take. Xvfb writes the number when it is ready;
    // -noreset keeps it from starting over (and refusing connections meanwhile) when its last client leaves.
    int number = 0;
    do {
        number = 100 + int(QRandomGenerator::global()->bounded(30000));
    } while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
             QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)));
    fXvfb = std::make_unique<QProcess>();
    fXvfb->setProcessChannelMode(QProcess::SeparateChannels);
    fXvfb->start(QStringLiteral("Xvfb"),
                 {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"), QStringLiteral("1"),
                  QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(fOptions.Size.width()).arg(fOptions.Size.height()),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!fXvfb->waitForStarted(5000)) {
        *error = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray ready;
    if (!QTest::qWaitFor(
            [&] {
                fXvfb->waitForReadyRead(50);
                ready += fXvfb->readAllStandardOutput();
                return ready.contains('\n') || fXvfb->state() == QProcess::NotRunning;
            },
            15000) ||
        ready.trimmed().isEmpty()) {
        *error = QStringLiteral("Xvfb gave no display number: %1")
                     .arg(QString::fromLocal8Bit(fXvfb->readAllStandardError()));
        return false;
    }
    fDisplay = QStringLiteral(":") + QString::fromLatin1(ready.trimmed());
    if (!SetColour(fOptions.Colour)) {
        *error = QStringLiteral("xsetroot failed on %1").arg(fDisplay);
        return false;
    }
    return true;
}

bool TRdpTestServer::StartServer(QString *error)
{
    StopProcess(fShadow);
    QStringList arguments{QStringLiteral("/bind-address:127.0.0.1"), QStringLiteral("/port:%1").arg(fPort)};
    if (fOptions.Nla) {
        const QString samFile = fFolder.path() + QStringLiteral("/sam");
        QProcess hash;
        hash.start(QStringLiteral("winpr-hash"), {QStringLiteral("-u"), fOptions.User, QStringLiteral("-p"),
                                                  fOptions.Password, QStringLiteral("-f"), QStringLiteral("sam")});
        if (!hash.waitForFinished(10000) || hash.exitCode() != 0) {
            *error = QStringLiteral("winpr-hash failed");
            return false;
        }
        QFile sam(samFile);
        if (!sam.open(QIODevice::WriteOnly) || sam.write(hash.readAllStandardOutput()) < 0) {
            *error = QStringLiteral("cannot write the SAM file");
            return false;
        }
        sam.close();
        arguments << QStringLiteral("+auth") << QStringLiteral("/sec:nla")
                  << QStringLiteral("/sam-file:%1").arg(samFile);
    } else {
        arguments << QStringLiteral("-auth");
    }
    fShadow = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), fDisplay);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), fConfigFolder);
    env.insert(QStringLiteral("HOME"), fFolder.path());
    env.insert(QStringLiteral("WLOG_LEVEL"), QStringLiteral("ERROR"));
    fShadow->setProcessEnvironment(env);
    fShadow->setProcessChannelMode(QProcess::MergedChannels);
    fShadow->start(QStringLiteral("freerdp-shadow-cli"), arguments);
    if (!fShadow->waitForStarted(5000)) {
        *error = QStringLiteral("freerdp-shadow-cli did not start");
        return false;
    }
    const bool listening =
        QTest::qWaitFor([&] { return IsListening(fPort) || fShadow->state() == QProcess::NotRunning; }, 15000) &&
        IsListening(fPort);
    if (!listening) {
        *error = QStringLiteral("freerdp-shadow-cli does not listen on %1: %2")
                     .arg(fPort)
                     .arg(QString::fromLocal8Bit(fShadow->readAll()));
        StopProcess(fShadow);
        return false;
    }
    return true;
}

void TRdpTestServer::KillServer()
{
    if (fShadow && fShadow->state() != QProcess::NotRunning) {
        fShadow->kill();
        fShadow->waitForFinished(5000);
    }
}

bool TRdpTestServer::RenewCertificate(QString *error)
{
    KillServer();
    // The shadow server makes a new key and certificate when it finds none.
    QFile::remove(fConfigFolder + QStringLiteral("/freerdp/shadow/shadow.crt"));
    QFile::remove(fConfigFolder + QStringLiteral("/freerdp/shadow/shadow.key"));
    return StartServer(error);
}

bool TRdpTestServer::EnsureRunning(QString *error)
{
    if (fShadow && fShadow->state() == QProcess::Running && IsListening(fPort))
        return true;
    // FreeRDP's shadow server is a test tool and not crash-proof on a loaded machine; a test that finds it gone
    // says so and gets a new one.
    qWarning("the RDP test server had ended (%s); starting it again",
             fShadow ? qPrintable(QString::fromLocal8Bit(fShadow->readAll()).right(400)) : "not started");
    return StartServer(error);
}

void TRdpTestServer::Stop()
{
    for (auto &process : fSpawned)
        StopProcess(process);
    fSpawned.clear();
    StopProcess(fShadow);
    StopProcess(fXvfb);
}

QString TRdpTestServer::CertificateFingerprint() const
{
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(fConfigFolder + QStringLiteral("/freerdp/shadow/shadow.crt"));
    if (certificates.isEmpty())
        return {};
    const QByteArray digest = certificates.first().digest(QCryptographicHash::Sha256).toHex();
    QStringList pairs;
    for (int i = 0; i < digest.size(); i += 2)
        pairs << QString::fromLatin1(digest.mid(i, 2));
    return pairs.join(QLatin1Char(':'));
}

bool TRdpTestServer::Run(const QString &program, const QStringList &arguments, QString *output) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), fDisplay);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(3000);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool TRdpTestServer::SetColour(const QString &colour) const
{
    return Run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), colour});
}

QPoint TRdpTestServer::PointerPosition() const
{
    QString output;
    if (!Run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}, &output))
        return QPoint(-1, -1);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("x:(\\d+) y:(\\d+)")).match(output);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

QProcess *TRdpTestServer::Spawn(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), fDisplay);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    process->waitForStarted(5000);
    fSpawned.push_back(std::move(process));
    return fSpawned.back().get();
}
