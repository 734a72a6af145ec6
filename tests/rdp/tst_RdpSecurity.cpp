// Logon and gateway failures of the FreeRDP control: a real NLA server (Xvfb + FreeRDP's shadow server with one
// account) and a Remote Desktop Gateway stand-in on 127.0.0.1 that refuses every request.
#include "TRdpEventRecorder.h"
#include "TRdpTestServer.h"

#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDisconnectReasons.h"

#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

using namespace TRdpDisconnectReasons;

class tst_RdpSecurity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void nlaLogon_data();
    void nlaLogon();
    void refusingGatewayGivesGatewayReason();

private:
    TFreeRdpControl *NewControl();

    QTemporaryDir fClientConfig;
    std::unique_ptr<TRdpTestServer> fServer;
    std::unique_ptr<QWidget> fHost;
    QList<TRdpCertificateInfo> fPrompts;
};

void tst_RdpSecurity::initTestCase()
{
    QVERIFY(fClientConfig.isValid());
    qputenv("XDG_CONFIG_HOME", fClientConfig.path().toLocal8Bit());
    TRdpTestServer::TOptions options;
    options.Nla = true;
    options.User = QStringLiteral("student");
    options.Password = QStringLiteral("Right#Pass1");
    fServer = std::make_unique<TRdpTestServer>(options);
    QString error;
    QVERIFY2(fServer->Start(&error), qPrintable(error));
    TRdpCertificatePrompt::SetHook([this](const TRdpCertificateInfo &info) {
        fPrompts << info;
        return TRdpCertificateAnswer::AcceptOnce;
    });
}

void tst_RdpSecurity::init()
{
    QString error;
    QVERIFY2(fServer->EnsureRunning(&error), qPrintable(error));
    fPrompts.clear();
    fHost = std::make_unique<QWidget>();
    fHost->resize(1024, 768);
    fHost->show();
}

void tst_RdpSecurity::cleanup()
{
    fHost.reset();
}

void tst_RdpSecurity::cleanupTestCase()
{
    TRdpCertificatePrompt::SetHook({});
    fServer.reset();
}

TFreeRdpControl *tst_RdpSecurity::NewControl()
{
    auto *control = new TFreeRdpControl(fHost.get());
    control->setGeometry(0, 0, 1024, 768);
    control->SetServer(QStringLiteral("127.0.0.1"));
    TRdpAdvancedSettings &a = control->AdvancedSettings();
    a.RDPPort = fServer->Port();
    a.EnableAutoReconnect = false;
    a.RedirectClipboard = false;
    a.AudioRedirectionMode = 2;
    a.overallConnectionTimeout = 30;
    return control;
}

void tst_RdpSecurity::nlaLogon_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("credSsp");
    QTest::addColumn<int>("reason"); // 0: the logon succeeds

    QTest::newRow("right password") << "student"
                                    << "Right#Pass1" << true << 0;
    QTest::newRow("wrong password") << "student"
                                    << "Wrong#Pass1" << true << int(LogonFailed);
    QTest::newRow("unknown user") << "nobody"
                                  << "Right#Pass1" << true << int(LogonFailed);
    QTest::newRow("no password") << "student"
                                 << "" << true << int(LogonFailed);
    QTest::newRow("CredSSP not allowed") << "student"
                                         << "Right#Pass1" << false << int(InternalSecurityError);
}

void tst_RdpSecurity::nlaLogon()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, credSsp);
    QFETCH(int, reason);

    TFreeRdpControl *control = NewControl();
    control->SetUserName(user);
    control->AdvancedSettings().ClearTextPassword = password;
    control->AdvancedSettings().EnableCredSspSupport = credSsp;
    TRdpEventRecorder events(control);
    control->Connect();
    if (reason == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(events.Has(QStringLiteral("login")), 30000);
        QCOMPARE(events.Events(), QStringList({"connecting", "connected", "login"}));
        control->Disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
        QCOMPARE(events.Reason(), int(LocalNotError));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 30000);
    QCOMPARE(events.Events(), QStringList({"connecting", QStringLiteral("disconnected:%1").arg(reason)}));
    QVERIFY(!control->GetErrorDescription(reason, control->ExtendedDisconnectReason()).isEmpty());
}

void tst_RdpSecurity::refusingGatewayGivesGatewayReason()
{
    // A gateway stand-in: TLS with a certificate made here, and "403 Forbidden" for every request.
    QTemporaryDir folder;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"),
                   folder.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   folder.filePath(QStringLiteral("cert.pem"))});
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    QFile keyFile(folder.filePath(QStringLiteral("key.pem")));
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate::fromPath(folder.filePath(QStringLiteral("cert.pem"))).value(0));
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer gateway;
    gateway.setSslConfiguration(tls);
    QStringList requests;
    connect(&gateway, &QSslServer::pendingConnectionAvailable, this, [&] {
        while (QTcpSocket *socket = gateway.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&requests, socket] {
                const QByteArray request = socket->readAll();
                requests << QString::fromLatin1(request.left(request.indexOf('\r')));
                socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    QVERIFY(gateway.listen(QHostAddress::LocalHost, 0));

    TFreeRdpControl *control = NewControl();
    control->SetUserName(QStringLiteral("student"));
    control->AdvancedSettings().ClearTextPassword = QStringLiteral("Right#Pass1");
    TRdpTransportSettings &t = control->TransportSettings();
    t.GatewayHostname = QStringLiteral("127.0.0.1:%1").arg(gateway.serverPort());
    t.GatewayUsageMethod = 1;
    t.GatewayUsername = QStringLiteral("student");
    t.GatewayPassword = QStringLiteral("Right#Pass1");
    TRdpEventRecorder events(control);
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 30000);
    QCOMPARE(events.Reason(), int(GatewayFailed));
    QVERIFY(!events.Has(QStringLiteral("connected")));
    QVERIFY2(!requests.isEmpty(), "the gateway was never asked");
    QVERIFY(!fPrompts.isEmpty());
    QVERIFY(fPrompts.first().Gateway);
    QCOMPARE(fPrompts.first().Port, int(gateway.serverPort()));
}

QTEST_MAIN(tst_RdpSecurity)
#include "tst_RdpSecurity.moc"
