#include "TRecordingLoginView.h"
#include "TSilentServer.h"
#include "TTestCertificates.h"
#include "TTestSlack.h"
#include "cloud/TClassFilter.h"
#include "cloud/TCloudLogin.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "platform/QuenvarConstants.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

QString ServiceDate(const QDateTime &local)
{
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("+00:00");
}

QString ClassXml(const QString &code, const QDateTime &start, const QDateTime &end, const QString &extra = {})
{
    return QStringLiteral("<CloudAppClassDto><Code>%1</Code><Name>Class %1</Name><Start>%2</Start><End>%3</End>"
                          "<ClassTypeId>1</ClassTypeId>%4</CloudAppClassDto>")
        .arg(code, ServiceDate(start), ServiceDate(end), extra);
}

QString Answer(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<CloudAppDto xmlns=\"http://schemas.datacontract.org/2004/07/Quenu.Cloud\" "
                          "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">%1</CloudAppDto>")
        .arg(body);
}

} // namespace

class TestCloudLogin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void sameAccountSameHash_data();
    void sameAccountSameHash();
    void fullLogin();
    void wrongPassword();
    void notFound();
    void malformedAnswer();
    void otherRootName();
    void silentServerTimesOut();
    void untrustedCertificateIsRefused();
    void tooManyRedirects();
    void unarmedLoginDoesNothing();
    void emptyCloudUrlIsCaught();
    void listingFilter_data();
    void listingFilter();
    void durationOnlyAffectsLaterClasses();
    void rolesAndTrainerSystems();
    void minVersionPrompt_data();
    void minVersionPrompt();
    void newAnswerReplacesClasses();
    void hostileAnswerChangesNothing_data();
    void hostileAnswerChangesNothing();
    void credentialsOnlyForTheLoginOrigin_data();
    void credentialsOnlyForTheLoginOrigin();

private:
    void Login(TRecordingLoginView &view, TCloudLogin **loginOut = nullptr);

    TTestCertificates fCerts;
    QHttpServer fServer;
    quint16 fPort = 0;
    QString fAnswer;
    QHttpServerResponse::StatusCode fStatus = QHttpServerResponse::StatusCode::Ok;
    QString fSeenUserHash;
    // A second server, on another port: the target of a redirect, asking for credentials.
    QHttpServer fOther;
    quint16 fOtherPort = 0;
    QList<QByteArray> fOtherAuthorizations;
    SettingsStore fSettings;
    TEventLog fLog;
    std::unique_ptr<TStatusMonitor> fStatusMonitor;
    std::unique_ptr<TCloudLogin> fLogin;
};

void TestCloudLogin::initTestCase()
{
    QVERIFY2(fCerts.IsValid(), qPrintable(fCerts.Error()));
    fServer.route("/api/public/cloudapp", [this](const QHttpServerRequest &request) {
        fSeenUserHash = QUrlQuery(request.url()).queryItemValue("UserName");
        if (request.value("Authorization") != "Basic " + QByteArray("anna@cloud.quenvar.example:secret").toBase64()) {
            QHttpServerResponse response("text/plain", "denied", QHttpServerResponse::StatusCode::Unauthorized);
            response.addHeader("WWW-Authenticate", "Basic realm=\"Quenvar\"");
            return response;
        }
        return QHttpServerResponse("application/xml", fAnswer.toUtf8(), fStatus);
    });
    fServer.route("/loop/<arg>", [](int n) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.addHeader("Location", "/loop/" + QByteArray::number(n + 1));
        return response;
    });
    fServer.route("/moved/<arg>", [this](const QString &where, const QHttpServerRequest &request) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
        const QByteArray origin =
            where == QLatin1String("away") ? "https://127.0.0.1:" + QByteArray::number(fOtherPort) : QByteArray();
        response.addHeader("Location", origin + "/api/public/cloudapp?" + query);
        return response;
    });
    fServer.sslSetup(fCerts.ServerCertificate(), fCerts.ServerKey());
    fPort = fServer.listen(QHostAddress::LocalHost, 0);
    QVERIFY(fPort != 0);

    fOther.route("/api/public/cloudapp", [this](const QHttpServerRequest &request) {
        fOtherAuthorizations << request.value("Authorization");
        QHttpServerResponse response("text/plain", "denied", QHttpServerResponse::StatusCode::Unauthorized);
        response.addHeader("WWW-Authenticate", "Basic realm=\"Quenvar\"");
        return response;
    });
    fOther.sslSetup(fCerts.ServerCertificate(), fCerts.ServerKey());
    fOtherPort = fOther.listen(QHostAddress::LocalHost, 0);
    QVERIFY(fOtherPort != 0);
}

void TestCloudLogin::init()
{
    fSettings.WriteString(Key, "TrustedCertificateFile", fCerts.CaFile());
    fSettings.WriteString(Key, "CloudUrl", QStringLiteral("https://127.0.0.1:%1/api/public/cloudapp").arg(fPort));
    fSettings.WriteString(Key, "ConnectionTimeout", "5000");
    fAnswer = Answer(QStringLiteral("<UserDisplayName>Anna Example</UserDisplayName>"));
    fStatus = QHttpServerResponse::StatusCode::Ok;
    fStatusMonitor = std::make_unique<TStatusMonitor>(&fSettings, &fLog);
    fStatusMonitor->TimerStatus.stop();
}

void TestCloudLogin::Login(TRecordingLoginView &view, TCloudLogin **loginOut)
{
    fLogin = std::make_unique<TCloudLogin>(&fSettings, &fLog, fStatusMonitor.get(), &view);
    fLogin->OwnVersion = QStringLiteral("2.4.1.246");
    if (loginOut)
        *loginOut = fLogin.get();
    fLogin->ActionLoginExecute();
}

void TestCloudLogin::sameAccountSameHash_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("bare") << "anna";
    QTest::newRow("capitals") << "ANNA";
    QTest::newRow("with domain") << "Anna@cloud.quenvar.example";
    QTest::newRow("domain first") << "QUENVAR\\aNNa";
    QTest::newRow("blanks around") << "  anna \t";
}

void TestCloudLogin::sameAccountSameHash()
{
    QFETCH(QString, typed);
    TRecordingLoginView view;
    TCloudLogin login(&fSettings, &fLog, fStatusMonitor.get(), &view);
    login.OwnVersion = "2.4.1.246";
    QCOMPARE(TCloudLogin::UserHash(typed), TCloudLogin::UserHash("anna"));
    QCOMPARE(login.LoginAddress(typed),
             QStringLiteral("https://127.0.0.1:%1/api/public/cloudapp?UserName=%2&Version=2.4.1.246")
                 .arg(fPort)
                 .arg(TCloudLogin::UserHash("anna")));
}

void TestCloudLogin::fullLogin()
{
    const QDateTime now = QDateTime::currentDateTime();
    fAnswer = Answer(
        QStringLiteral("<CloudApplicationMinVersion>Duration=30,ConnectHTML5Url=https://join.example/x</"
                       "CloudApplicationMinVersion>"
                       "<MessageStudents>Welcome</MessageStudents><MessageTrainers/>"
                       "<UpcomingClasses>%1%2</UpcomingClasses>"
                       "<UserDisplayName>Anna Example</UserDisplayName>"
                       "<UserRoles><CloudAppRoleDto><Name>Student</Name></CloudAppRoleDto></UserRoles>")
            .arg(ClassXml("B", now.addSecs(-3600), now.addSecs(3600)), ClassXml("A", now.addDays(2), now.addDays(3))));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = " secret ";
    view.TopName = "anna@cloud.quenvar.example";
    Login(view);
    QCOMPARE(view.Errors, QStringList());
    QCOMPARE(fSeenUserHash, TCloudLogin::UserHash("anna"));
    QCOMPARE(view.CredentialSaves, 1);
    QVERIFY(view.IsLoggedOn);
    QCOMPARE(view.Pages, QList<int>{2});
    QCOMPARE(view.Records.size(), size_t(2));
    QCOMPARE(view.DisplayName, QStringLiteral("Anna Example"));
    for (const auto &record : view.Records) {
        QCOMPARE(record->AppUserName(), QStringLiteral("Anna Example")); // updated by the later display name
        QCOMPARE(record->AppLoginName(), QStringLiteral("anna"));
        QVERIFY(!record->AlwaysConnect());
    }
    QCOMPARE(view.Messages, (QStringList{"Welcome", "", "", ""}));
    QCOMPARE(view.Roles, QStringLiteral("Student"));
    QCOMPARE(view.WebbrowserUrl, QStringLiteral("https://join.example/x"));
    QVERIFY(view.ClassListVisible);
    QVERIFY(!view.Busy);
    QVERIFY(view.AnswerText.contains("CloudAppDto"));
    QCOMPARE(view.AnswerTrees, 0); // the log panel is hidden
    QVERIFY(fStatusMonitor->TimerStatus.isActive());
    const QStringList lines = fLog.Lines();
    QVERIFY(lines.filter(" Login with " + TCloudLogin::UserHash("anna")).size() >= 1);
    QVERIFY(lines.filter(" Authentication requested").size() >= 1);
    QVERIFY(lines.filter(" Status: 200=OK").size() >= 1);
    QVERIFY(lines.filter(" Class created:  Class A").size() >= 1);
}

void TestCloudLogin::wrongPassword()
{
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "wrong";
    Login(view);
    QVERIFY(!view.IsLoggedOn);
    QCOMPARE(view.Pages, QList<int>{1});
    QCOMPARE(view.Errors, QStringList{"401=Unauthorized"});
}

void TestCloudLogin::notFound()
{
    fSettings.WriteString(Key, "CloudUrl", QStringLiteral("https://127.0.0.1:%1/api/public/nothing").arg(fPort));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Errors, QStringList{"404=Not Found"});
    QCOMPARE(view.Pages, QList<int>{1});
}

void TestCloudLogin::malformedAnswer()
{
    fAnswer = "<CloudAppDto><UserDisplayName>x</CloudAppDto>";
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Errors, QStringList{"invalid Data received"});
    QVERIFY(!view.IsLoggedOn);
    QVERIFY(view.Pages.isEmpty());

    // An element with element children where a text is expected is invalid data too.
    fAnswer = Answer("<UserDisplayName><b>x</b></UserDisplayName>");
    TRecordingLoginView second;
    second.User = "anna";
    second.Password = "secret";
    Login(second);
    QCOMPARE(second.Errors, QStringList{"invalid Data received"});
}

void TestCloudLogin::otherRootName()
{
    fAnswer = "<Something><UserDisplayName>x</UserDisplayName></Something>";
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QVERIFY(view.Errors.isEmpty());
    QVERIFY(view.IsLoggedOn);
    QVERIFY(view.DisplayName.isEmpty());
    QVERIFY(!view.ClassListVisible);
    QCOMPARE(view.Pages, QList<int>{2});
}

void TestCloudLogin::silentServerTimesOut()
{
    TSilentServer silent;
    fSettings.WriteString(Key, "CloudUrl", QStringLiteral("https://127.0.0.1:%1/api").arg(silent.Port()));
    fSettings.WriteString(Key, "ConnectionTimeout", "800");
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    const int errorsBefore = fLog.Lines().filter(" Error returned: ").size();
    QElapsedTimer timer;
    timer.start();
    Login(view);
    QVERIFY2(timer.elapsed() < 5000 * TestSlack(), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(view.Errors.size(), 1);
    QVERIFY(!view.Busy);
    QCOMPARE(fLog.Lines().filter(" Error returned: ").size(), errorsBefore + 1);
    QVERIFY(fStatusMonitor->TimerStatus.isActive());
}

void TestCloudLogin::untrustedCertificateIsRefused()
{
    fSettings.DeleteValue(Key, "TrustedCertificateFile");
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    const int before = fLog.Lines().filter(" Invalid certificate").size();
    const int challenges = fLog.Lines().filter(" Authentication requested").size();
    Login(view);
    QCOMPARE(fLog.Lines().filter(" Invalid certificate").size(), before + 1);
    QCOMPARE(view.Errors.size(), 1);
    QVERIFY(!view.IsLoggedOn);
    // No credentials went to a server that could not prove who it is.
    QCOMPARE(fLog.Lines().filter(" Authentication requested").size(), challenges);
}

void TestCloudLogin::tooManyRedirects()
{
    fSettings.WriteString(Key, "CloudUrl", QStringLiteral("https://127.0.0.1:%1/loop/0").arg(fPort));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Errors.size(), 1);
    QVERIFY2(view.Errors.first().contains("redirect", Qt::CaseInsensitive), qPrintable(view.Errors.first()));
}

void TestCloudLogin::unarmedLoginDoesNothing()
{
    TRecordingLoginView view;
    view.Armed = false;
    const int lines = fLog.Lines().size();
    Login(view);
    QCOMPARE(fLog.Lines().size(), lines);
    QCOMPARE(view.CredentialSaves, 0);
    QVERIFY(!fStatusMonitor->TimerStatus.isActive());
}

void TestCloudLogin::emptyCloudUrlIsCaught()
{
    fSettings.WriteString(Key, "CloudUrl", "");
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QVERIFY(view.BottomStatus.startsWith("Exception: Invalid URL"));
    QVERIFY(fLog.Lines().last().contains(" Exception: Invalid URL: \"?UserName="));
    QVERIFY(!view.Busy);
    QVERIFY(fStatusMonitor->TimerStatus.isActive());
}

void TestCloudLogin::listingFilter_data()
{
    QTest::addColumn<int>("startDays");
    QTest::addColumn<int>("endDays");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("listed");
    QTest::newRow("running now") << 0 << 0 << 0 << "" << true;
    QTest::newRow("duration 0: any start") << 300 << 301 << 0 << "" << true;
    QTest::newRow("duration 7 hides day 8") << 8 << 9 << 7 << "" << false;
    QTest::newRow("duration 7 lists day 6") << 6 << 7 << 7 << "" << true;
    QTest::newRow("ended yesterday") << -3 << -1 << 0 << "" << false;
    QTest::newRow("postponed") << 1 << 2 << 0 << "<QuenuClassStatusName>Postponed</QuenuClassStatusName>" << false;
    QTest::newRow("postponed, other case")
        << 1 << 2 << 0 << "<QuenuClassStatusName>pOSTPONED</QuenuClassStatusName>" << false;
    QTest::newRow("scheduled") << 1 << 2 << 0 << "<QuenuClassStatusName>Scheduled</QuenuClassStatusName>" << true;
    QTest::newRow("No Show") << 1 << 2 << 0 << "<UsersEnrollmentStatus>No Show</UsersEnrollmentStatus>" << true;
    QTest::newRow("Show, part of the list text")
        << 1 << 2 << 0 << "<UsersEnrollmentStatus>Show</UsersEnrollmentStatus>" << true;
    QTest::newRow("Cancelled") << 1 << 2 << 0 << "<UsersEnrollmentStatus>Cancelled</UsersEnrollmentStatus>" << false;
    QTest::newRow("confirmed, wrong case")
        << 1 << 2 << 0 << "<UsersEnrollmentStatus>confirmed</UsersEnrollmentStatus>" << false;
    QTest::newRow("invisible by class setting")
        << 1 << 2 << 0 << "<ClientSettings>ClassVisible=false</ClientSettings>" << false;
}

void TestCloudLogin::listingFilter()
{
    QFETCH(int, startDays);
    QFETCH(int, endDays);
    QFETCH(int, duration);
    QFETCH(QString, extra);
    QFETCH(bool, listed);
    // Whole days from today noon keep the cases away from midnight.
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    QDomDocument document;
    QVERIFY(document.setContent(
        Answer(ClassXml("X", noon.addDays(startDays).addSecs(-3600), noon.addDays(endDays).addSecs(3600), extra)),
        true));
    tQuenuClass record(document.documentElement().firstChildElement());
    QCOMPARE(IsClassListed(record, DateTimeValue::Now(), duration), listed);
}

void TestCloudLogin::durationOnlyAffectsLaterClasses()
{
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    // "UpcomingClasses" before the service parameters: the duration is not known yet.
    fAnswer = Answer(
        QStringLiteral(
            "<UpcomingClasses>%1</UpcomingClasses><CloudApplicationMinVersion>Duration=7</CloudApplicationMinVersion>"
            "<UpcomingClasses>%2</UpcomingClasses>")
            .arg(ClassXml("early", noon.addDays(20), noon.addDays(21)),
                 ClassXml("late", noon.addDays(20), noon.addDays(21))));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Records.size(), size_t(1));
    QCOMPARE(view.Records.front()->ValueAsString("Code"), QStringLiteral("early"));
}

void TestCloudLogin::rolesAndTrainerSystems()
{
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    fAnswer = Answer(QStringLiteral("<UpcomingClasses>%1</UpcomingClasses><UserRoles>"
                                    "<CloudAppRoleDto><Name>Student</Name></CloudAppRoleDto>"
                                    "<CloudAppRoleDto><Id>3</Id><Name>Trainer</Name></CloudAppRoleDto></UserRoles>")
                         .arg(ClassXml("c", noon, noon.addDays(1))));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Roles, QStringLiteral("Student, Trainer"));
    QCOMPARE(view.TrainerRoles, (QStringList{"", "Student", "Trainer"}));
    QVERIFY(view.Records.front()->AlwaysConnect());
}

void TestCloudLogin::minVersionPrompt_data()
{
    QTest::addColumn<QString>("minVersion");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("prompted");
    QTest::newRow("older") << "2.3.9.999" << true << false;
    QTest::newRow("equal") << "2.4.1.246" << true << false;
    QTest::newRow("newer build, No") << "2.4.1.1000" << false << true;
    QTest::newRow("newer major, Yes") << "10.0.0.0" << true << true;
}

void TestCloudLogin::minVersionPrompt()
{
    QFETCH(QString, minVersion);
    QFETCH(bool, answerYes);
    QFETCH(bool, prompted);
    fAnswer = Answer(QStringLiteral("<CloudApplicationMinVersion>MinVersion=%1</CloudApplicationMinVersion>"
                                    "<UserDisplayName>Anna</UserDisplayName>")
                         .arg(minVersion));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    view.Answer = answerYes;
    Login(view);
    QCOMPARE(view.Questions.size(), prompted ? 1 : 0);
    if (prompted)
        QCOMPARE(view.Questions.first(),
                 QStringLiteral("A newer version of this app is available. Do you want to download it now?"));
    QCOMPARE(view.Downloads, prompted && answerYes ? 1 : 0);
    // Processing goes on either way.
    QCOMPARE(view.DisplayName, QStringLiteral("Anna"));
    QVERIFY(view.IsLoggedOn);
}

void TestCloudLogin::newAnswerReplacesClasses()
{
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    fAnswer = Answer(QStringLiteral("<UpcomingClasses>%1%2</UpcomingClasses>")
                         .arg(ClassXml("a", noon, noon), ClassXml("b", noon, noon)));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    QCOMPARE(view.Records.size(), size_t(2));
    fAnswer = Answer(QString());
    Login(view);
    QVERIFY(view.Records.empty());
    QVERIFY(!view.ClassListVisible);
}

void TestCloudLogin::hostileAnswerChangesNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
    // 50,000 levels (350 KB) took 28 s to parse on the window's thread.
    QTest::newRow("deep") << Answer(QStringLiteral("<a>").repeated(50000) + QStringLiteral("</a>").repeated(50000))
                          << "nested deeper than 256 levels";
    QFile doctype(QStringLiteral(QUENVAR_FIXTURES_DIR "/cloud/doctype_answer.xml"));
    QVERIFY(doctype.open(QIODevice::ReadOnly));
    QTest::newRow("document type with entities") << QString::fromUtf8(doctype.readAll()) << "declares a document type";
}

void TestCloudLogin::hostileAnswerChangesNothing()
{
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    fAnswer =
        Answer(QStringLiteral("<UserDisplayName>Anna Example</UserDisplayName><UpcomingClasses>%1</UpcomingClasses>")
                   .arg(ClassXml("a", noon, noon)));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    view.LogPanel = true;
    Login(view);
    QCOMPARE(view.Records.size(), size_t(1));
    const QString shownText = view.AnswerText;

    fAnswer = answer;
    QElapsedTimer timer;
    timer.start();
    Login(view);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(view.Errors.size(), 1);
    QVERIFY2(view.Errors.first().contains(reason), qPrintable(view.Errors.first()));
    // The classes, the name and the shown answer of the last good login stay.
    QCOMPARE(view.Records.size(), size_t(1));
    QVERIFY(view.IsLoggedOn);
    QCOMPARE(view.DisplayName, QStringLiteral("Anna Example"));
    QCOMPARE(view.AnswerText, shownText);
    QVERIFY(fLog.Lines().last().contains(QStringLiteral("Answer refused: ")));
}

void TestCloudLogin::credentialsOnlyForTheLoginOrigin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("redirect within the origin") << "/moved/here" << false;
    QTest::newRow("redirect to another port") << "/moved/away" << true;
}

void TestCloudLogin::credentialsOnlyForTheLoginOrigin()
{
    QFETCH(QString, path);
    QFETCH(bool, foreign);
    fOtherAuthorizations.clear();
    fSettings.WriteString(Key, "CloudUrl", QStringLiteral("https://127.0.0.1:%1%2").arg(fPort).arg(path));
    TRecordingLoginView view;
    view.User = "anna";
    view.Password = "secret";
    Login(view);
    if (!foreign) {
        QVERIFY2(view.Errors.isEmpty(), qPrintable(view.Errors.join(", ")));
        QVERIFY(view.IsLoggedOn);
        return;
    }
    // The other origin asked and got nothing: its 401 is the answer, and the log names who asked.
    QVERIFY(!fOtherAuthorizations.isEmpty());
    for (const QByteArray &authorization : std::as_const(fOtherAuthorizations))
        QVERIFY2(authorization.isEmpty(), authorization.constData());
    QCOMPARE(view.Errors, QStringList{"401=Unauthorized"});
    QVERIFY(!view.IsLoggedOn);
    const QString asked = QStringLiteral("Authentication requested by https://127.0.0.1:%1/").arg(fOtherPort);
    QVERIFY2(std::any_of(fLog.Lines().cbegin(), fLog.Lines().cend(),
                         [&](const QString &line) { return line.contains(asked); }),
             qPrintable(fLog.Lines().join('\n')));
}

QTEST_GUILESS_MAIN(TestCloudLogin)
#include "tst_CloudLogin.moc"
