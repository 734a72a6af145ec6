/*
 * Tests the status monitor in four parts: pulling the external message out of a response body, a
 * full check against a local HTTPS endpoint, the back-off of the interval between checks, and
 * probing an internal gateway port. initTestCase starts an in-process HTTPS server whose one route
 * replies with fBody and fStatus, so each data row sets those two fields before it triggers a
 * check. The tests observe the monitor's timer, its StatusChanged and ExternalMessageChanged
 * signals and its log lines. Several tests call NetHTTPRequestStatusRequestError directly with a
 * code or an error text, which drives the result path without the network.
 */
#include "TTestCertificates.h"
#include "cloud/TExternalMessage.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "platform/QuenvarConstants.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

class TestStatusMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void extraction_data();
    void extraction();
    void checkAgainstServer_data();
    void checkAgainstServer();
    void unstartableCheckKeepsPolling();
    void intervalSequence();
    void eventWithoutSenderRestartsCounter();
    void gatewayProbe();

private:
    TTestCertificates fCerts;
    QHttpServer fServer;
    quint16 fPort = 0;
    // Response body served by the status route; each data row sets it.
    QByteArray fBody;
    // HTTP status served by the status route; each data row sets it.
    QHttpServerResponse::StatusCode fStatus = QHttpServerResponse::StatusCode::Ok;
    SettingsStore fSettings;
    const QString fKey = QLatin1String(QuenvarConstants::SettingsKey);
};

void TestStatusMonitor::initTestCase()
{
    QVERIFY2(fCerts.IsValid(), qPrintable(fCerts.Error()));
    fServer.route("/api/public/externalmessage/",
                  [this] { return QHttpServerResponse("application/json", fBody, fStatus); });
    fServer.sslSetup(fCerts.ServerCertificate(), fCerts.ServerKey());
    fPort = fServer.listen(QHostAddress::LocalHost, 0);
    QVERIFY(fPort != 0);
    fSettings.WriteString(fKey, "TrustedCertificateFile", fCerts.CaFile());
    fSettings.WriteString(fKey, "CloudStatusUrl",
                          QStringLiteral("https://127.0.0.1:%1/api/public/externalmessage/").arg(fPort));
}

void TestStatusMonitor::extraction_data()
{
    // The rows cover trimming, JSON escapes, the key appearing earlier as a value, input that is
    // not a string or not an object, and a plain text search used when the body is not JSON.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("trimmed") << QByteArray(R"({"externalMessage":"  Server update tonight  "})")
                             << "Server update tonight";
    QTest::newRow("empty") << QByteArray(R"({"externalMessage":""})") << "";
    QTest::newRow("escaped quote") << QByteArray(R"({"externalMessage":"Read \"News\" now"})") << "Read \"News\" now";
    QTest::newRow("unicode escape") << QByteArray(R"({"externalMessage":"St\u00f6rung"})")
                                    << QString::fromUtf8("Störung");
    // The key's text also appears as the value of note; only the real key counts.
    QTest::newRow("other keys first") << QByteArray(R"({"id":3,"note":"externalMessage","externalMessage":"x"})")
                                      << "x";
    QTest::newRow("key missing") << QByteArray(R"({"message":"x"})") << "";
    QTest::newRow("not a string") << QByteArray(R"({"externalMessage":null})") << "";
    QTest::newRow("JSON array") << QByteArray(R"(["externalMessage"])") << "";
    // When the body is not JSON, the value after the quoted key is found by text search, and it
    // needs a closing quote, as the next row shows.
    QTest::newRow("not JSON: text search") << QByteArray(R"(junk "externalMessage": "Wartung" trailing)") << "Wartung";
    QTest::newRow("not JSON: no closing quote") << QByteArray(R"(junk "externalMessage": "Wartung)") << "";
}

void TestStatusMonitor::extraction()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // ExtractExternalMessage works on the raw bytes alone, with no monitor or network involved.
    QCOMPARE(ExtractExternalMessage(body), message);
}

void TestStatusMonitor::checkAgainstServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("label");
    QTest::newRow("ok with message") << 200 << QByteArray(R"({"externalMessage":"  Server update tonight  "})") << true
                                     << "Status Quenvar University Cloud: OK"
                                     << "Server update tonight";
    QTest::newRow("ok without message") << 200 << QByteArray(R"({"externalMessage":""})") << true
                                        << "Status Quenvar University Cloud: OK"
                                        << "";
    // A 500 reports failure with the code in the hint, and no message is shown even though the
    // body carries one.
    QTest::newRow("server error hides message")
        << 500 << QByteArray(R"({"externalMessage":"x"})") << false << "Status Quenvar University Cloud\r\nError: 500"
        << "";
}

void TestStatusMonitor::checkAgainstServer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, hint);
    QFETCH(QString, label);
    // The server lambda reads these fields on each request, so they are set before the check
    // starts.
    fStatus = QHttpServerResponse::StatusCode(status);
    fBody = body;
    TEventLog log;
    TStatusMonitor monitor(&fSettings, &log);
    monitor.ApplySettings();
    QSignalSpy statusSpy(&monitor, &TStatusMonitor::StatusChanged);
    QSignalSpy messageSpy(&monitor, &TStatusMonitor::ExternalMessageChanged);
    // Passing true starts a check as the timer would.
    monitor.TimerStatusTimer(true);
    QVERIFY(!monitor.TimerStatus.isActive()); // no second check while one is outstanding
    QVERIFY(statusSpy.wait(10000));
    QCOMPARE(statusSpy.last().at(0).toBool(), ok);
    QCOMPARE(statusSpy.last().at(1).toString(), hint);
    // The label is hidden first, then shown only with a message.
    QCOMPARE(messageSpy.first().at(1).toBool(), false);
    QCOMPARE(messageSpy.last().at(1).toBool(), !label.isEmpty());
    if (!label.isEmpty())
        QCOMPARE(messageSpy.last().at(0).toString(), label);
    // Once the answer arrives, the timer runs again for the next check.
    QVERIFY(monitor.TimerStatus.isActive());
    QVERIFY(log.Lines().at(0).endsWith(" Status Check Cloud Started"));
    // The first log line marks the start, and the last one carries the HTTP code.
    QVERIFY(log.Lines().last().endsWith(" Status Check Completed: " + QString::number(status)));
}

void TestStatusMonitor::unstartableCheckKeepsPolling()
{
    // A local store with an empty status URL makes the check impossible to start.
    SettingsStore settings;
    settings.WriteString(fKey, "CloudStatusUrl", "");
    TEventLog log;
    TStatusMonitor monitor(&settings, &log);
    monitor.TimerStatusTimer(true);
    // Even then the timer is restarted, so polling goes on.
    QVERIFY(monitor.TimerStatus.isActive());
    QVERIFY(log.Lines().last().contains("Invalid URL"));
    settings.WriteString(fKey, "CloudStatusUrl",
                         QStringLiteral("https://127.0.0.1:%1/api/public/externalmessage/").arg(fPort));
}

void TestStatusMonitor::intervalSequence()
{
    // A null log is passed; the results are fed in directly, with no network.
    TStatusMonitor monitor(&fSettings, nullptr);
    QList<int> intervals;
    for (int i = 0; i < 45; ++i) {
        // Each "200" counts one successful result and sets the interval for the next check.
        monitor.NetHTTPRequestStatusRequestError("200");
        intervals << monitor.TimerStatus.interval();
    }
    // 11 checks 15 s apart, then 10 at 30 s, 10 at 60 s, then 120 s for good.
    for (int i = 0; i < 45; ++i) {
        // For example, i = 11, the twelfth result, is the first at 30 s, and i = 31 is the first
        // at 120 s.
        const int expected = i < 11 ? 15000 : i < 21 ? 30000 : i < 31 ? 60000 : 120000;
        QCOMPARE(intervals[i], expected);
    }
    // A result that is not a status code counts as an error: the interval drops back to 15 s, and
    // the hint carries the text.
    monitor.NetHTTPRequestStatusRequestError("Connection refused");
    QCOMPARE(monitor.TimerStatus.interval(), 15000);
    QCOMPARE(monitor.StatusHint(), QStringLiteral("Status Quenvar University Cloud\r\nError: Connection refused"));
    // The first success after an error starts the sequence over at 15 s.
    monitor.NetHTTPRequestStatusRequestError("200");
    QCOMPARE(monitor.TimerStatus.interval(), 15000);
}

void TestStatusMonitor::eventWithoutSenderRestartsCounter()
{
    TStatusMonitor monitor(&fSettings, nullptr);
    // A count of 35 lies in the 120 s stage; calling with false restarts the counter, and the
    // check this starts counts as one.
    monitor.PollCounter = 35;
    monitor.TimerStatusTimer(false);
    QCOMPARE(monitor.PollCounter, 1u);
    QSignalSpy spy(&monitor, &TStatusMonitor::StatusChanged);
    // Waits for the check to finish against the local server; with the counter restarted, the next
    // interval is the first stage's 15 s.
    QVERIFY(spy.wait(10000));
    QCOMPARE(monitor.TimerStatus.interval(), 15000);
}

void TestStatusMonitor::gatewayProbe()
{
    // A listening socket stands for a reachable gateway.
    QTcpServer listening;
    QVERIFY(listening.listen(QHostAddress::LocalHost, 0));
    TStatusMonitor monitor(&fSettings, nullptr);
    monitor.GatewayInternConnectTimeout = 2000; // loopback answers at once; the margin only guards a loaded machine

    monitor.ProbeGatewayIntern(); // empty host: nothing
    QVERIFY(!monitor.GatewayInternAvailable);

    // A port that was bound and then released has nothing listening, so it stands for an
    // unreachable gateway.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    monitor.GatewayIntern = "127.0.0.1";
    monitor.GatewayInternPort = closedPort;
    monitor.ProbeGatewayIntern();
    QVERIFY(!monitor.GatewayInternAvailable);

    monitor.GatewayInternPort = listening.serverPort();
    monitor.ProbeGatewayIntern();
    QVERIFY(monitor.GatewayInternAvailable);
    // With the gateway available, a successful result names it in the hint.
    monitor.NetHTTPRequestStatusRequestError("200");
    QCOMPARE(monitor.StatusHint(), QStringLiteral("Status Quenvar University Cloud: OK (Internal Gateway Used)"));

    // ClearGateway resets both the availability flag and the host.
    monitor.ClearGateway();
    QVERIFY(!monitor.GatewayInternAvailable);
    QVERIFY(monitor.GatewayIntern.isEmpty());
}

QTEST_GUILESS_MAIN(TestStatusMonitor)
#include "tst_StatusMonitor.moc"
