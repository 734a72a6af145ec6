/*
 * Checks how the program turns the POSIX locale variables into a numeric language id and then
 * settles on German or English. Each row sets the variables itself, because the process
 * environment carries over between rows and tests. The chosen language is global state in
 * TLanguage, so cleanup restores GermanGermany after every test and row.
 */
#include "core/TLanguage.h"
#include "platform/TUserLanguage.h"

#include <QCoreApplication>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void langIdFromEnvironment_data();
    void langIdFromEnvironment();
    void decision_data();
    void decision();
    void translatorInstalledOnlyForGerman();
};

// Runs after each test function and each data row, so a row that switched to English cannot leave
// IsGerman false for the next test.
void TestLanguage::cleanup()
{
    TLanguage::SetLanguageId(TLanguage::GermanGermany);
}

void TestLanguage::langIdFromEnvironment_data()
{
    // An empty string stands for a variable that is set but empty; the rows show such a variable
    // is skipped, and lookup falls through in the order LC_ALL, LC_MESSAGES, LANG.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("expected");
    QTest::newRow("de_DE") << ""
                           << ""
                           << "de_DE.UTF-8" << 0x0407;
    QTest::newRow("de_AT") << ""
                           << ""
                           << "de_AT.UTF-8" << 0x0C07;
    QTest::newRow("de_CH") << ""
                           << ""
                           << "de_CH" << 0x0807;
    QTest::newRow("en_US") << ""
                           << ""
                           << "en_US.UTF-8" << 0x0409;
    QTest::newRow("en_GB") << ""
                           << ""
                           << "en_GB.UTF-8" << 0x0809;
    QTest::newRow("LC_ALL wins") << "de_DE.UTF-8"
                                 << "en_GB"
                                 << "en_US" << 0x0407;
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << "de_AT"
                                             << "en_US" << 0x0C07;
    // The @ modifier and .UTF-8 codeset are stripped before matching, so de_DE@euro still gives
    // the de_DE id.
    QTest::newRow("modifier") << ""
                              << ""
                              << "de_DE@euro" << 0x0407;
    // A country with no entry of its own falls back to its language: de_BE gives the de_DE id
    // 0x0407.
    QTest::newRow("primary language fallback") << ""
                                               << ""
                                               << "de_BE.UTF-8" << 0x0407;
    // LC_ALL=C beats LANG=de_DE and yields the en_US id 0x0409, the same value used when nothing
    // is set or the locale is unknown.
    QTest::newRow("C locale") << "C"
                              << ""
                              << "de_DE" << 0x0409;
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << 0x0409;
    QTest::newRow("unknown") << ""
                             << ""
                             << "xx_YY" << 0x0409;
}

void TestLanguage::langIdFromEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(int, expected);
    qputenv("LC_ALL", lcAll.toUtf8());
    qputenv("LC_MESSAGES", lcMessages.toUtf8());
    qputenv("LANG", lang.toUtf8());
    QCOMPARE(int(TUserLanguage::GetUserDefaultLangID()), expected);
}

void TestLanguage::decision_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("german");
    // Setting "0" is automatic, and only de_DE gives German there, even though de_AT has its own
    // id; "1" forces English, "2" forces German, and any other value acts as automatic.
    QTest::newRow("automatic, de_DE") << "de_DE.UTF-8"
                                      << "0" << true;
    QTest::newRow("automatic, de_AT is English") << "de_AT.UTF-8"
                                                 << "0" << false;
    QTest::newRow("automatic, en_US") << "en_US.UTF-8"
                                      << "0" << false;
    QTest::newRow("English on a German system") << "de_DE.UTF-8"
                                                << "1" << false;
    QTest::newRow("German on an English system") << "en_US.UTF-8"
                                                 << "2" << true;
    QTest::newRow("German on an Austrian system") << "de_AT.UTF-8"
                                                  << "2" << true;
    QTest::newRow("unknown setting is automatic") << "de_DE.UTF-8"
                                                  << "7" << true;
}

void TestLanguage::decision()
{
    QFETCH(QString, locale);
    QFETCH(QString, setting);
    QFETCH(bool, german);
    // Only LC_ALL is set; it takes precedence, so leftovers in LC_MESSAGES and LANG do not matter.
    qputenv("LC_ALL", locale.toUtf8());
    TLanguage::SetLanguageId(TLanguage::GermanGermany);
    TLanguage::DecideFromSetting(setting);
    QCOMPARE(TLanguage::IsGerman(), german);
    QCOMPARE(TLanguage::Pick(QStringLiteral("Yes"), QStringLiteral("Ja")),
             german ? QStringLiteral("Ja") : QStringLiteral("Yes"));
}

void TestLanguage::translatorInstalledOnlyForGerman()
{
    qputenv("LC_ALL", "en_US.UTF-8");
    // Installing succeeds under English too, but lookups then return the source text; after
    // switching to de_DE, a second install yields the German text.
    QVERIFY(TLanguage::InstallTranslator());
    QCOMPARE(QCoreApplication::translate("TLanguage", "English"), QStringLiteral("English"));
    qputenv("LC_ALL", "de_DE.UTF-8");
    QVERIFY(TLanguage::InstallTranslator());
    QCOMPARE(QCoreApplication::translate("TLanguage", "English"), QStringLiteral("Englisch"));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_Language.moc"
