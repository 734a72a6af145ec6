#include "TModelFixtures.h"

#include "core/SettingsStore.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QSettings>
#include <QTest>

#include <memory>

// Runs with TZ=Europe/Berlin. The fixture's dates are relative to the day of the run, so "Monday" below is
// the class's day and "Sunday" the day before it.
namespace {

const QString Key = QString::fromLatin1(QuenvarConstants::SettingsKey);

struct TFixture
{
    QDomDocument document;
    std::unique_ptr<tQuenuClass> record;
};

// The class of that code, for Jane Doe (login jdoe) or for another user.
TFixture Load(const QString &aCode, bool aAsJaneDoe = true)
{
    TFixture fixture;
    fixture.document = TModelFixtures::Load(QStringLiteral("rules.xml"));
    const QDomElement element = TModelFixtures::FindClass(fixture.document, aCode);
    if (element.isNull())
        qFatal("fixture class %s missing", qPrintable(aCode));
    fixture.record = std::make_unique<tQuenuClass>(element);
    fixture.record->SetAppUserName(aAsJaneDoe ? QStringLiteral("Jane Doe") : QStringLiteral("Max Miller"));
    fixture.record->SetAppLoginName(aAsJaneDoe ? QStringLiteral("jdoe") : QStringLiteral("mmiller"));
    return fixture;
}

} // namespace

class TestClassRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void isNow_data();
    void isNow();
    void isTrainer_data();
    void isTrainer();
    void canConnect_data();
    void canConnect();
    void showCourseEvaluation_data();
    void showCourseEvaluation();
    void feedbackFromSettings();
    void connectionParameters();
    void gateway();
};

void TestClassRules::init()
{
    QFile::remove(SettingsStore::FilePath(Key));
}

void TestClassRules::isNow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Sunday") << "NOW-SUN" << false;
    QTest::newRow("Monday") << "NOW-MON" << true;
    QTest::newRow("Tuesday") << "NOW-TUE" << true;
    QTest::newRow("Wednesday") << "NOW-WED" << false;
    QTest::newRow("no dates") << "NO-DATES" << true;
    QTest::newRow("unreadable start") << "BAD-START" << true;
}

void TestClassRules::isNow()
{
    QFETCH(QString, code);
    QFETCH(bool, expected);
    QCOMPARE(Load(code).record->IsNow(), expected);
}

void TestClassRules::isTrainer_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("login name in other letter case") << "TR-LOGIN" << true;
    QTest::newRow("display name in other letter case") << "TR-NAME" << true;
    QTest::newRow("No Trainer") << "TR-NONE" << false;
    QTest::newRow("someone else") << "TR-OTHER" << false;
    QTest::newRow("no trainer element") << "TR-ABSENT" << false;
    QTest::newRow("type 2 has no trainer") << "T2-NOW" << false;
}

void TestClassRules::isTrainer()
{
    QFETCH(QString, code);
    QFETCH(bool, expected);
    QCOMPARE(Load(code).record->IsTrainer(), expected);
    QVERIFY(!Load(code, false).record->IsTrainer());
}

void TestClassRules::canConnect_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("asTrainer");
    QTest::addColumn<bool>("alwaysConnect");
    QTest::addColumn<bool>("expected");

    QTest::newRow("current class") << "NOW-MON" << false << false << true;
    QTest::newRow("Sunday") << "NOW-SUN" << false << false << false;
    QTest::newRow("Sunday, always connect") << "NOW-SUN" << false << true << true;
    QTest::newRow("Wednesday") << "NOW-WED" << false << false << false;
    QTest::newRow("no dates") << "NO-DATES" << false << false << true;
    QTest::newRow("type 2 without dates") << "T2-NO-DATES" << true << true << false;
    QTest::newRow("type 2, current, its trainer, always connect") << "T2-NOW" << true << true << false;
    // Two days early access: from Saturday 00:00 for the trainer only.
    QTest::newRow("Saturday, trainer") << "EARLY-2" << true << false << true;
    QTest::newRow("Saturday, other user") << "EARLY-2" << false << false << false;
    QTest::newRow("Friday, trainer") << "EARLY-2-TOO-SOON" << true << false << false;
    QTest::newRow("one day early, trainer") << "EARLY-1" << true << false << true;
    QTest::newRow("early days 0") << "EARLY-0" << true << false << false;
    QTest::newRow("early days empty") << "EARLY-EMPTY" << true << false << false;
    QTest::newRow("early days abc") << "EARLY-ABC" << true << false << false;
    QTest::newRow("early days from the element") << "EARLY-ELEMENT" << true << false << true;
}

void TestClassRules::canConnect()
{
    QFETCH(QString, code);
    QFETCH(bool, asTrainer);
    QFETCH(bool, alwaysConnect);
    QFETCH(bool, expected);
    const TFixture fixture = Load(code, asTrainer);
    fixture.record->SetAlwaysConnect(alwaysConnect);
    QCOMPARE(fixture.record->CanConnect(), expected);
}

void TestClassRules::showCourseEvaluation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("type 3 ending today") << "EVAL-3" << true;
    QTest::newRow("type 5 ending today") << "EVAL-5" << true;
    QTest::newRow("its trainer") << "EVAL-3-TRAINER" << false;
    QTest::newRow("type 1") << "EVAL-1" << false;
    QTest::newRow("type 4") << "EVAL-4" << false;
    QTest::newRow("ended yesterday") << "EVAL-ENDED" << false;
    QTest::newRow("ends tomorrow") << "EVAL-TOMORROW" << false;
    // Fractional seconds before the offset: read with the offset, the class still ends today.
    QTest::newRow("ends late today, fraction") << "EVAL-LATE" << true;
    QTest::newRow("ends early today, fraction") << "EVAL-EARLY" << true;
    QTest::newRow("Feedback 0") << "EVAL-FB0" << false;
    QTest::newRow("Feedback 2") << "EVAL-FB2" << true;
    QTest::newRow("Feedback 3") << "EVAL-FB3" << false;
}

void TestClassRules::showCourseEvaluation()
{
    QFETCH(QString, code);
    QFETCH(bool, expected);
    QCOMPARE(Load(code).record->ShowCourseEvaluation(), expected);
}

void TestClassRules::feedbackFromSettings()
{
    const TFixture fixture = Load(QStringLiteral("EVAL-3"));
    SettingsStore store;
    store.WriteString(Key, QStringLiteral("Feedback"), QStringLiteral("0"));
    QVERIFY(!fixture.record->ShowCourseEvaluation());
    store.WriteString(Key, QStringLiteral("Feedback"), QStringLiteral("2"));
    QVERIFY(fixture.record->ShowCourseEvaluation());
    // The class's own item wins over the setting.
    store.WriteString(Key, QStringLiteral("Feedback"), QStringLiteral("1"));
    QVERIFY(!Load(QStringLiteral("EVAL-FB0")).record->ShowCourseEvaluation());
    {
        QSettings settings(QStringLiteral("Quenvar"), QStringLiteral("QuenvarUniversityCloud"));
        settings.setValue(QStringLiteral("Feedback"), QByteArray("binary"));
    }
    QVERIFY_THROWS_EXCEPTION(ESettingsError, fixture.record->ShowCourseEvaluation());
}

void TestClassRules::connectionParameters()
{
    const TFixture fixture = Load(QStringLiteral("PORTS"));
    const tQuenuClass &record = *fixture.record;
    QCOMPARE(record.RDPServer(), QStringLiteral("lab.cloud.quenvar.example"));
    QCOMPARE(record.SystemUsers(), QStringList({"A", "b", "x", "y", "z"}));
    QCOMPARE(record.RDPSystemUser(0), QStringLiteral("A"));
    QCOMPARE(record.RDPSystemPassword(0), QStringLiteral("pa"));
    QCOMPARE(record.RDPPortByUserIndex(0), 3391);
    QCOMPARE(record.RDPSystemUser(1), QStringLiteral("b"));
    QCOMPARE(record.RDPSystemPassword(1), QStringLiteral("pb"));
    QCOMPARE(record.RDPPortByUserIndex(1), 3390);
    QCOMPARE(record.RDPPortByUserIndex(2), 3389); // port 0
    QCOMPARE(record.RDPPortByUserIndex(3), 3389); // empty port
    QCOMPARE(record.RDPPortByUserIndex(4), 3389); // port x
    QCOMPARE(record.RDPPortByUserIndex(-1), 3389);
    QCOMPARE(record.RDPPortByUserIndex(5), 3389);
    QVERIFY(record.DenyConnectOnly());
}

void TestClassRules::gateway()
{
    const TFixture plain = Load(QStringLiteral("NO-DATES"));
    const TFixture item = Load(QStringLiteral("GATEWAY-ITEM"));
    QCOMPARE(plain.record->RDPGateway(), QString::fromLatin1(QuenvarConstants::ServiceDomain));
    SettingsStore().WriteString(Key, QStringLiteral("RDGWHostName"), QStringLiteral("gw.corp.example"));
    QCOMPARE(plain.record->RDPGateway(), QStringLiteral("gw.corp.example"));
    QCOMPARE(item.record->RDPGateway(), QStringLiteral("gw7.cloud.quenvar.example"));
    // The element is never asked, even when it has a child of that name.
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<CloudAppClassDto><RDGWHostName>el.example</RDGWHostName>"
                                               "</CloudAppClassDto>"),
                                true));
    QFile::remove(SettingsStore::FilePath(Key));
    QCOMPARE(tQuenuClass(document.documentElement()).RDPGateway(),
             QString::fromLatin1(QuenvarConstants::ServiceDomain));
}

QTEST_GUILESS_MAIN(TestClassRules)
#include "tst_ClassRules.moc"
