// The demo service over the network, in process on 127.0.0.1 with its test certificate: the login challenge
// and answer, refused logins, the status, the help documents and the evaluation endpoint.
#include "TDemoAnswerBuilder.h"
#include "TDemoFeedbackCheck.h"
#include "TDemoService.h"
#include "TDemoTestClient.h"

#include "core/UserNames.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TAnswer = TDemoTestClient::TAnswer;

} // namespace

// Starts one TDemoService in initTestCase on a free port over HTTPS, with a certificate folder and
// its own SQLite report store inside a temporary folder. The cases drive it with TDemoTestClient,
// which trusts the service's CA file and reports how many authentication challenges it met. The
// cases run in declaration order against that single service, so login checks use a class plan
// relative to the current time, and evaluation checks compare row counts before and after a
// request rather than absolute counts. An unauthenticated login gets 401. The client then answers
// with credentials, and the bare user name must also match the hash in the path. Raw TLS sockets
// send requests the client cannot produce, and a second, plain-HTTP service checks the status code
// option.
class TestDemoService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loginChallengesFirst();
    void login_data();
    void login();
    void refusedCredentials_data();
    void refusedCredentials();
    void userHashMustBeTheAuthenticatedUser_data();
    void userHashMustBeTheAuthenticatedUser();
    void statusMessage();
    void helpDocuments_data();
    void helpDocuments();
    void feedbackPage();
    void evaluationStored();
    void evaluationRefused_data();
    void evaluationRefused();
    void oversizedRequestsRefusedAtTheGate_data();
    void oversizedRequestsRefusedAtTheGate();
    void untrustedClientRefusesCertificate();
    void unknownPath();
    void plainHttp();

private:
    // Each call builds its own client from the service's current URL and CA file.
    TAnswer Fetch(const QByteArray &method, const QString &path, const QString &user = QString(),
                  const QString &password = QString(), const QByteArray &body = QByteArray(),
                  const QByteArray &contentType = QByteArray()) const;
    // The rows of the report table, oldest first, each column by name.
    QList<QVariantMap> StoredRows() const;

    // fDir is declared first, so it outlives fOptions and fService, whose files lie inside it.
    QTemporaryDir fDir;
    TDemoServiceOptions fOptions;
    // Held by pointer so the service can be built in initTestCase once the options are filled in.
    std::unique_ptr<TDemoService> fService;
};

void TestDemoService::initTestCase()
{
    QVERIFY(fDir.isValid());
    // Port 0 lets the system choose a free port; Port() reports the one in use after Start.
    fOptions.Port = 0;
    fOptions.CertDir = fDir.filePath(QStringLiteral("certs"));
    // The store's subfolder does not exist yet, so the service must create it on first write.
    fOptions.FeedbackStore = fDir.filePath(QStringLiteral("store/report.sqlite"));
    // Quotes, a dash and an umlaut let statusMessage check that JSON carries the text unchanged.
    fOptions.StatusMessage = QStringLiteral(u"Wartung \"heute\" – Störung");
    fOptions.MinVersion = QStringLiteral("9.1.0.0");
    // RdpHost and RdpPort reappear as Hostname and Port in every class the login returns.
    fOptions.RdpHost = QStringLiteral("127.0.0.1");
    fOptions.RdpPort = 3399;
    fService = std::make_unique<TDemoService>(fOptions);
    QString error;
    QVERIFY2(fService->Start(&error), qPrintable(error));
    QVERIFY(fService->Port() != 0);
    // Start must have written the CA file, since every client below trusts only that file.
    QVERIFY(QFile::exists(fService->CaFile()));
    QCOMPARE(fService->BaseUrl(), QStringLiteral("https://127.0.0.1:%1").arg(fService->Port()));
}

void TestDemoService::cleanupTestCase()
{
    // Destroys the service after the last case, before the test object's own members are torn
    // down.
    fService.reset();
}

TAnswer TestDemoService::Fetch(const QByteArray &method, const QString &path, const QString &user,
                               const QString &password, const QByteArray &body, const QByteArray &contentType) const
{
    return TDemoTestClient(fService->BaseUrl(), fService->CaFile())
        .Fetch(method, path, user, password, body, contentType);
}

QList<QVariantMap> TestDemoService::StoredRows() const
{
    QList<QVariantMap> rows;
    {
        // A named connection, removed once the handle's block has ended, so reading leaves no
        // connection behind.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-read"));
        db.setDatabaseName(fOptions.FeedbackStore);
        if (db.open()) {
            QSqlQuery query(db);
            // If the table does not exist yet, exec fails and the list stays empty, so a count
            // taken before the first write is 0.
            if (query.exec(QStringLiteral("SELECT * FROM [ReportFeedback] ORDER BY Id"))) {
                while (query.next()) {
                    QVariantMap row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row.insert(query.record().fieldName(i), query.value(i));
                    rows << row;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-read"));
    return rows;
}

void TestDemoService::loginChallengesFirst()
{
    const TAnswer answer = Fetch("GET", TDemoTestClient::LoginPath(QStringLiteral("anna.student")));
    // Without credentials, the service answers 401 once with its realm and sends no class data.
    QCOMPARE(answer.Status, 401);
    QCOMPARE(answer.AuthenticationRequests, 1);
    QCOMPARE(answer.Realm, QStringLiteral("Quenvar University Cloud"));
    QVERIFY(!answer.Body.contains("CloudAppDto"));
}

void TestDemoService::login_data()
{
    QTest::addColumn<QString>("typed"); // what the user typed; the hash is of the bare name
    QTest::addColumn<QString>("sent");  // what the client sends to the challenge
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("trains");
    // The client sends the name with the user domain added, while the path hash uses the bare
    // name.
    QTest::newRow("student with domain added") << "anna.student" << AddUserDomain("anna.student") << "demo-student"
                                               << "Anna Student"
                                               << "Student" << false;
    QTest::newRow("trainer in capitals") << "Tom.Trainer" << AddUserDomain("Tom.Trainer") << "demo-trainer"
                                         << "Tom Trainer"
                                         << "Trainer" << true;
    QTest::newRow("scheduler as domain backslash name")
        << "CLOUD.QUENVAR.EXAMPLE\\sam.scheduler" << AddUserDomain("CLOUD.QUENVAR.EXAMPLE\\sam.scheduler")
        << "demo-scheduler"
        << "Sam Scheduler"
        << "Scheduler" << false;
    // The administrator row sends the bare name, so a login without the domain is accepted too.
    QTest::newRow("administrator bare") << "ada.admin"
                                        << "ada.admin"
                                        << "demo-admin"
                                        << "Ada Admin"
                                        << "Administrator" << false;
}

void TestDemoService::login()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, password);
    QFETCH(QString, displayName);
    QFETCH(QString, role);
    QFETCH(bool, trains);

    // The path hash is built from StripUserDomain(typed), while the name sent to the challenge
    // keeps its domain, so the scheduler row still hashes only the bare name.
    const TAnswer answer = Fetch("GET", TDemoTestClient::LoginPath(StripUserDomain(typed)), sent, password);
    QVERIFY2(answer.Status == 200, qPrintable(QString::number(answer.Status) + QLatin1Char(' ') + answer.ErrorText));
    // A single challenge means the first credentials sent were accepted.
    QCOMPARE(answer.AuthenticationRequests, 1);
    QVERIFY(answer.ContentType.startsWith("application/xml"));

    QDomDocument document;
    QString error;
    // Namespace processing is on, so localName gives the element name without any prefix.
    QVERIFY2(document.setContent(answer.Body, true, &error), qPrintable(error));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.localName(), QStringLiteral("CloudAppDto"));
    QCOMPARE(root.firstChildElement(QStringLiteral("UserDisplayName")).text(), displayName);
    QCOMPARE(root.firstChildElement(QStringLiteral("UserRoles")).text(), role);
    // The minimum version sits inside a longer text, so only its presence is checked.
    QVERIFY(root.firstChildElement(QStringLiteral("CloudApplicationMinVersion"))
                .text()
                .contains(QStringLiteral("MinVersion=9.1.0.0")));

    // The classes relative to now.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList codes;
    bool runningWithAccounts = false;
    bool laterThisWeek = false;
    bool evaluationEndsToday = false;
    bool trained = false;
    bool postponed = false;
    const QDomElement upcoming = root.firstChildElement(QStringLiteral("UpcomingClasses"));
    // Each returned class must have parseable times and the configured host and port, and it sets
    // the flags that the plan must cover.
    for (QDomElement c = upcoming.firstChildElement(QStringLiteral("CloudAppClassDto")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("CloudAppClassDto"))) {
        auto text = [&c](const char *name) { return c.firstChildElement(QLatin1String(name)).text(); };
        const QDateTime start = QDateTime::fromString(text("Start"), Qt::ISODate);
        const QDateTime end = QDateTime::fromString(text("End"), Qt::ISODate);
        QVERIFY2(start.isValid() && end.isValid(), qPrintable(text("Code")));
        QCOMPARE(text("Hostname"), QStringLiteral("127.0.0.1"));
        QCOMPARE(text("Port"), QStringLiteral("3399"));
        const bool hasAccounts = !c.firstChildElement(QStringLiteral("RemoteUsernames")).firstChildElement().isNull();
        // A class counts as running only when now lies from its start up to but not including its
        // end, it lists at least one remote user name, and it is not postponed.
        if (start <= now && now < end && hasAccounts && text("QuenuClassStatusName") != QLatin1String("Postponed"))
            runningWithAccounts = true;
        // Dates are compared in local time, so "later this week" means starting after now and no
        // more than six calendar days ahead.
        if (start > now && start.toLocalTime().date() <= now.date().addDays(6))
            laterThisWeek = true;
        // A class with ClassTypeId 3 whose end falls on today's local date must be present for
        // every user.
        if (text("ClassTypeId") == QLatin1String("3") && end.toLocalTime().date() == now.date())
            evaluationEndsToday = true;
        if (text("Trainer") == displayName)
            trained = true;
        if (text("QuenuClassStatusName") == QLatin1String("Postponed"))
            postponed = true;
        codes << text("Code");
    }
    // The collected codes are printed when no class is running, to show what the plan did return.
    QVERIFY2(runningWithAccounts, qPrintable(codes.join(',')));
    QVERIFY(laterThisWeek);
    QVERIFY(evaluationEndsToday);
    QVERIFY(postponed);
    // trained must be true exactly for the trainer row, whose display name appears as a class's
    // Trainer.
    QCOMPARE(trained, trains);
}

void TestDemoService::refusedCredentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // The password of another demo user is refused.
    QTest::newRow("wrong password") << "anna.student@cloud.quenvar.example"
                                    << "demo-trainer";
    // Passwords are compared case-sensitively.
    QTest::newRow("password in other case") << "anna.student@cloud.quenvar.example"
                                            << "DEMO-STUDENT";
    QTest::newRow("unknown user") << "nobody@cloud.quenvar.example"
                                  << "demo-student";
    // The right name and password under another domain are refused, in both the at-sign and the
    // backslash form.
    QTest::newRow("other domain") << "anna.student@other.example"
                                  << "demo-student";
    QTest::newRow("other domain with backslash") << "OTHER\\anna.student"
                                                 << "demo-student";
}

void TestDemoService::refusedCredentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const TAnswer answer = Fetch("GET", TDemoTestClient::LoginPath(QStringLiteral("anna.student")), user, password);
    QCOMPARE(answer.Status, 401);
    QCOMPARE(answer.Error, QNetworkReply::AuthenticationRequiredError);
    QCOMPARE(answer.AuthenticationRequests, 2); // challenged again after the credentials were sent
    QVERIFY(!answer.Body.contains("CloudAppDto"));
}

void TestDemoService::userHashMustBeTheAuthenticatedUser_data()
{
    QTest::addColumn<QString>("path");
    // The credentials sent below are valid, so these requests fail only because of the path.
    QTest::newRow("hash of another user") << TDemoTestClient::LoginPath(QStringLiteral("tom.trainer"));
    // An MD5 of the bare name with an empty second argument is refused, so the path hash must be
    // exactly what LoginPath builds.
    QTest::newRow("hash without salt")
        << QStringLiteral("/api/public/cloudapp?UserName=%1&Version=2.4.1.246").arg(Md5Hex("anna.student", ""));
    // A hash of the name with its domain is refused; only the bare name counts.
    QTest::newRow("hash of the name with domain")
        << TDemoTestClient::LoginPath(QStringLiteral("anna.student@cloud.quenvar.example"));
    QTest::newRow("no hash") << QStringLiteral("/api/public/cloudapp?Version=2.4.1.246");
    QTest::newRow("empty hash") << QStringLiteral("/api/public/cloudapp?UserName=&Version=2.4.1.246");
}

void TestDemoService::userHashMustBeTheAuthenticatedUser()
{
    QFETCH(QString, path);
    const TAnswer answer =
        Fetch("GET", path, QStringLiteral("anna.student@cloud.quenvar.example"), QStringLiteral("demo-student"));
    // 403 after a single challenge: the login itself succeeded, then the path hash did not match
    // the authenticated user.
    QCOMPARE(answer.Status, 403);
    QCOMPARE(answer.AuthenticationRequests, 1);
    QVERIFY(!answer.Body.contains("CloudAppDto"));
}

void TestDemoService::statusMessage()
{
    // The status endpoint answers without credentials.
    const TAnswer answer = Fetch("GET", QStringLiteral("/api/public/externalmessage/"));
    QCOMPARE(answer.Status, 200);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(answer.Body, &error);
    QVERIFY2(json.isObject(), qPrintable(error.errorString()));
    // The message arrives in the externalMessage member exactly as configured.
    QCOMPARE(json.object().value(QStringLiteral("externalMessage")).toString(), fOptions.StatusMessage);
}

void TestDemoService::helpDocuments_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("otherPath");
    QTest::newRow("english") << "/DownloadCaHelpFileEnglish"
                             << "/DownloadCaHelpFileGerman";
    QTest::newRow("german") << "/DownloadCaHelpFileGerman"
                            << "/DownloadCaHelpFileEnglish";
}

void TestDemoService::helpDocuments()
{
    QFETCH(QString, path);
    QFETCH(QString, otherPath);
    const TAnswer answer = Fetch("GET", path);
    QCOMPARE(answer.Status, 200);
    QCOMPARE(answer.ContentType, QByteArray("application/pdf"));
    // trimmed allows a line end after the %%EOF trailer.
    QVERIFY(answer.Body.startsWith("%PDF-"));
    QVERIFY(answer.Body.trimmed().endsWith("%%EOF"));
    QVERIFY(answer.Body.size() > 1000);
    // Each language is served a different document.
    QVERIFY(answer.Body != Fetch("GET", otherPath).Body); // one document per language
}

void TestDemoService::feedbackPage()
{
    // The code arrives encoded and is shown decoded, as text.
    const TAnswer answer = Fetch("GET", QStringLiteral("/feedback?code=TOV%26%3Cb%3E"));
    QCOMPARE(answer.Status, 200);
    QVERIFY(answer.ContentType.startsWith("text/html"));
    // %26, %3C and %3E decode to &, < and >, which the page escapes as &amp;, &lt; and &gt; inside
    // its own bold element.
    QVERIFY2(answer.Body.contains("Feedback code: <b>TOV&amp;&lt;b&gt;</b>"), answer.Body.constData());
    const TAnswer withoutCode = Fetch("GET", QStringLiteral("/feedback"));
    QCOMPARE(withoutCode.Status, 200);
    // Without a code, the page still answers 200, with a fixed notice.
    QVERIFY(withoutCode.Body.contains("No feedback code was given."));
}

void TestDemoService::evaluationStored()
{
    // Counting first makes the check independent of rows stored by earlier cases.
    const QList<QVariantMap> before = StoredRows();
    const TAnswer answer = Fetch("PUT", QStringLiteral("/api/public/feedback"),
                                 QStringLiteral("anna.student@cloud.quenvar.example"), QStringLiteral("demo-student"),
                                 TDemoTestClient::FeedbackBody(QStringLiteral("47103")), "application/xml");
    QVERIFY2(answer.Status == 200, qPrintable(QString::number(answer.Status) + QLatin1Char(' ') + answer.Body));
    // A single challenge means the PUT was authenticated on the first try.
    QCOMPARE(answer.AuthenticationRequests, 1);

    // One row with the class's data from the class plan, the ratings and the comments.
    const QList<QVariantMap> after = StoredRows();
    QCOMPARE(after.size(), before.size() + 1);
    const QVariantMap row = after.constLast();
    // The stored user name is bare, without the domain sent at login.
    QCOMPARE(row.value("UserName").toString(), QStringLiteral("anna.student"));
    QCOMPARE(row.value("EnrollmentId").toString(), QStringLiteral("47103"));
    // Code, trainer, type and name come from the class plan for that enrolment, not from the body.
    QCOMPARE(row.value("ClassCode").toString(), QStringLiteral("QU-EVAL-303"));
    QCOMPARE(row.value("ClassTrainer").toString(), QStringLiteral("Tina Teach"));
    QCOMPARE(row.value("ClassType").toString(), QStringLiteral("Instructor Led Training"));
    QCOMPARE(row.value("ClassName").toString(), QStringLiteral("Morlet Security Essentials"));
    const QDateTime start = QDateTime::fromString(row.value("ClassStartDateTime").toString(), "yyyy-MM-dd HH:mm:ss");
    const QDateTime end = QDateTime::fromString(row.value("ClassEndDateTime").toString(), "yyyy-MM-dd HH:mm:ss");
    QCOMPARE(start.time(), QTime(9, 0));
    QCOMPARE(end.date(), QDate::currentDate());
    // The class starts at nine, two calendar days before its end, and its end falls today.
    QCOMPARE(start.daysTo(end), 2);
    QCOMPARE(row.value("CourseContent_1").toString(), QStringLiteral("1"));
    QCOMPARE(row.value("Overallrating_1").toString(), QStringLiteral("1"));
    QCOMPARE(row.value("Source_Other").toString(), QStringLiteral("1"));
    // The escaped ampersand in the body is stored decoded.
    QCOMPARE(row.value("FurtherComments_TextLiked").toString(), QStringLiteral(u"Groesse & Tempo, très bien"));
    QCOMPARE(row.value("FurtherComments_TextSuggestions").toString(), QStringLiteral("1"));
}

void TestDemoService::evaluationRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");
    const QString anna = QStringLiteral("anna.student");
    const QString pass = QStringLiteral("demo-student");
    // evaluationRefused compares the stored row count before and after each of these requests.
    QTest::newRow("no credentials") << QString() << QString() << TDemoTestClient::FeedbackBody("47103")
                                    << QByteArray("application/xml") << 401;
    QTest::newRow("wrong password") << anna << "demo-admin" << TDemoTestClient::FeedbackBody("47103")
                                    << QByteArray("application/xml") << 401;
    // 47203 is an enrolment of another user, so the body is refused with 400 even though the login
    // is valid.
    QTest::newRow("enrolment of another user")
        << anna << pass << TDemoTestClient::FeedbackBody("47203") << QByteArray("application/xml") << 400;
    QTest::newRow("not XML") << anna << pass << QByteArray("EnrollmentId=47103\r\nField11=3\r\n")
                             << QByteArray("application/xml") << 400;
    // The form content type is refused with 415 although the body itself is a valid evaluation.
    QTest::newRow("sent as form") << anna << pass << TDemoTestClient::FeedbackBody("47103")
                                  << QByteArray("application/x-www-form-urlencoded") << 415;
    QTest::newRow("single-byte code page") << anna << pass << TDemoTestClient::FeedbackBody("47103")
                                           << QByteArray("application/xml; charset=windows-1252") << 415;
    // An external entity was taken, and the comment silently emptied.
    QByteArray withEntity = TDemoTestClient::FeedbackBody("47103");
    // The comment text is replaced by a reference to an entity that the DOCTYPE declares as an
    // external system resource, and the request must be refused with 400 instead of stored.
    withEntity.replace("Groesse &amp; Tempo, tr\xE8s bien", "&x;");
    QTest::newRow("external entity")
        << anna << pass << "<!DOCTYPE QuenuFeedbackResource [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" + withEntity
        << QByteArray("application/xml") << 400;
    // 2 MB of leading blanks push the body past the 1 MB limit, giving 413.
    QTest::newRow("body over 1 MB") << anna << pass
                                    << QByteArray(2 * 1024 * 1024, ' ') + TDemoTestClient::FeedbackBody("47103")
                                    << QByteArray("application/xml") << 413;
}

void TestDemoService::oversizedRequestsRefusedAtTheGate_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    // These requests are written raw over TLS, because the client cannot send headers without
    // their body or a malformed length.
    const QByteArray put = "PUT /api/public/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Announced and never sent: the answer must come before any of the body.
    QTest::newRow("256 MB body") << put + "Content-Type: application/xml\r\nContent-Length: 268435456\r\n\r\n" << 413;
    // A 64 KB header line gives 431, and a 16 KB request target gives 414.
    QTest::newRow("64 KB header") << put + "X-Filler: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n" << 431;
    QTest::newRow("16 KB address") << "GET /api/public/cloudapp?UserName=" + QByteArray(16 * 1024, 'a') +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                                   << 414;
    // Chunked transfer without Content-Length is refused with 411, so every body needs a declared
    // length.
    QTest::newRow("body without a length") << put + "Transfer-Encoding: chunked\r\n\r\n" << 411;
    // A Content-Length with trailing letters is refused with 400.
    QTest::newRow("malformed length") << put + "Content-Length: 12abc\r\n\r\n" << 400;
}

void TestDemoService::oversizedRequestsRefusedAtTheGate()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QSslSocket socket;
    QSslConfiguration tls = socket.sslConfiguration();
    // The socket trusts only the service's CA file, as the test client does.
    tls.setCaCertificates(QSslCertificate::fromPath(fService->CaFile()));
    socket.setSslConfiguration(tls);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), fService->Port());
    // The service runs on this thread: wait by running the event loop, never by blocking it.
    QTRY_VERIFY_WITH_TIMEOUT(socket.isEncrypted(), 10000);
    socket.write(request);
    QByteArray answer;
    // Each poll appends whatever has arrived, until the blank line that ends the response headers
    // appears.
    QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).contains("\r\n\r\n"), 10000);
    const QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(status) + " ";
    // Only the start of the status line is compared, so any reason phrase after the code passes.
    QVERIFY2(answer.startsWith(statusLine), answer.left(200).constData());
}

void TestDemoService::evaluationRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);
    const qsizetype before = StoredRows().size();
    const TAnswer answer = Fetch("PUT", QStringLiteral("/api/public/feedback"), user, password, body, contentType);
    QCOMPARE(answer.Status, status);
    // A refused request must leave the store's row count unchanged.
    QCOMPARE(StoredRows().size(), before);
}

void TestDemoService::untrustedClientRefusesCertificate()
{
    // With no CA file given, the client rejects the service's certificate, so the handshake fails
    // and no HTTP status arrives.
    const TAnswer answer =
        TDemoTestClient(fService->BaseUrl(), QString()).Fetch("GET", QStringLiteral("/api/public/externalmessage/"));
    QCOMPARE(answer.Error, QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(answer.Status, 0);
}

void TestDemoService::unknownPath()
{
    QCOMPARE(Fetch("GET", QStringLiteral("/api/public/nothing")).Status, 404);
    // A method the path does not serve also gets 404.
    QCOMPARE(Fetch("POST", QStringLiteral("/api/public/externalmessage/")).Status, 404);
}

void TestDemoService::plainHttp()
{
    // The copy keeps Port 0 and the other options, so this second service starts on its own free
    // port beside the first.
    TDemoServiceOptions options = fOptions;
    options.PlainHttp = true;
    // StatusCode sets the HTTP status of the status endpoint, while its body still carries the
    // message.
    options.StatusCode = 503;
    options.StatusMessage = QStringLiteral("Maintenance");
    TDemoService plain(options);
    QString error;
    QVERIFY2(plain.Start(&error), qPrintable(error));
    QVERIFY(plain.BaseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
    // A plain-HTTP service has no CA file.
    QVERIFY(plain.CaFile().isEmpty());
    const TAnswer answer =
        TDemoTestClient(plain.BaseUrl(), QString()).Fetch("GET", QStringLiteral("/api/public/externalmessage/"));
    QCOMPARE(answer.Status, 503);
    QCOMPARE(QJsonDocument::fromJson(answer.Body).object().value(QStringLiteral("externalMessage")).toString(),
             QStringLiteral("Maintenance"));
}

QTEST_MAIN(TestDemoService)
#include "tst_DemoService.moc"
