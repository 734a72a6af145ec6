#include "TModelFixtures.h"

#include "core/SettingsStore.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>
#include <stdexcept>

// Runs with TZ=Europe/Berlin; settings live in the test's own XDG_CONFIG_HOME.
namespace {

const QString Key = QString::fromLatin1(QuenvarConstants::SettingsKey);

void WriteSetting(const QString &aName, const QString &aValue)
{
    SettingsStore().WriteString(Key, aName, aValue);
}

QString Utc(TDateTime aValue)
{
    return aValue == 0 ? QStringLiteral("0")
                       : DateTimeValue::ToDateTime(aValue, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// One class element with an optional "ClientSettings" child and an optional "Hostname" child (a null text
// leaves the child out).
QString ClassXml(const QString &aClientSettings, const QString &aHostname)
{
    QString xml = QStringLiteral("<CloudAppClassDto xmlns=\"http://schemas.datacontract.org/2004/07/Q\" "
                                 "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Code>T</Code>");
    if (!aClientSettings.isNull())
        xml +=
            QStringLiteral("<ClientSettings>") + aClientSettings.toHtmlEscaped() + QStringLiteral("</ClientSettings>");
    if (!aHostname.isNull())
        xml += QStringLiteral("<Hostname>") + aHostname.toHtmlEscaped() + QStringLiteral("</Hostname>");
    return xml + QStringLiteral("</CloudAppClassDto>");
}

} // namespace

class TestQuenuClass : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void accountsSortedWithPositions();
    void accountsAcrossContainersAndNone();
    void accountIndexOutsideTheList();
    void textLookup_data();
    void textLookup();
    void integerLookupReadsTheElementOnly();
    void dateTimeLookup_data();
    void dateTimeLookup();
    void boolLookup_data();
    void boolLookup();
    void precedence_data();
    void precedence();
    void settingsLookups_data();
    void settingsLookups();
    void settingOverridesAnElementInEveryClass();
    void nonTextSettingValue();
    void editByAnotherProcessShowsAtTheNextLookup();

private:
    std::unique_ptr<tQuenuClass> Record(const QString &aCode) const;
    QDomDocument fDocument;
};

void TestQuenuClass::initTestCase()
{
    fDocument = TModelFixtures::Load(QStringLiteral("record.xml"));
    QVERIFY(!fDocument.isNull());
}

void TestQuenuClass::init()
{
    QFile::remove(SettingsStore::FilePath(Key));
}

std::unique_ptr<tQuenuClass> TestQuenuClass::Record(const QString &aCode) const
{
    const QDomElement element = TModelFixtures::FindClass(fDocument, aCode);
    if (element.isNull())
        qFatal("fixture class %s missing", qPrintable(aCode));
    return std::make_unique<tQuenuClass>(element);
}

void TestQuenuClass::accountsSortedWithPositions()
{
    const auto record = Record(QStringLiteral("ACC-1"));
    // Document order b, A, c; the two accounts without a readable user name are left out entirely.
    QCOMPARE(record->SystemUsers(), QStringList({"A", "b", "c (node 3)"}));
    QCOMPARE(record->SystemUserPosition(0), 1);
    QCOMPARE(record->SystemUserPosition(1), 0);
    QCOMPARE(record->SystemUserPosition(2), 2);
    QCOMPARE(record->SystemPasswords(), QStringList({"pb", "pa", "pc"}));
    QCOMPARE(record->SystemPorts(), QStringList({"3390", "", ""}));
    QCOMPARE(record->SystemLogins(), QStringList({"lb", "", "lc"}));
    QVERIFY(record->DenyConnectOnly());

    QCOMPARE(record->RDPSystemUser(0), QStringLiteral("A"));
    QCOMPARE(record->RDPSystemPassword(0), QStringLiteral("pa"));
    QCOMPARE(record->RDPSystemUser(2), QStringLiteral("c (node 3)"));
    QCOMPARE(record->RDPSystemPassword(2), QStringLiteral("pc"));
    // Ports by sorted entry: A has none (class port), b has 3390, c is nil (class port).
    QCOMPARE(record->RDPPortByUserIndex(0), 3389);
    QCOMPARE(record->RDPPortByUserIndex(1), 3390);
    QCOMPARE(record->RDPPortByUserIndex(2), 3389);
    QCOMPARE(record->RDPPortByUserIndex(-1), 3389);
    QCOMPARE(record->RDPPortByUserIndex(3), 3389);
    QVERIFY(!record->AlwaysConnect());
    QVERIFY(record->FeedbackData().isEmpty());
}

void TestQuenuClass::accountsAcrossContainersAndNone()
{
    const auto plain = Record(QStringLiteral("PLAIN"));
    QCOMPARE(plain->SystemUsers(), QStringList({"first", "Second"}));
    QVERIFY(!plain->DenyConnectOnly()); // ports 0 and x
    // No element "Port" and account ports 0 and x: 0.
    QCOMPARE(plain->RDPPortByUserIndex(0), 0);
    QCOMPARE(plain->RDPPortByUserIndex(1), 0);

    const auto none = Record(QStringLiteral("TYPE-4"));
    QVERIFY(none->SystemUsers().isEmpty());
    QVERIFY(!none->DenyConnectOnly());
}

void TestQuenuClass::accountIndexOutsideTheList()
{
    const auto record = Record(QStringLiteral("ACC-1"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, record->RDPSystemUser(3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, record->RDPSystemPassword(-1));
}

void TestQuenuClass::textLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default password of a matching account") << "ACC-1"
                                                            << "DefaultRemoteUserPassword"
                                                            << "pa";
    QTest::newRow("default user matches no account") << "TYPE-4"
                                                     << "DefaultRemoteUserPassword"
                                                     << "";
    QTest::newRow("no default user: the element") << "PLAIN"
                                                  << "DefaultRemoteUserPassword"
                                                  << "from-element";
    QTest::newRow("No Trainer") << "ACC-1"
                                << "Trainer"
                                << "";
    QTest::newRow("NOTRAINER") << "TYPE-4"
                               << "Trainer"
                               << "";
    QTest::newRow("not set") << "PLAIN"
                             << "Trainer"
                             << "";
    QTest::newRow("enrolment status keeps not set") << "ACC-1"
                                                    << "UsersEnrollmentStatus"
                                                    << "not set";
    QTest::newRow("type 4 name from the setting default") << "TYPE-4"
                                                          << "ClassTypeName"
                                                          << "Access to a Cloud System";
    QTest::newRow("other types keep their name") << "ACC-1"
                                                 << "ClassTypeName"
                                                 << "Instructor Led Training";
    QTest::newRow("ClientSettings item over the element") << "ACC-1"
                                                          << "Hostname"
                                                          << "lab7.cloud.quenvar.example";
    QTest::newRow("ClientSettings itself")
        << "ACC-1"
        << "ClientSettings"
        << "Feedback=2,\"ClassType=Managed Lab\",Hostname=lab7.cloud.quenvar.example";
    QTest::newRow("nil ClientSettings") << "TYPE-4"
                                        << "ClientSettings"
                                        << "";
    QTest::newRow("child with markup") << "TYPE-4"
                                       << "Description"
                                       << "";
    QTest::newRow("blank-only child") << "TYPE-4"
                                      << "Language"
                                      << "";
    QTest::newRow("absent child") << "PLAIN"
                                  << "Hostname"
                                  << "";
    QTest::newRow("plain child") << "ACC-1"
                                 << "Code"
                                 << "ACC-1";
}

void TestQuenuClass::textLookup()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Record(code)->ValueAsString(name), expected);
}

void TestQuenuClass::integerLookupReadsTheElementOnly()
{
    const auto acc = Record(QStringLiteral("ACC-1"));
    const auto plain = Record(QStringLiteral("PLAIN"));
    WriteSetting(QStringLiteral("Port"), QStringLiteral("4000"));
    WriteSetting(QStringLiteral("ClassTypeId"), QStringLiteral("2"));
    QCOMPARE(acc->ValueAsInteger(QStringLiteral("Port")), 3389);
    QCOMPARE(acc->ValueAsInteger(QStringLiteral("ClassTypeId")), 1);
    QCOMPARE(plain->ValueAsInteger(QStringLiteral("ClassTypeId")), 0); // "x"
    QCOMPARE(plain->ValueAsInteger(QStringLiteral("Port")), 0);        // absent
    QCOMPARE(acc->ValueAsInteger(QStringLiteral("Code")), 0);
    // The text lookup of the same name does see the setting.
    QCOMPARE(acc->ValueAsString(QStringLiteral("Port")), QStringLiteral("4000"));
}

void TestQuenuClass::dateTimeLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fraction and offset") << "ACC-1"
                                         << "Start"
                                         << "2024-03-05 08:30";
    QTest::newRow("offset") << "ACC-1"
                            << "End"
                            << "2024-03-05 16:00";
    QTest::newRow("Z") << "PLAIN"
                       << "Start"
                       << "2024-03-05 09:30";
    QTest::newRow("year 1999 through the fixed conventions") << "TYPE-4"
                                                             << "Start"
                                                             << "1999-12-31 09:00";
    QTest::newRow("date and time without zone") << "TYPE-4"
                                                << "End"
                                                << "2024-03-05 17:00";
    QTest::newRow("no date") << "PLAIN"
                             << "End"
                             << "0";
    QTest::newRow("absent") << "PLAIN"
                            << "Deadline"
                            << "0";
}

void TestQuenuClass::dateTimeLookup()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Utc(Record(code)->ValueAsDateTime(name)), expected);
}

void TestQuenuClass::boolLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("setting"); // null: none
    QTest::addColumn<bool>("expected");
    QTest::newRow("element 1 alone is no setting") << "TYPE-4" << QString() << false;
    QTest::newRow("element TRUE") << "PLAIN" << QString() << true;
    QTest::newRow("setting 2 decides as a number") << "TYPE-4"
                                                   << "2" << true;
    QTest::newRow("setting false over element TRUE") << "PLAIN"
                                                     << "False" << false;
    QTest::newRow("setting word: default false") << "PLAIN"
                                                 << "yes" << false;
    QTest::newRow("absent element and setting") << "ACC-1" << QString() << false;
}

void TestQuenuClass::boolLookup()
{
    QFETCH(QString, code);
    QFETCH(QString, setting);
    QFETCH(bool, expected);
    if (!setting.isNull())
        WriteSetting(QStringLiteral("RdpDownloadAllowed"), setting);
    QCOMPARE(Record(code)->ValueAsBool(QStringLiteral("RdpDownloadAllowed")), expected);
}

void TestQuenuClass::precedence_data()
{
    QTest::addColumn<QString>("clientSettings"); // null: no child
    QTest::addColumn<QString>("setting");        // null: no value
    QTest::addColumn<QString>("element");        // null: no child
    QTest::addColumn<QString>("text");           // ValueAsString("Hostname")
    QTest::addColumn<QString>("settingText");    // GetSettingValueAsString("Hostname", "dflt")

    QTest::newRow("element only") << QString() << QString() << "el"
                                  << "el"
                                  << "dflt";
    QTest::newRow("setting over element") << QString() << "st"
                                          << "el"
                                          << "st"
                                          << "st";
    QTest::newRow("item over setting") << "Feedback=2,Hostname=cs"
                                       << "st"
                                       << "el"
                                       << "cs"
                                       << "cs";
    QTest::newRow("item name without letter case") << "HOSTNAME=cs" << QString() << "el"
                                                   << "cs"
                                                   << "cs";
    QTest::newRow("empty item: setting decides") << "Hostname="
                                                 << "st"
                                                 << "el"
                                                 << "st"
                                                 << "st";
    QTest::newRow("empty item, no setting: element") << "Hostname=" << QString() << "el"
                                                     << "el"
                                                     << "dflt";
    QTest::newRow("other items only") << "Feedback=2" << QString() << "el"
                                      << "el"
                                      << "dflt";
    QTest::newRow("empty setting: element, not default") << QString() << ""
                                                         << "el"
                                                         << "el"
                                                         << "";
    QTest::newRow("nothing anywhere") << QString() << QString() << QString() << ""
                                      << "dflt";
    QTest::newRow("setting that means none is kept") << QString() << "not set" << QString() << "not set"
                                                     << "not set";
}

void TestQuenuClass::precedence()
{
    QFETCH(QString, clientSettings);
    QFETCH(QString, setting);
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, settingText);
    if (!setting.isNull())
        WriteSetting(QStringLiteral("Hostname"), setting);
    QDomDocument document;
    QVERIFY(document.setContent(ClassXml(clientSettings, element), true));
    const tQuenuClass record(document.documentElement());
    QCOMPARE(record.ValueAsString(QStringLiteral("Hostname")), text);
    QCOMPARE(record.RDPServer(), text);
    QCOMPARE(record.GetSettingValueAsString(QStringLiteral("Hostname"), QStringLiteral("dflt")), settingText);
}

void TestQuenuClass::settingsLookups_data()
{
    QTest::addColumn<QString>("clientSettings");
    QTest::addColumn<QString>("setting"); // null: no value
    QTest::addColumn<int>("integer");     // GetSettingValueAsInteger("Feedback", 1)
    QTest::addColumn<bool>("boolean");    // GetSettingValueAsBool("Feedback", true)

    QTest::newRow("item over setting") << "Feedback=2"
                                       << "1" << 2 << true;
    QTest::newRow("empty item: setting") << "Feedback="
                                         << "0" << 0 << false;
    QTest::newRow("nothing: defaults") << "" << QString() << 1 << true;
    QTest::newRow("setting not a number") << ""
                                          << "abc" << 1 << true;
    QTest::newRow("empty setting") << ""
                                   << "" << 1 << true;
    QTest::newRow("FALSE") << ""
                           << "FALSE" << 1 << false;
    QTest::newRow("negative number") << "Feedback=-3" << QString() << -3 << true;
    QTest::newRow("number with blank") << "\"Feedback= 2\"" << QString() << 1 << true;
}

void TestQuenuClass::settingsLookups()
{
    QFETCH(QString, clientSettings);
    QFETCH(QString, setting);
    QFETCH(int, integer);
    QFETCH(bool, boolean);
    if (!setting.isNull())
        WriteSetting(QStringLiteral("Feedback"), setting);
    QDomDocument document;
    QVERIFY(document.setContent(ClassXml(clientSettings, QString()), true));
    const tQuenuClass record(document.documentElement());
    QCOMPARE(record.GetSettingValueAsInteger(QStringLiteral("Feedback"), 1), integer);
    QCOMPARE(record.GetSettingValueAsBool(QStringLiteral("Feedback"), true), boolean);
}

void TestQuenuClass::settingOverridesAnElementInEveryClass()
{
    const auto acc = Record(QStringLiteral("ACC-1"));
    const auto plain = Record(QStringLiteral("PLAIN"));
    WriteSetting(QStringLiteral("Start"), QStringLiteral("2030-01-02T03:04:05Z"));
    QCOMPARE(Utc(acc->ValueAsDateTime(QStringLiteral("Start"))), QStringLiteral("2030-01-02 03:04"));
    QCOMPARE(Utc(plain->ValueAsDateTime(QStringLiteral("Start"))), QStringLiteral("2030-01-02 03:04"));
    WriteSetting(QStringLiteral("ClassType"), QStringLiteral("Lab Access"));
    QCOMPARE(Record(QStringLiteral("TYPE-4"))->ValueAsString(QStringLiteral("ClassTypeName")),
             QStringLiteral("Lab Access"));
    // The class's own item still wins over the setting.
    WriteSetting(QStringLiteral("Hostname"), QStringLiteral("from-settings"));
    QCOMPARE(acc->RDPServer(), QStringLiteral("lab7.cloud.quenvar.example"));
    QCOMPARE(plain->RDPServer(), QStringLiteral("from-settings"));
}

void TestQuenuClass::nonTextSettingValue()
{
    {
        QSettings settings(QStringLiteral("Quenvar"), QStringLiteral("QuenvarUniversityCloud"));
        settings.setValue(QStringLiteral("Hostname"), QByteArray("binary"));
        settings.setValue(QStringLiteral("Start"), QByteArray("binary"));
        settings.setValue(QStringLiteral("RdpDownloadAllowed"), QByteArray("binary"));
        settings.setValue(QStringLiteral("RDGWHostName"), QByteArray("binary"));
    }
    const auto plain = Record(QStringLiteral("PLAIN"));
    const auto acc = Record(QStringLiteral("ACC-1"));
    // The value lookups read as empty or 0 ...
    QCOMPARE(plain->ValueAsString(QStringLiteral("Hostname")), QString());
    QCOMPARE(plain->ValueAsDateTime(QStringLiteral("Start")), TDateTime(0));
    QCOMPARE(acc->ValueAsInteger(QStringLiteral("Port")), 3389);
    // ... unless the class's own item answers first.
    QCOMPARE(acc->ValueAsString(QStringLiteral("Hostname")), QStringLiteral("lab7.cloud.quenvar.example"));
    // The settings lookups, the Boolean lookup falling back to the setting and the gateway pass the failure on.
    QVERIFY_THROWS_EXCEPTION(ESettingsError, plain->GetSettingValueAsString(QStringLiteral("Hostname"), QString()));
    QVERIFY_THROWS_EXCEPTION(ESettingsError, plain->GetSettingValueAsInteger(QStringLiteral("Hostname"), 0));
    QVERIFY_THROWS_EXCEPTION(ESettingsError, plain->GetSettingValueAsBool(QStringLiteral("Hostname"), false));
    QVERIFY_THROWS_EXCEPTION(ESettingsError, plain->ValueAsBool(QStringLiteral("RdpDownloadAllowed")));
    QVERIFY_THROWS_EXCEPTION(ESettingsError, plain->RDPGateway());
}

void TestQuenuClass::editByAnotherProcessShowsAtTheNextLookup()
{
    const auto plain = Record(QStringLiteral("PLAIN"));
    WriteSetting(QStringLiteral("Hostname"), QStringLiteral("v0"));
    QCOMPARE(plain->RDPServer(), QStringLiteral("v0"));
    const QString path = SettingsStore::FilePath(Key);
    // Values of the same length, written right after each other: neither size nor a coarse time stamp changes.
    for (int i = 1; i <= 10; ++i) {
        QProcess shell;
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"), QStringLiteral("printf '[General]\\nHostname=v%1\\n' > \"$1\"").arg(i),
                     QStringLiteral("sh"), path});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(plain->RDPServer(), QStringLiteral("v%1").arg(i));
    }
    QProcess shell;
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("rm -f \"$1\""), QStringLiteral("sh"), path});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(plain->RDPServer(), QString());
}

QTEST_GUILESS_MAIN(TestQuenuClass)
#include "tst_QuenuClass.moc"
