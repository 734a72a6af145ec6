// The login answer of the demo service: its form, the class plan around the clock, and how the client's own
// class model reads it (which classes are listed, joinable, offer the evaluation).
#include "TDemoAnswerBuilder.h"
#include "TDemoUserTable.h"

#include "cloud/TClassFilter.h"
#include "model/CommaText.h"
#include "model/ServiceDateTime.h"
#include "model/tQuenuClass.h"
#include "platform/TDateTimeValue.h"

#include <QDomDocument>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

const QString Ns = QLatin1String(TDemoAnswerBuilder::DataContractNamespace);
const QString Xsi = QLatin1String(TDemoAnswerBuilder::XsiNamespace);

QStringList ChildNames(const QDomElement &parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.localName();
    return names;
}

const TDemoClass *FindClass(const QList<TDemoClass> &classes, const QString &code)
{
    for (const TDemoClass &c : classes) {
        if (c.Code == code)
            return &c;
    }
    return nullptr;
}

bool IsNil(const QDomElement &e)
{
    return e.attributeNS(Xsi, QStringLiteral("nil")) == QLatin1String("true") && !e.hasChildNodes();
}

} // namespace

class TestDemoAnswer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void serviceDateTime_data();
    void serviceDateTime();
    void serviceParameters_data();
    void serviceParameters();
    void planAroundTheClock_data();
    void planAroundTheClock();
    void answerReadByClientModel_data();
    void answerReadByClientModel();
};

void TestDemoAnswer::serviceDateTime_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("expected");
    const QTimeZone berlin("Europe/Berlin");
    QTest::newRow("winter") << QDateTime(QDate(2024, 3, 5), QTime(9, 30), berlin) << "2024-03-05T09:30:00+01:00";
    QTest::newRow("summer") << QDateTime(QDate(2024, 7, 1), QTime(9, 30), berlin) << "2024-07-01T09:30:00+02:00";
    QTest::newRow("half hour west") << QDateTime(QDate(2024, 1, 10), QTime(8, 0), QTimeZone("America/St_Johns"))
                                    << "2024-01-10T08:00:00-03:30";
    QTest::newRow("utc") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC) << "2024-12-31T23:59:59+00:00";
}

void TestDemoAnswer::serviceDateTime()
{
    QFETCH(QDateTime, local);
    QFETCH(QString, expected);
    const QString text = TDemoAnswerBuilder::ServiceDateTime(local);
    QCOMPARE(text, expected);
    // The client reads it back as the same instant in UTC.
    QCOMPARE(ParseServiceDateTime(text), DateTimeValue::FromDateTime(local.toUTC()));
}

void TestDemoAnswer::serviceParameters_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("html5");
    QTest::addColumn<QString>("minVersion");
    QTest::newRow("plain") << "14"
                           << "gw.quenvar.example"
                           << "https://web.quenvar.example/join"
                           << "2.4.0.0";
    QTest::newRow("comma and blank") << "7"
                                     << "gw"
                                     << "https://web.quenvar.example/join?a=1,b=2 c"
                                     << "10.0.0.1";
    QTest::newRow("quote") << "0"
                           << "g\"w"
                           << "x"
                           << "1.2.3.4";
    QTest::newRow("empty items left out") << ""
                                          << ""
                                          << ""
                                          << "";
}

void TestDemoAnswer::serviceParameters()
{
    QFETCH(QString, duration);
    QFETCH(QString, gateway);
    QFETCH(QString, html5);
    QFETCH(QString, minVersion);
    TDemoServiceOptions options;
    options.Duration = duration;
    options.GatewayIntern = gateway;
    options.Html5Url = html5;
    options.Html5UrlSet = true;
    options.MinVersion = minVersion;
    const QString text = TDemoAnswerBuilder(options).ServiceParameters();
    // Read as the client reads it.
    QCOMPARE(GetCommaTextValue(u"Duration", text), duration);
    QCOMPARE(GetCommaTextValue(u"GatewayIntern", text), gateway);
    QCOMPARE(GetCommaTextValue(u"ConnectHTML5Url", text), html5);
    QCOMPARE(GetCommaTextValue(u"MinVersion", text), minVersion);
    QCOMPARE(text.isEmpty(), duration.isEmpty() && gateway.isEmpty() && html5.isEmpty() && minVersion.isEmpty());
}

void TestDemoAnswer::planAroundTheClock_data()
{
    QTest::addColumn<QDateTime>("now");
    const QTimeZone berlin("Europe/Berlin");
    QTest::newRow("just after midnight") << QDateTime(QDate(2024, 5, 6), QTime(0, 10), berlin);
    QTest::newRow("morning") << QDateTime(QDate(2024, 5, 6), QTime(9, 0), berlin);
    QTest::newRow("late evening") << QDateTime(QDate(2024, 5, 6), QTime(23, 30), berlin);
    QTest::newRow("saturday") << QDateTime(QDate(2024, 5, 11), QTime(14, 45), berlin);
    QTest::newRow("clocks go forward") << QDateTime(QDate(2024, 3, 31), QTime(3, 30), berlin);
    QTest::newRow("clocks go back") << QDateTime(QDate(2024, 10, 27), QTime(2, 30), berlin);
}

void TestDemoAnswer::planAroundTheClock()
{
    QFETCH(QDateTime, now);
    const QDate today = now.date();
    const TDemoClassPlan plan(QStringLiteral("rdp.example"), 3390);
    QStringList allEnrollments;
    const TDemoUserTable users;
    for (const TDemoUser &user : users.Users()) {
        const QList<TDemoClass> classes = plan.ClassesFor(user, now);

        const TDemoClass *running = FindClass(classes, QStringLiteral("QU-NOW-101"));
        QVERIFY(running);
        QVERIFY2(running->Start <= now && now < running->End,
                 qPrintable(running->Start.toString(Qt::ISODate) + " " + running->End.toString(Qt::ISODate)));
        QVERIFY(!running->Accounts.isEmpty());
        QCOMPARE(running->Hostname, QStringLiteral("rdp.example"));
        QCOMPARE(running->Port, 3390);

        const TDemoClass *week = FindClass(classes, QStringLiteral("QU-WEEK-202"));
        QVERIFY(week);
        QVERIFY(week->Start > now);
        QVERIFY(today.daysTo(week->Start.date()) >= 1 && today.daysTo(week->Start.date()) <= 6);

        const TDemoClass *evaluation = FindClass(classes, QStringLiteral("QU-EVAL-303"));
        QVERIFY(evaluation);
        QCOMPARE(evaluation->ClassTypeId, 3);
        QCOMPARE(evaluation->End.date(), today);
        QVERIFY(evaluation->Start < evaluation->End);

        const TDemoClass *postponed = FindClass(classes, QStringLiteral("QU-POST-505"));
        QVERIFY(postponed);
        QCOMPARE(postponed->StatusName, QStringLiteral("Postponed"));

        const TDemoClass *later = FindClass(classes, QStringLiteral("QU-NEXT-606"));
        QVERIFY(later);
        QVERIFY(today.daysTo(later->Start.date()) > 14);

        const TDemoClass *trained = FindClass(classes, QStringLiteral("QU-TRAIN-404"));
        QCOMPARE(trained != nullptr, user.Roles.contains(QStringLiteral("Trainer")));
        if (trained) {
            QCOMPARE(trained->Trainer, user.DisplayName);
            QVERIFY(trained->Start > now);
        }
        for (const TDemoClass &c : classes) {
            QVERIFY2(c.Start < c.End, qPrintable(c.Code));
            allEnrollments << c.EnrollmentId;
        }
        QCOMPARE(plan.EnrollmentIds(user).size(), classes.size());
    }
    // An evaluation names its class by the enrolment alone, so no two enrolments may share one.
    const QStringList unique(QSet<QString>(allEnrollments.begin(), allEnrollments.end()).values());
    QCOMPARE(unique.size(), allEnrollments.size());
}

void TestDemoAnswer::answerReadByClientModel_data()
{
    QTest::addColumn<int>("userIndex");
    QTest::addColumn<QStringList>("listed");
    const QStringList common = {QStringLiteral("QU-NOW-101"), QStringLiteral("QU-WEEK-202"),
                                QStringLiteral("QU-EVAL-303")};
    QTest::newRow("student") << 0 << common;
    QTest::newRow("trainer") << 1 << (common + QStringList{QStringLiteral("QU-TRAIN-404")});
    QTest::newRow("scheduler") << 2 << common;
    QTest::newRow("administrator") << 3 << common;
}

void TestDemoAnswer::answerReadByClientModel()
{
    QFETCH(int, userIndex);
    QFETCH(QStringList, listed);
    const TDemoUserTable users;
    const TDemoUser user = users.Users().at(userIndex);
    TDemoServiceOptions options;
    const QByteArray answer = TDemoAnswerBuilder(options).Build(user, QDateTime::currentDateTime());

    QDomDocument document;
    QString error;
    QVERIFY2(document.setContent(answer, true, &error), qPrintable(error));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.localName(), QStringLiteral("CloudAppDto"));
    QCOMPARE(root.namespaceURI(), Ns);
    QVERIFY(!answer.startsWith("<?xml"));
    QVERIFY(!answer.contains('\n'));
    QCOMPARE(ChildNames(root),
             (QStringList{"CloudApplicationMinVersion", "MessageAdmins", "MessageSchedulers", "MessageStudents",
                          "MessageTrainers", "UpcomingClasses", "UserDisplayName", "UserRoles"}));
    QCOMPARE(root.firstChildElement(QStringLiteral("UserDisplayName")).text(), user.DisplayName);
    QStringList roles;
    const QDomElement userRoles = root.firstChildElement(QStringLiteral("UserRoles"));
    for (QDomElement r = userRoles.firstChildElement(QStringLiteral("CloudAppRoleDto")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("CloudAppRoleDto")))
        roles << r.firstChildElement(QStringLiteral("Name")).text();
    QCOMPARE(roles, user.Roles);

    // Every group's message goes to its own group and to administrators; students' to everybody.
    const bool admin = user.Roles.contains(QStringLiteral("Administrator"));
    const QDomElement admins = root.firstChildElement(QStringLiteral("MessageAdmins"));
    QCOMPARE(IsNil(admins), !admin);
    QCOMPARE(admins.text(), admin ? options.MessageAdmins : QString());
    QCOMPARE(root.firstChildElement(QStringLiteral("MessageStudents")).text(), options.MessageStudents);
    QCOMPARE(IsNil(root.firstChildElement(QStringLiteral("MessageTrainers"))),
             !admin && !user.Roles.contains(QStringLiteral("Trainer")));

    const QString parameters = root.firstChildElement(QStringLiteral("CloudApplicationMinVersion")).text();
    QCOMPARE(GetCommaTextValue(u"Duration", parameters), options.Duration);
    QCOMPARE(GetCommaTextValue(u"MinVersion", parameters), options.MinVersion);
    QCOMPARE(GetCommaTextValue(u"GatewayIntern", parameters), options.GatewayIntern);

    // The classes through the client's own class model and listing filter.
    const int duration = options.Duration.toInt();
    QStringList listedCodes;
    std::map<QString, std::unique_ptr<tQuenuClass>> records;
    const QDomElement upcoming = root.firstChildElement(QStringLiteral("UpcomingClasses"));
    for (QDomElement e = upcoming.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QCOMPARE(e.localName(), QStringLiteral("CloudAppClassDto"));
        QStringList names = ChildNames(e);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
        QCOMPARE(names, sorted);
        auto record = std::make_unique<tQuenuClass>(e);
        record->SetAppUserName(user.DisplayName);
        record->SetAppLoginName(user.Name);
        if (IsClassListed(*record, DateTimeValue::Now(), duration))
            listedCodes << record->GetXMLValueAsString(QStringLiteral("Code"));
        records[record->GetXMLValueAsString(QStringLiteral("Code"))] = std::move(record);
    }
    QCOMPARE(listedCodes, listed);

    const tQuenuClass &running = *records.at(QStringLiteral("QU-NOW-101"));
    QVERIFY(running.IsNow());
    QVERIFY(running.CanConnect());
    QVERIFY(!running.DenyConnectOnly()); // the default connect is offered
    QCOMPARE(running.SystemUsers(), (QStringList{"student01 (node1)", "student02 (node2)"}));
    QCOMPARE(running.GetXMLValueAsString(QStringLiteral("DefaultRemoteUserPassword")), QStringLiteral("Lab-Pass-01"));
    QVERIFY(running.SystemLogins().contains(QString())); // the nil logon name reads as empty

    const tQuenuClass &week = *records.at(QStringLiteral("QU-WEEK-202"));
    QVERIFY(!week.IsNow());
    QVERIFY(!week.CanConnect());
    QVERIFY(week.DenyConnectOnly());

    const tQuenuClass &evaluation = *records.at(QStringLiteral("QU-EVAL-303"));
    QCOMPARE(evaluation.GetSettingValueAsInteger(QStringLiteral("Feedback"), 1), 2);
    QVERIFY(evaluation.ShowCourseEvaluation());

    if (records.count(QStringLiteral("QU-TRAIN-404"))) {
        const tQuenuClass &trained = *records.at(QStringLiteral("QU-TRAIN-404"));
        QVERIFY(trained.IsTrainer());
        QVERIFY(!trained.IsNow());
        QVERIFY(trained.CanConnect()); // two days' early access of its trainer
    }
    QVERIFY(!records.at(QStringLiteral("QU-NOW-101"))->IsTrainer());
}

QTEST_GUILESS_MAIN(TestDemoAnswer)
#include "tst_DemoAnswer.moc"
