// Sending evaluations through the login's client: against the demo service over HTTPS (filed in its report
// database, refused, unauthorised), against servers that answer other statuses, a closed port, a silent server,
// an empty and an unusable address. Every path ends with the normal cursor.
#include "../cloud/TRecordingLoginView.h"
#include "TDemoService.h"
#include "TSilentServer.h"
#include "cloud/TCloudHttpClient.h"
#include "cloud/TCloudLogin.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "evaluation/TFeedbackSender.h"
#include "evaluation/TFeedbackText.h"
#include "platform/QuenvarConstants.h"
#include "platform/TUserLanguage.h"

#include <QGuiApplication>
#include <QHttpServer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Chooses the language the sender's messages are expected in. init resets it to false before each
// test, and refusedByTheService and transportFailure switch it per data row.
void SetGerman(bool german)
{
    TLanguage::SetLanguageId(german ? int(TUserLanguage::GetUserDefaultLangID()) : -TLanguage::GermanGermany);
}

// Builds a complete evaluation text for one enrolment through TFeedbackText::Write, so the send
// tests use the same line format as TFeedbackText.
QString EvaluationText(const QString &enrollmentId, const QString &comment)
{
    QHash<QString, QString> values;
    for (const TFeedbackText::TInput &input : TFeedbackText::Inputs()) {
        // Each rating gets the last digit of its name modulo 6: Field13 gives "3", Field45 gives
        // "5" and Field16 gives "0". acceptedEvaluationIsFiled reads such digits back from the
        // filed columns.
        if (input.Kind == TFeedbackText::TKind::Rating)
            values.insert(input.Name, QString::number(input.Name.right(1).toInt() % 6));
    }
    // Field65 is set to "1" and Field67 holds the comment; the accepted send expects them filed as
    // Source_Other and FurtherComments_TextImprove.
    values.insert(QStringLiteral("Field65"), QStringLiteral("1"));
    values.insert(QStringLiteral("Field67"), comment);
    return TFeedbackText::Write(enrollmentId, values);
}

} // namespace

// Every slot runs against one demo service started in initTestCase. The login, status monitor,
// view and sender are rebuilt per test in init and torn down in cleanup.
class TestFeedbackSend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void acceptedEvaluationIsFiled();
    void refusedByTheService_data();
    void refusedByTheService();
    void otherStatuses_data();
    void otherStatuses();
    void transportFailure_data();
    void transportFailure();
    void overlappingSendsEachReport();
    void emptyAddressSendsNothing();
    void unusableAddress();

private:
    // Logs in to the demo service; the sender then goes through that login's client.
    void LogIn(const QString &password);
    // Sends and waits for the outcome; true when it succeeded.
    bool SendAndWait(const QString &text, int timeout = 20000);
    // Reads every ReportFeedback row from the service's SQLite store, ordered by Id, as column
    // name to value; gives an empty list if the file can't be opened.
    QList<QVariantMap> Rows() const;
    // BaseUrl carries the port the service actually bound, since initTestCase asks for port 0.
    QString UrlOf(const QString &path) const { return fService->BaseUrl() + path; }

    // Holds the service's certificates and report database for the whole run, so rows filed by
    // earlier tests are still there; tests therefore compare row counts before and after.
    QTemporaryDir fDir;
    TDemoServiceOptions fOptions;
    // Started once and shared by every test; only the feedback address setting changes per test.
    std::unique_ptr<TDemoService> fService;
    // Shared by the login, the status monitor and the sender. Tests write the feedback address
    // here after the sender exists, and the next send uses it.
    SettingsStore fSettings;
    TEventLog fLog;
    std::unique_ptr<TStatusMonitor> fStatus;
    std::unique_ptr<TRecordingLoginView> fView;
    std::unique_ptr<TCloudLogin> fLogin;
    std::unique_ptr<TFeedbackSender> fSender;
    // Texts passed to ShowErrorBox and ShowException, cleared in init so each test sees only its
    // own.
    QStringList fBoxes;
    QStringList fExceptions;
    // The settings key under which the addresses and the certificate file are written.
    const QString fKey = QLatin1String(QuenvarConstants::SettingsKey);
};

// Starts the service once: port 0 lets the system choose a free port, and the certificates and
// report store go into the temporary directory.
void TestFeedbackSend::initTestCase()
{
    QVERIFY(fDir.isValid());
    fOptions.Port = 0;
    fOptions.CertDir = fDir.filePath(QStringLiteral("certs"));
    fOptions.FeedbackStore = fDir.filePath(QStringLiteral("report.sqlite"));
    fService = std::make_unique<TDemoService>(fOptions);
    QString error;
    // QVERIFY2 prints the start error when the service can't start.
    QVERIFY2(fService->Start(&error), qPrintable(error));
    // The login address; each test's login is built on these settings in init.
    fSettings.WriteString(fKey, QStringLiteral("CloudUrl"), UrlOf(QStringLiteral("/api/public/cloudapp")));
    // Points the TrustedCertificateFile setting at the service's CA file for the HTTPS connections
    // to the demo service.
    fSettings.WriteString(fKey, QStringLiteral("TrustedCertificateFile"), fService->CaFile());
}

void TestFeedbackSend::init()
{
    // Written again before each test because otherStatuses, transportFailure,
    // emptyAddressSendsNothing and unusableAddress overwrite the address in the shared store.
    fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"), UrlOf(QStringLiteral("/api/public/feedback")));
    fStatus = std::make_unique<TStatusMonitor>(&fSettings, &fLog);
    fView = std::make_unique<TRecordingLoginView>();
    fLogin = std::make_unique<TCloudLogin>(&fSettings, &fLog, fStatus.get(), fView.get());
    fSender = std::make_unique<TFeedbackSender>(&fSettings, &fLog);
    // Asks fLogin for its client at each send, so the sender uses whatever client the test's LogIn
    // created. In the "nologin" row, no login has run.
    fSender->HTTPClientCloud = [this] { return fLogin->HTTPClient(); };
    fBoxes.clear();
    fExceptions.clear();
    // Records each error box. A failed QVERIFY inside the lambda only returns from it, but it
    // still marks the current test as failed.
    fSender->ShowErrorBox = [this](const QString &text) {
        // The cursor is back before the box waits for the student.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        fBoxes << text;
    };
    // Exceptions are kept apart from boxes: unusableAddress expects one exception and no box.
    fSender->ShowException = [this](const QString &text) { fExceptions << text; };
    // Every test starts in the non-German setting; data rows switch it only after logging in.
    SetGerman(false);
}

// Runs after every test, even a failing one: no send may still be pending, and the busy cursor
// must be gone.
void TestFeedbackSend::cleanup()
{
    QCOMPARE(fSender->Pending(), 0);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Reset order matters. The sender's client lambda refers to fLogin, and the login was given
    // pointers to the view and the status monitor, so each object goes before the ones it uses.
    fSender.reset();
    fLogin.reset();
    fView.reset();
    fStatus.reset();
}

// Logs in as the student through the recording view. A client must exist even with a refused
// password, which the 401 rows depend on.
void TestFeedbackSend::LogIn(const QString &password)
{
    fView->User = QStringLiteral("anna.student");
    fView->Password = password;
    fLogin->ActionLoginExecute();
    // A failing QVERIFY only returns from this helper; the calling test goes on but is already
    // marked failed.
    QVERIFY(fLogin->HTTPClient() != nullptr);
}

bool TestFeedbackSend::SendAndWait(const QString &text, int timeout)
{
    // The spy is attached before sending, so a Done emitted inside SendFeedback itself is not
    // missed.
    QSignalSpy done(fSender.get(), &TFeedbackSender::Done);
    fSender->SendFeedback(text);
    // If Done already came during the call, the cursor check is skipped; otherwise the wait cursor
    // must be showing while the send runs.
    if (done.isEmpty()) {
        // Busy from the start of the send until its outcome.
        if (QGuiApplication::overrideCursor() == nullptr ||
            QGuiApplication::overrideCursor()->shape() != Qt::WaitCursor)
            return false;
        // A timeout counts as failure, so a send that never reports is not taken as succeeded.
        if (!done.wait(timeout))
            return false;
    }
    // The first argument of the first Done is the outcome; later emissions are ignored here.
    return done.constFirst().constFirst().toBool();
}

QList<QVariantMap> TestFeedbackSend::Rows() const
{
    QList<QVariantMap> rows;
    {
        // Uses a named connection "read", opened inside a block so the QSqlDatabase object is gone
        // before removeDatabase. Qt needs that to drop the connection without a warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(fOptions.FeedbackStore);
        if (db.open()) {
            // A query that fails to run simply yields no rows.
            QSqlQuery query(QStringLiteral("SELECT * FROM ReportFeedback ORDER BY Id"), db);
            while (query.next()) {
                QVariantMap row;
                // Copies each column under its field name, so tests look values up by column name.
                for (int i = 0; i < query.record().count(); ++i)
                    row.insert(query.record().fieldName(i), query.value(i));
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return rows;
}

void TestFeedbackSend::acceptedEvaluationIsFiled()
{
    LogIn(QStringLiteral("demo-student"));
    QCOMPARE(fView->Errors, QStringList());
    // The store keeps rows from earlier tests. The test therefore counts rows and log lines first
    // and looks only at what this send added.
    const qsizetype before = Rows().size();
    const qsizetype logBefore = fLog.Lines().size();
    // Umlauts, ß, &, %, /, a line break, markup characters, quotes and four spaces exercise
    // transliteration, escaping and the memo break in one send.
    const QString comment = QStringLiteral(u"Größe & Tempo: 50% / Tag\n<gut>, très \"bien\", it's    ok");
    QVERIFY(SendAndWait(EvaluationText(QStringLiteral("47103"), comment)));
    QCOMPARE(fBoxes, QStringList());

    const QStringList log = fLog.Lines().mid(logBefore);
    // A successful send logs exactly two lines: the start, and the completion without a status
    // suffix.
    QCOMPARE(log.size(), 2);
    QVERIFY(log.at(0).endsWith(QLatin1String(" Send Feedback")));
    QVERIFY(log.at(1).endsWith(QLatin1String(" SendFeedback Completed")));

    const QList<QVariantMap> rows = Rows();
    QCOMPARE(rows.size(), before + 1);
    const QVariantMap &row = rows.constLast();
    QCOMPARE(row.value("UserName").toString(), QStringLiteral("anna.student"));
    // None of these class columns appear in the sent text, which carries only the enrolment and
    // field values; the service fills them for enrolment 47103.
    QCOMPARE(row.value("ClassCode").toString(), QStringLiteral("QU-EVAL-303"));
    QCOMPARE(row.value("ClassName").toString(), QStringLiteral("Morlet Security Essentials"));
    QCOMPARE(row.value("ClassTrainer").toString(), QStringLiteral("Tina Teach"));
    // These columns carry the digits EvaluationText chose: each rating is its name's last digit
    // modulo 6.
    QCOMPARE(row.value("CourseContent_3").toString(), QStringLiteral("3"));
    QCOMPARE(row.value("Trainer_5").toString(), QStringLiteral("5"));
    QCOMPARE(row.value("Overallrating_1").toString(), QStringLiteral("1"));
    QCOMPARE(row.value("Source_Other").toString(), QStringLiteral("1"));
    // Transliterated, escaped on the way and unescaped by the service; the memo break as four spaces; UTF-8.
    QCOMPARE(row.value("FurtherComments_TextImprove").toString(),
             QStringLiteral(u"Groesse & Tempo: 50 , Tag    <gut>, très \"bien\", it's    ok"));
    // FeedBackData holds the sent body. In it, &, <, > and " are escaped, the apostrophe is not,
    // and è goes out as the UTF-8 bytes C3 A8.
    QVERIFY(fSender->FeedBackData().contains("Groesse &amp; Tempo: 50 , Tag    &lt;gut&gt;, tr\xc3\xa8s &quot;bien"));
}

void TestFeedbackSend::refusedByTheService_data()
{
    // Each row gives the language, the password for LogIn, the enrolment to evaluate, the expected
    // end of the last log line and the expected box text.
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("enrollmentId");
    QTest::addColumn<QString>("logEnd");
    QTest::addColumn<QString>("box");
    // The box shows the same text for a 400 and a 401; only the language changes it, and its two
    // lines are joined by CR LF.
    const QString english = QStringLiteral("Sending Course Evaluation to Quenvar University Cloud failed!\r\n"
                                           "Try to remove special characters.");
    const QString german = QStringLiteral("Absenden des Feedbacks zur Quenvar University Cloud fehlgeschlagen!\r\n"
                                          "Versuchen Sie, Sonderzeichen zu vermeiden.");
    // Enrolment 47203 is another user's.
    QTest::newRow("400 English") << false << "demo-student"
                                 << "47203"
                                 << " SendFeedback Completed: StatusCode=400, Bad Request" << english;
    QTest::newRow("400 German") << true << "demo-student"
                                << "47203"
                                << " SendFeedback Completed: StatusCode=400, Bad Request" << german;
    // Credentials the service refuses: the client offers them once, then takes the 401.
    QTest::newRow("401 English") << false << "wrong"
                                 << "47103"
                                 << " SendFeedback Completed: StatusCode=401, Unauthorized" << english;
    QTest::newRow("401 German") << true << "wrong"
                                << "47103"
                                << " SendFeedback Completed: StatusCode=401, Unauthorized" << german;
}

void TestFeedbackSend::refusedByTheService()
{
    QFETCH(bool, german);
    QFETCH(QString, password);
    QFETCH(QString, enrollmentId);
    QFETCH(QString, logEnd);
    QFETCH(QString, box);
    LogIn(password);
    SetGerman(german);
    const qsizetype before = Rows().size();
    // A refused send returns false, logs the status code and reason, shows one box and files no
    // row.
    QVERIFY(!SendAndWait(EvaluationText(enrollmentId, QStringLiteral("fine"))));
    // On failure, QVERIFY2 prints the actual last log line.
    QVERIFY2(fLog.Lines().constLast().endsWith(logEnd), qPrintable(fLog.Lines().constLast()));
    QCOMPARE(fBoxes, QStringList{box});
    QCOMPARE(Rows().size(), before);
}

void TestFeedbackSend::otherStatuses_data()
{
    // Any 2xx status counts as success, even 299; 404 and 500 count as failure.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("succeeded");
    QTest::newRow("201") << 201 << true;
    QTest::newRow("204") << 204 << true;
    QTest::newRow("299") << 299 << true;
    QTest::newRow("500") << 500 << false;
    QTest::newRow("404") << 404 << false;
}

void TestFeedbackSend::otherStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, succeeded);
    LogIn(QStringLiteral("demo-student"));
    // A plain-HTTP server belonging to this test answers PUT /feedback with the row's status and
    // records the body and Content-Type it received.
    QHttpServer server;
    QByteArray received;
    QByteArray contentType;
    server.route(QStringLiteral("/feedback"), QHttpServerRequest::Method::Put, [&](const QHttpServerRequest &request) {
        received = request.body();
        contentType = request.value(QByteArrayLiteral("Content-Type"));
        return QHttpServerResponse(QHttpServerResponder::StatusCode(status));
    });
    // Port 0 lets the system pick a free local port; a returned 0 means listen failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port != 0);
    // Redirects the sender to the local server; init restores the demo address before the next
    // test.
    fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"),
                          QStringLiteral("http://127.0.0.1:%1/feedback").arg(port));
    // Uses enrolment "1" and an empty comment, since this server files nothing and only answers.
    QCOMPARE(SendAndWait(EvaluationText(QStringLiteral("1"), QString())), succeeded);
    // The received bytes equal FeedBackData, so FeedBackData is exactly the sent body.
    QCOMPARE(received, fSender->FeedBackData());
    QCOMPARE(contentType, QByteArray("application/xml; charset=utf-8"));
    // Failed sends append ": StatusCode=..." to the completion line, so the plain ending appears
    // only on success.
    QCOMPARE(fLog.Lines().constLast().endsWith(QLatin1String(" SendFeedback Completed")), succeeded);
    QCOMPARE(fBoxes.size(), succeeded ? 0 : 1);
}

void TestFeedbackSend::transportFailure_data()
{
    // The rows cover a port nothing listens on, a server that never answers, and no login at all.
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("target");
    QTest::newRow("closed port, English") << false << "closed";
    QTest::newRow("closed port, German") << true << "closed";
    QTest::newRow("silent server, English") << false << "silent";
    QTest::newRow("no login, German") << true << "nologin";
}

void TestFeedbackSend::transportFailure()
{
    QFETCH(bool, german);
    QFETCH(QString, target);
    // Created for every row, but only the "silent" row points the sender at it.
    TSilentServer silent;
    if (target != QLatin1String("nologin"))
        LogIn(QStringLiteral("demo-student"));
    if (target == QLatin1String("closed")) {
        // Binds a free port and closes it again, leaving an address where the connection is
        // refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"),
                              QStringLiteral("https://127.0.0.1:%1/api/public/feedback").arg(closed));
    } else if (target == QLatin1String("silent")) {
        // The send takes over the login client's time-outs.
        fLogin->HTTPClient()->ConnectionTimeout = fLogin->HTTPClient()->ResponseTimeout = 800;
        fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"),
                              QStringLiteral("https://127.0.0.1:%1/api/public/feedback").arg(silent.Port()));
    }
    SetGerman(german);
    // Timed because a hanging send would run into SendAndWait's 15 s. Staying under 10 s shows the
    // failure came from the transport or from the 800 ms time-outs.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!SendAndWait(EvaluationText(QStringLiteral("47103"), QString()), 15000));
    QVERIFY(timer.elapsed() < 10000);
    const QString last = fLog.Lines().constLast();
    QVERIFY2(last.contains(QLatin1String(" Send Feedback Data Error: ")), qPrintable(last));
    // The text after the marker is the transport's error message, and it must also be the box's
    // second line.
    const QString errorText = last.section(QStringLiteral(" Send Feedback Data Error: "), 1);
    QVERIFY(!errorText.isEmpty());
    QCOMPARE(fBoxes.size(), 1);
    // The failure in the user's language, the transport's text on a line of its own.
    const QStringList lines = fBoxes.constFirst().split(QStringLiteral("\r\n"));
    // Exactly two lines: the language-dependent headline and the transport text, joined by CR LF.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), german ? QStringLiteral("Absenden des Feedbacks zur Quenvar University Cloud fehlgeschlagen!")
                                 : QStringLiteral("Sending Course Evaluation to Quenvar University Cloud failed!"));
    QCOMPARE(lines.at(1), errorText);
}

void TestFeedbackSend::overlappingSendsEachReport()
{
    // A second confirmation while the first send still runs: neither is cut off, each cursor goes back.
    LogIn(QStringLiteral("demo-student"));
    const qsizetype before = Rows().size();
    QSignalSpy done(fSender.get(), &TFeedbackSender::Done);
    fSender->SendFeedback(EvaluationText(QStringLiteral("47103"), QStringLiteral("first")));
    fSender->SendFeedback(EvaluationText(QStringLiteral("47101"), QStringLiteral("second")));
    // Both sends count as pending before either finishes, so the second did not replace the first.
    QCOMPARE(fSender->Pending(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
    // Both enrolments are accepted, so both outcomes are successes.
    QVERIFY(done.at(0).at(0).toBool() && done.at(1).at(0).toBool());
    const QList<QVariantMap> rows = Rows();
    QCOMPARE(rows.size(), before + 2);
    QStringList comments{rows.at(before).value("FurtherComments_TextImprove").toString(),
                         rows.at(before + 1).value("FurtherComments_TextImprove").toString()};
    // The order in which the service files the two is not fixed, so the comments are compared
    // sorted.
    comments.sort();
    QCOMPARE(comments, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
}

void TestFeedbackSend::emptyAddressSendsNothing()
{
    LogIn(QStringLiteral("demo-student"));
    // With an empty address the send does nothing at all: no Done, no log line, no row, no box and
    // no busy cursor left behind.
    fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"), QString());
    const qsizetype rows = Rows().size();
    const QStringList log = fLog.Lines();
    QSignalSpy done(fSender.get(), &TFeedbackSender::Done);
    fSender->SendFeedback(EvaluationText(QStringLiteral("47103"), QString()));
    // Gives any queued work 300 ms to surface before checking that nothing happened.
    QTest::qWait(300);
    QCOMPARE(done.count(), 0);
    QCOMPARE(fLog.Lines(), log);
    QCOMPARE(Rows().size(), rows);
    QCOMPARE(fBoxes, QStringList());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestFeedbackSend::unusableAddress()
{
    LogIn(QStringLiteral("demo-student"));
    // Not a URL. The sender reports it through ShowException, quoting the address, and logs a data
    // error instead of showing a box.
    fSettings.WriteString(fKey, QStringLiteral("CloudFeedBackUrl"), QStringLiteral("feedback at the office"));
    QVERIFY(!SendAndWait(EvaluationText(QStringLiteral("47103"), QString())));
    QCOMPARE(fExceptions.size(), 1);
    QVERIFY(fExceptions.constFirst().contains(QLatin1String("feedback at the office")));
    QVERIFY(fLog.Lines().constLast().contains(QLatin1String(" Send Feedback Data Error: ")));
    QCOMPARE(fBoxes, QStringList());
}

// QTEST_MAIN creates the application object that the override cursor checks need.
QTEST_MAIN(TestFeedbackSend)
#include "tst_FeedbackSend.moc"
