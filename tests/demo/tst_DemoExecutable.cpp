// The quenvar-demo-service program as scripts start it: options, the printed accounts and address, the ready
// file, reuse of its certificates across runs, and refusal of bad options.
#include "TDemoTestClient.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One run of the service; stopped when it goes out of scope.
class TServiceRun
{
public:
    explicit TServiceRun(const QStringList &arguments)
    {
        fProcess.setProgram(QStringLiteral(QUENVAR_DEMO_SERVICE));
        fProcess.setArguments(arguments);
        QObject::connect(&fProcess, &QProcess::readyReadStandardOutput,
                         [this] { fOutput += QString::fromUtf8(fProcess.readAllStandardOutput()); });
        QObject::connect(&fProcess, &QProcess::readyReadStandardError,
                         [this] { fErrors += QString::fromUtf8(fProcess.readAllStandardError()); });
        fProcess.start();
    }
    ~TServiceRun()
    {
        if (fProcess.state() != QProcess::NotRunning) {
            fProcess.terminate();
            if (!fProcess.waitForFinished(10000)) {
                fProcess.kill();
                fProcess.waitForFinished(10000);
            }
        }
    }

    // The address of the "listening on" line; empty until it has been printed.
    QString Url() const
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^listening on (\\S+)$"), QRegularExpression::MultilineOption)
                .match(fOutput);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    QString CaFile() const
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Certificate to trust \\(test CA\\): (.+)$"),
                               QRegularExpression::MultilineOption)
                .match(fOutput);
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }

    QProcess fProcess;
    QString fOutput;
    QString fErrors;
};

QMap<QString, QString> ReadyFile(const QString &path)
{
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return values;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDemoExecutable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optionsReachTheAnswers();
    void certificatesReusedAndRemade();
    void badOptions_data();
    void badOptions();
    void portInUse();
};

void TestDemoExecutable::optionsReachTheAnswers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ready = dir.filePath(QStringLiteral("ready"));
    const QString store = dir.filePath(QStringLiteral("report.sqlite"));
    TServiceRun run({"--port",           "0",
                     "--cert-dir",       dir.filePath("certs"),
                     "--ready-file",     ready,
                     "--feedback-store", store,
                     "--status-message", "Hello from the test",
                     "--min-version",    "3.0.0.0",
                     "--duration",       "30",
                     "--gateway-intern", "gw.test.example",
                     "--html5-url",      "https://web.quenvar.example/join",
                     "--rdp-host",       "127.0.0.2",
                     "--rdp-port",       "3391",
                     "--message-admins", ""});
    QTRY_VERIFY2_WITH_TIMEOUT(!run.Url().isEmpty() || run.fProcess.state() == QProcess::NotRunning,
                              qPrintable(run.fOutput + run.fErrors), 60000);
    QVERIFY2(!run.Url().isEmpty(), qPrintable(run.fOutput + run.fErrors));
    QVERIFY(run.Url().startsWith(QLatin1String("https://127.0.0.1:")));
    QCOMPARE(run.CaFile(), dir.filePath("certs/quenvar-demo-ca.crt"));
    for (const char *account : {"anna.student", "tom.trainer", "sam.scheduler", "ada.admin"})
        QVERIFY2(run.fOutput.contains(QLatin1String(account)), account);
    QVERIFY(run.fOutput.contains(QLatin1String("demo-admin")));

    // The ready file exists once the address is printed and names the same service.
    const QMap<QString, QString> values = ReadyFile(ready);
    QCOMPARE(values.value("url"), run.Url());
    QCOMPARE(QStringLiteral("https://127.0.0.1:") + values.value("port"), run.Url());
    QCOMPARE(values.value("certificate"), run.CaFile());
    QCOMPARE(values.value("feedback"), store);
    QCOMPARE(values.value("report-database"), store);

    const TDemoTestClient client(run.Url(), run.CaFile());
    const auto status = client.Fetch("GET", QStringLiteral("/api/public/externalmessage/"));
    QCOMPARE(status.Status, 200);
    QCOMPARE(QJsonDocument::fromJson(status.Body).object().value("externalMessage").toString(),
             QStringLiteral("Hello from the test"));

    const auto login = client.Fetch("GET", TDemoTestClient::LoginPath("ada.admin"), "ada.admin", "demo-admin");
    QCOMPARE(login.Status, 200);
    QDomDocument document;
    QVERIFY(document.setContent(login.Body, true));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.firstChildElement("CloudApplicationMinVersion").text(),
             QStringLiteral("Duration=30,GatewayIntern=gw.test.example,ConnectHTML5Url=https://web.quenvar.example/"
                            "join,MinVersion=3.0.0.0"));
    QVERIFY(root.firstChildElement("MessageAdmins").text().isEmpty());
    QVERIFY(!root.firstChildElement("MessageTrainers").text().isEmpty());
    const QDomElement first = root.firstChildElement("UpcomingClasses").firstChildElement();
    QCOMPARE(first.firstChildElement("Hostname").text(), QStringLiteral("127.0.0.2"));
    QCOMPARE(first.firstChildElement("Port").text(), QStringLiteral("3391"));

    const auto stored = client.Fetch("PUT", QStringLiteral("/api/public/feedback"), "ada.admin", "demo-admin",
                                     TDemoTestClient::FeedbackBody(QStringLiteral("47403")), "application/xml");
    QCOMPARE(stored.Status, 200);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read-report"));
        db.setDatabaseName(store);
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("SELECT UserName, ClassCode FROM ReportFeedback"), db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ada.admin"));
        QVERIFY(!query.value(1).toString().isEmpty());
        QVERIFY(!query.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read-report"));
    // Every request is reported on the output.
    QTRY_VERIFY_WITH_TIMEOUT(run.fOutput.contains(QLatin1String("PUT /api/public/feedback -> 200")), 30000);
    QVERIFY(run.fOutput.contains(QLatin1String("GET /api/public/cloudapp -> 200")));
}

void TestDemoExecutable::certificatesReusedAndRemade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList arguments = {"--port", "0", "--cert-dir", dir.path()};
    const QString caFile = dir.filePath("quenvar-demo-ca.crt");
    QByteArray firstCa;
    {
        TServiceRun run(arguments);
        QTRY_VERIFY2_WITH_TIMEOUT(!run.Url().isEmpty(), qPrintable(run.fOutput + run.fErrors), 60000);
        firstCa = ReadFile(caFile);
        QVERIFY(firstCa.startsWith("-----BEGIN CERTIFICATE-----"));
    }
    {
        TServiceRun run(arguments);
        QTRY_VERIFY2_WITH_TIMEOUT(!run.Url().isEmpty(), qPrintable(run.fOutput + run.fErrors), 60000);
        QCOMPARE(ReadFile(caFile), firstCa); // a client that trusts the CA keeps working
        QCOMPARE(TDemoTestClient(run.Url(), caFile).Fetch("GET", "/api/public/externalmessage/").Status, 200);
    }
    {
        QFile broken(dir.filePath("quenvar-demo-server.crt"));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a certificate");
    }
    TServiceRun run(arguments);
    QTRY_VERIFY2_WITH_TIMEOUT(!run.Url().isEmpty(), qPrintable(run.fOutput + run.fErrors), 60000);
    QVERIFY(ReadFile(caFile) != firstCa);
    QCOMPARE(TDemoTestClient(run.Url(), caFile).Fetch("GET", "/api/public/externalmessage/").Status, 200);
}

void TestDemoExecutable::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("port too large") << QStringList{"--port", "70000"} << "--port";
    QTest::newRow("port not a number") << QStringList{"--port", "https"} << "--port";
    QTest::newRow("remote desktop port zero") << QStringList{"--rdp-port", "0"} << "--rdp-port";
    QTest::newRow("status code") << QStringList{"--status-code", "42"} << "--status-code";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "colour";
    QTest::newRow("stray argument") << QStringList{"now"} << "now";
}

void TestDemoExecutable::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TServiceRun run(arguments);
    QVERIFY(run.fProcess.waitForFinished(60000));
    run.fErrors += QString::fromUtf8(run.fProcess.readAllStandardError());
    QCOMPARE(run.fProcess.exitCode(), 2);
    QVERIFY2(run.fErrors.contains(message), qPrintable(run.fErrors));
    QVERIFY(run.Url().isEmpty());
}

void TestDemoExecutable::portInUse()
{
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
    TServiceRun run({"--http", "--port", QString::number(occupant.serverPort())});
    QVERIFY(run.fProcess.waitForFinished(60000));
    run.fErrors += QString::fromUtf8(run.fProcess.readAllStandardError());
    QCOMPARE(run.fProcess.exitCode(), 1);
    QVERIFY2(run.fErrors.contains(QLatin1String("Cannot listen")), qPrintable(run.fErrors));
    QVERIFY(run.Url().isEmpty());
}

QTEST_GUILESS_MAIN(TestDemoExecutable)
#include "tst_DemoExecutable.moc"
