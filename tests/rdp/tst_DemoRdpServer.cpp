// The demo's RDP server for the classes (scripts/demo-lib.sh, start_rdp_server): it serves the demo's own
// virtual screen, not the screen of whoever started the demo, and says so clearly when it does not come up.
#include "TRdpEventRecorder.h"
#include "TRdpTestServer.h"

#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the RDP server as scripts/demo does, prints "port=P display=:D" once it listens and keeps it until
// its input ends; everything it started is stopped then.
const char *const Harness = R"(set -euo pipefail
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
source "$1"
start_rdp_server "$2"
echo "port=$rdp_port display=:$rdp_display"
read -r _ || true
)";

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

} // namespace

class tst_DemoRdpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void servesTheDemoScreenNotTheCallers();
    void serverThatDoesNotListenStopsTheDemo();

private:
    // Runs the harness with the given environment; false when it did not report a listening server.
    bool StartHarness(QProcess &harness, const QProcessEnvironment &environment, QString *line);

    QTemporaryDir fClientConfig;
    QTemporaryDir fLogs;
    std::unique_ptr<TRdpTestServer> fCaller;
};

void tst_DemoRdpServer::initTestCase()
{
    QVERIFY(fClientConfig.isValid());
    QVERIFY(fLogs.isValid());
    qputenv("XDG_CONFIG_HOME", fClientConfig.path().toLocal8Bit());
    // The caller's screen: another size and colour than the demo's (1280 x 800, #2d6a8f).
    TRdpTestServer::TOptions caller;
    caller.Size = QSize(1024, 768);
    caller.Colour = QStringLiteral("#cc0000");
    fCaller = std::make_unique<TRdpTestServer>(caller);
    QString error;
    QVERIFY2(fCaller->Start(&error), qPrintable(error));
    TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });
}

void tst_DemoRdpServer::cleanupTestCase()
{
    TRdpCertificatePrompt::SetHook({});
    fCaller.reset();
}

bool tst_DemoRdpServer::StartHarness(QProcess &harness, const QProcessEnvironment &environment, QString *line)
{
    harness.setProcessEnvironment(environment);
    harness.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QString::fromLatin1(Harness), QStringLiteral("harness"),
                   QStringLiteral(QUENVAR_SOURCE_DIR "/scripts/demo-lib.sh"), fLogs.path()});
    if (!harness.waitForStarted(5000))
        return false;
    const bool reported =
        QTest::qWaitFor([&] { return harness.canReadLine() || harness.state() != QProcess::Running; }, 30000);
    *line = QString::fromLocal8Bit(harness.readLine()).trimmed();
    return reported && line->startsWith(QLatin1String("port="));
}

void tst_DemoRdpServer::servesTheDemoScreenNotTheCallers()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), fCaller->Display());
    QProcess harness;
    QString line;
    QVERIFY2(StartHarness(harness, environment, &line),
             qPrintable(line + QString::fromLocal8Bit(harness.readAllStandardError())));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^port=(\\d+) display=(:\\d+)$")).match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QVERIFY(match.captured(2) != fCaller->Display());

    QWidget host;
    host.resize(1280, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *control = new TFreeRdpControl(&host);
    control->setGeometry(0, 0, 1280, 800);
    control->show();
    control->SetServer(QStringLiteral("127.0.0.1"));
    control->SetUserName(QStringLiteral("student"));
    control->SetDesktopWidth(1280);
    control->SetDesktopHeight(800);
    TRdpAdvancedSettings &a = control->AdvancedSettings();
    a.RDPPort = match.captured(1).toInt();
    a.ClearTextPassword = QStringLiteral("anything");
    a.EnableCredSspSupport = false;
    a.EnableAutoReconnect = false;
    a.RedirectClipboard = false;
    a.AudioRedirectionMode = 2;
    a.overallConnectionTimeout = 30;
    TRdpEventRecorder events(control);
    QSignalSpy frame(control, &TFreeRdpControl::FirstFrame);
    control->Connect();
    QVERIFY(frame.wait(30000));

    // The demo's screen: its size and its colour, where the caller's screen is smaller and red.
    QCOMPARE(control->RemoteDesktopSize(), QSize(1280, 800));
    const QColor demo(QStringLiteral("#2d6a8f"));
    QTRY_VERIFY_WITH_TIMEOUT(Near(control->View()->grab().toImage().pixelColor(QPoint(4, 4)), demo), 10000);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);

    harness.closeWriteChannel();
    QVERIFY(harness.waitForFinished(10000));
    QCOMPARE(harness.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!TRdpTestServer::IsListening(match.captured(1).toInt()), 5000);
}

void tst_DemoRdpServer::serverThatDoesNotListenStopsTheDemo()
{
    // A shadow server that ends at once, as it does when it cannot open its screen.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile fake(bin.filePath(QStringLiteral("freerdp-shadow-cli")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho 'cannot open display' >&2\nexit 1\n");
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + environment.value("PATH"));
    QProcess harness;
    QString line;
    QVERIFY(!StartHarness(harness, environment, &line));
    QVERIFY(harness.state() == QProcess::NotRunning || harness.waitForFinished(10000));
    QVERIFY(harness.exitCode() != 0);
    QVERIFY2(line.isEmpty(), qPrintable(line));
    const QString error = QString::fromLocal8Bit(harness.readAllStandardError());
    QVERIFY2(error.contains(QLatin1String("The RDP server for the classes did not start")), qPrintable(error));
    QVERIFY2(error.contains(fLogs.path() + QLatin1String("/rdp-server.log")), qPrintable(error));
}

QTEST_MAIN(tst_DemoRdpServer)
#include "tst_DemoRdpServer.moc"
