#include "TDripServer.h"
#include "TSilentServer.h"
#include "TTestCertificates.h"
#include "TTestSlack.h"
#include "cloud/TCloudHttpClient.h"
#include "cloud/TCloudHttpRequest.h"
#include "cloud/TTlsTrust.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

class TestCloudHttp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void challengeIsAnsweredWithCredentials();
    void wrongPasswordEndsWith401();
    void errorStatusIsACompletedRequest();
    void silentServerTimesOut();
    void untrustedCertificateIsRefused();
    void tooManyRedirectsIsAnError();
    void invalidAddressCannotStart_data();
    void invalidAddressCannotStart();
    void asynchronousRequestReportsLater();
    void proxyChallengeGetsNoServiceCredentials();
    void drippingServerMeetsTheDeadline();
    void oversizedAnswerIsRefused_data();
    void oversizedAnswerIsRefused();

private:
    struct TResult
    {
        bool completed = false;
        THttpResponse response;
        QString error;
        int authRequests = 0;
        int invalidCertificates = 0;
        QString user;
    };
    TResult Run(const QString &url, const QString &user = {}, const QString &password = {}, int timeout = 5000,
                bool trust = true);

    TTestCertificates fCerts;
    QHttpServer fServer;
    quint16 fPort = 0;
};

void TestCloudHttp::initTestCase()
{
    QVERIFY2(fCerts.IsValid(), qPrintable(fCerts.Error()));
    fServer.route("/api/public/cloudapp", [](const QHttpServerRequest &request) {
        const QByteArray auth = request.value("Authorization");
        if (auth != "Basic " + QByteArray("anna@cloud.quenvar.example:secret").toBase64()) {
            QHttpServerResponse response("text/plain", "denied", QHttpServerResponse::StatusCode::Unauthorized);
            response.addHeader("WWW-Authenticate", "Basic realm=\"Quenvar\"");
            return response;
        }
        QHttpServerResponse response("application/xml", "<CloudAppDto/>");
        response.addHeader("Content-Language", "en");
        return response;
    });
    fServer.route("/missing", [] {
        return QHttpServerResponse("text/html", "<h1>nope</h1>", QHttpServerResponse::StatusCode::NotFound);
    });
    fServer.route("/loop/<arg>", [](int n) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.addHeader("Location", "/loop/" + QByteArray::number(n + 1));
        return response;
    });
    fServer.sslSetup(fCerts.ServerCertificate(), fCerts.ServerKey());
    fPort = fServer.listen(QHostAddress::LocalHost, 0);
    QVERIFY(fPort != 0);
}

TestCloudHttp::TResult TestCloudHttp::Run(const QString &url, const QString &user, const QString &password, int timeout,
                                          bool trust)
{
    TResult result;
    TCloudHttpClient client;
    client.Accept = QStringLiteral("application/xml");
    client.SslConfiguration = TTlsTrust::Configuration(trust ? fCerts.CaFile() : QString());
    connect(&client, &TCloudHttpClient::AuthEvent, this, [&](QNetworkReply *, QAuthenticator *auth) {
        ++result.authRequests;
        if (result.authRequests > 1)
            return; // the same credentials again would only be refused again
        auth->setUser(user);
        auth->setPassword(password);
    });
    connect(&client, &TCloudHttpClient::InvalidCertificate, this, [&] { ++result.invalidCertificates; });
    TCloudHttpRequest request(&client);
    request.URL = url;
    request.ConnectionTimeout = request.ResponseTimeout = timeout;
    connect(&request, &TCloudHttpRequest::RequestCompleted, this, [&](const THttpResponse &r) {
        result.completed = true;
        result.response = r;
    });
    connect(&request, &TCloudHttpRequest::RequestError, this, [&](const QString &e) { result.error = e; });
    request.Execute(); // synchronous: the events have run when it returns
    return result;
}

void TestCloudHttp::challengeIsAnsweredWithCredentials()
{
    const TResult r =
        Run(QStringLiteral("https://127.0.0.1:%1/api/public/cloudapp?UserName=x&Version=2.4.1.246").arg(fPort),
            QStringLiteral("anna@cloud.quenvar.example"), QStringLiteral("secret"));
    QVERIFY2(r.completed, qPrintable(r.error));
    QCOMPARE(r.authRequests, 1);
    QCOMPARE(r.invalidCertificates, 0);
    QCOMPARE(r.response.StatusCode, 200);
    QCOMPARE(r.response.MimeType, QStringLiteral("application/xml"));
    QCOMPARE(r.response.ContentLanguage, QStringLiteral("en"));
    QCOMPARE(r.response.ContentAsString(), QStringLiteral("<CloudAppDto/>"));
}

void TestCloudHttp::wrongPasswordEndsWith401()
{
    const TResult r = Run(QStringLiteral("https://127.0.0.1:%1/api/public/cloudapp").arg(fPort),
                          QStringLiteral("anna@cloud.quenvar.example"), QStringLiteral("wrong"));
    QVERIFY2(r.completed, qPrintable(r.error));
    QCOMPARE(r.response.StatusCode, 401);
    QVERIFY(r.authRequests >= 1);
}

void TestCloudHttp::errorStatusIsACompletedRequest()
{
    const TResult r = Run(QStringLiteral("https://127.0.0.1:%1/missing").arg(fPort));
    QVERIFY(r.completed);
    QCOMPARE(r.response.StatusCode, 404);
    QCOMPARE(r.response.StatusText, QStringLiteral("Not Found"));
    QCOMPARE(r.response.ContentAsString(), QStringLiteral("<h1>nope</h1>"));
}

void TestCloudHttp::silentServerTimesOut()
{
    TSilentServer silent;
    QElapsedTimer timer;
    timer.start();
    const TResult r = Run(QStringLiteral("https://127.0.0.1:%1/api").arg(silent.Port()), {}, {}, 700);
    QVERIFY(!r.completed);
    QVERIFY(!r.error.isEmpty());
    QVERIFY2(timer.elapsed() < 5000 * TestSlack(), qPrintable(QString::number(timer.elapsed())));
    QVERIFY(timer.elapsed() >= 600);
    QCOMPARE(silent.Accepted(), 1);
}

void TestCloudHttp::drippingServerMeetsTheDeadline()
{
    // One byte every 150 ms never lets the 500 ms transfer time-out fire; the whole request has 6 x 500 ms.
    TDripServer drip("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: 200\r\n\r\n", 200, 1, 150);
    QElapsedTimer timer;
    timer.start();
    const TResult r = Run(QStringLiteral("http://127.0.0.1:%1/api").arg(drip.Port()), {}, {}, 500);
    QVERIFY2(!r.completed, "the dripping answer was waited for to its end");
    QVERIFY2(r.error.contains(QStringLiteral("timed out")), qPrintable(r.error));
    QVERIFY2(timer.elapsed() >= 2500 && timer.elapsed() < 10000 * TestSlack(),
             qPrintable(QString::number(timer.elapsed())));
    QVERIFY(drip.BodyBytesSent() < 200);
}

void TestCloudHttp::oversizedAnswerIsRefused_data()
{
    QTest::addColumn<QByteArray>("head");
    const qint64 size = TCloudHttpRequest::DefaultMaxContentSize * 32;
    QTest::newRow("length announced") << "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: " +
                                             QByteArray::number(size) + "\r\n\r\n";
    QTest::newRow("no length, until the connection ends")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\n\r\n");
}

void TestCloudHttp::oversizedAnswerIsRefused()
{
    QFETCH(QByteArray, head);
    // Large enough that sending it all takes the server far longer than the client needs to stop.
    const qint64 size = TCloudHttpRequest::DefaultMaxContentSize * 32;
    TDripServer big(head, size, 256 * 1024, 1);
    const TResult r = Run(QStringLiteral("http://127.0.0.1:%1/api").arg(big.Port()));
    QVERIFY2(!r.completed, "the oversized answer was taken");
    QVERIFY2(r.error.contains(QStringLiteral("larger than 4 MB")), qPrintable(r.error));
    // Refused while it arrived, not after it was held whole.
    QVERIFY2(big.BodyBytesSent() < size, qPrintable(QString::number(big.BodyBytesSent())));
}

void TestCloudHttp::untrustedCertificateIsRefused()
{
    const TResult r = Run(QStringLiteral("https://127.0.0.1:%1/missing").arg(fPort), {}, {}, 5000, false);
    QVERIFY(!r.completed);
    QCOMPARE(r.invalidCertificates, 1);
    QVERIFY2(r.error.contains(QStringLiteral("SSL"), Qt::CaseInsensitive) ||
                 r.error.contains(QStringLiteral("certificate"), Qt::CaseInsensitive),
             qPrintable(r.error));
}

void TestCloudHttp::tooManyRedirectsIsAnError()
{
    const TResult r = Run(QStringLiteral("https://127.0.0.1:%1/loop/0").arg(fPort));
    QVERIFY(!r.completed);
    QVERIFY2(r.error.contains(QStringLiteral("redirect"), Qt::CaseInsensitive), qPrintable(r.error));
}

void TestCloudHttp::invalidAddressCannotStart_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("empty CloudUrl") << "?UserName=abc&Version=2.4.1.246";
    QTest::newRow("no scheme") << "cloud.quenvar.example/api";
    QTest::newRow("other scheme") << "ftp://cloud.quenvar.example/api";
}

void TestCloudHttp::invalidAddressCannotStart()
{
    QFETCH(QString, url);
    TCloudHttpClient client;
    TCloudHttpRequest request(&client);
    request.URL = url;
    QVERIFY_THROWS_EXCEPTION(EHttpRequestError, request.Execute());
    QVERIFY(!request.IsRunning());
}

void TestCloudHttp::asynchronousRequestReportsLater()
{
    TCloudHttpClient client;
    client.SslConfiguration = TTlsTrust::Configuration(fCerts.CaFile());
    TCloudHttpRequest request(&client);
    request.Asynchronous = true;
    request.URL = QStringLiteral("https://127.0.0.1:%1/missing").arg(fPort);
    QSignalSpy completed(&request, &TCloudHttpRequest::RequestCompleted);
    request.Execute();
    QCOMPARE(completed.count(), 0);
    QVERIFY(request.IsRunning());
    QVERIFY(completed.wait(10000));
    QCOMPARE(completed.at(0).at(0).value<THttpResponse>().StatusCode, 404);
}

void TestCloudHttp::proxyChallengeGetsNoServiceCredentials()
{
    // A proxy that asks for credentials on every request.
    QTcpServer proxy;
    QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
    int proxyRequests = 0;
    connect(&proxy, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = proxy.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            ++proxyRequests;
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"proxy\"\r\n"
                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.serverPort()));
    const TResult r = Run(QStringLiteral("https://cloud.quenvar.example/api/public/cloudapp"), "anna", "secret");
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(proxyRequests >= 1);
    QCOMPARE(r.authRequests, 0);
    QVERIFY(!r.completed);
    QVERIFY2(r.error.contains("proxy", Qt::CaseInsensitive), qPrintable(r.error));
}

QTEST_GUILESS_MAIN(TestCloudHttp)
#include "tst_CloudHttp.moc"
