/*
 * Exercises SettingsStore, which reads and writes one INI file, the file QSettings uses for the
 * same organisation and application. Most tests write raw file text with WriteRaw, then read it
 * back through the store to pin down how typed reads, defaults and failures behave. init deletes
 * the file before every test and row, so each starts with no key. Other tests check that edits
 * made by other processes are seen immediately and that saving leaves the file and folder closed
 * to group and others.
 */
#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

namespace {
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

QString ConfPath()
{
    return SettingsStore::FilePath(Key);
}

// Writes the bytes exactly as given, bypassing the store, so tests can feed hand-written INI text;
// it creates the folder first because init may have left none.
void WriteRaw(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(ConfPath()).absolutePath());
    QFile file(ConfPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fileLivesUnderXdgConfigHome();
    void missingKeyGivesDefaultsAndCreatesNothing();
    void valueKinds_data();
    void valueKinds();
    void writeCreatesKeyAndDeleteIsQuiet();
    void nonTextValueFails();
    void handWrittenListReadsAsText();
    void roundTripThroughQSettingsFormat_data();
    void roundTripThroughQSettingsFormat();
    void editByAnotherProcessIsSeenAtOnce();
    void classSettingBool_data();
    void classSettingBool();
    void savedFileIsPrivate_data();
    void savedFileIsPrivate();
};

void TestSettingsStore::init()
{
    QFile::remove(ConfPath());
}

void TestSettingsStore::fileLivesUnderXdgConfigHome()
{
    // The expected path is built from XDG_CONFIG_HOME, so the test assumes that variable points at
    // the folder the store resolves.
    QCOMPARE(ConfPath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quenvar/QuenvarUniversityCloud.conf");
}

void TestSettingsStore::missingKeyGivesDefaultsAndCreatesNothing()
{
    SettingsStore store;
    QVERIFY(!store.KeyExists(Key));
    QCOMPARE(store.ReadString(Key, "CloudUrl", "https://x.example/api"), QStringLiteral("https://x.example/api"));
    QCOMPARE(store.ReadInteger(Key, "ConnectionTimeout", 5000), 5000);
    QCOMPARE(store.ReadBool(Key, "RDPResize", true), true);
    // Reading a missing key must not create the file; a later KeyExists check would otherwise turn
    // true.
    QVERIFY(!store.KeyExists(Key));
    QVERIFY(!QFile::exists(ConfPath()));
}

void TestSettingsStore::valueKinds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    // Every row writes one line under [General], and results are compared as text, so one column
    // serves all three read kinds.
    QTest::newRow("text as stored") << QByteArray("V=hello world") << "string"
                                    << "d"
                                    << "hello world";
    QTest::newRow("empty text stays empty") << QByteArray("V=") << "string"
                                            << "d"
                                            << "";
    QTest::newRow("missing text gives default") << QByteArray("Other=1") << "string"
                                                << "d"
                                                << "d";
    QTest::newRow("missing text, empty default") << QByteArray("Other=1") << "string"
                                                 << ""
                                                 << "";
    QTest::newRow("integer") << QByteArray("V=42") << "int"
                             << "5000"
                             << "42";
    QTest::newRow("negative integer") << QByteArray("V=-7") << "int"
                                      << "5000"
                                      << "-7";
    QTest::newRow("integer from abc") << QByteArray("V=abc") << "int"
                                      << "5000"
                                      << "5000";
    QTest::newRow("integer from empty") << QByteArray("V=") << "int"
                                        << "5000"
                                        << "5000";
    // An integer read needs the whole text to parse: "12ms" gives the default 5000, not 12.
    QTest::newRow("integer with trailing text") << QByteArray("V=12ms") << "int"
                                                << "5000"
                                                << "5000";
    // 99999999999 does not fit an int, so the default 1 is returned.
    QTest::newRow("integer too large") << QByteArray("V=99999999999") << "int"
                                       << "1"
                                       << "1";
    QTest::newRow("bool 1") << QByteArray("V=1") << "bool"
                            << "0"
                            << "1";
    // Any nonzero integer reads as true, so -1 gives 1, while "true" is not an integer and falls
    // back to the default 0.
    QTest::newRow("bool -1") << QByteArray("V=-1") << "bool"
                             << "0"
                             << "1";
    QTest::newRow("bool 0") << QByteArray("V=0") << "bool"
                            << "1"
                            << "0";
    QTest::newRow("bool true is not an integer") << QByteArray("V=true") << "bool"
                                                 << "0"
                                                 << "0";
    QTest::newRow("bool missing default true") << QByteArray("Other=0") << "bool"
                                               << "1"
                                               << "1";
    QTest::newRow("quoted text with comma") << QByteArray("V=\"a, b\"") << "string"
                                            << "d"
                                            << "a, b";
    // The file holds C:\\data\\x with doubled backslashes, which unescape to single ones when
    // read.
    QTest::newRow("escaped text") << QByteArray("V=C:\\\\data\\\\x") << "string"
                                  << "d"
                                  << "C:\\data\\x";
}

void TestSettingsStore::valueKinds()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, kind);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);
    WriteRaw("[General]\n" + line + "\n");
    SettingsStore store;
    if (kind == "string")
        QCOMPARE(store.ReadString(Key, "V", defaultValue), expected);
    else if (kind == "int")
        QCOMPARE(QString::number(store.ReadInteger(Key, "V", defaultValue.toInt())), expected);
    else
        QCOMPARE(store.ReadBool(Key, "V", defaultValue == "1") ? QStringLiteral("1") : QStringLiteral("0"), expected);
}

void TestSettingsStore::writeCreatesKeyAndDeleteIsQuiet()
{
    SettingsStore store;
    // Deleting from a missing key is quiet; afterwards the key still does not exist, so no file
    // was written.
    store.DeleteValue(Key, "Settings"); // missing key: no error, nothing created
    QVERIFY(!store.KeyExists(Key));
    store.WriteString(Key, "Settings", "4B4C");
    QVERIFY(store.KeyExists(Key));
    QCOMPARE(store.ReadString(Key, "Settings", "x"), QStringLiteral("4B4C"));
    store.DeleteValue(Key, "Missing");
    store.DeleteValue(Key, "Settings");
    QCOMPARE(store.ReadString(Key, "Settings", "gone"), QStringLiteral("gone"));
    // Deleting the last value leaves the key in place, unlike removing the file in
    // editByAnotherProcessIsSeenAtOnce.
    QVERIFY(store.KeyExists(Key));
}

void TestSettingsStore::nonTextValueFails()
{
    WriteRaw("[General]\nV=@ByteArray(abc)\nW=@Variant(\\0\\0\\0\\x7f)\n");
    SettingsStore store;
    // Values in QSettings' typed @ByteArray or @Variant form make a read throw ESettingsError
    // instead of returning the default.
    QVERIFY_THROWS_EXCEPTION(ESettingsError, store.ReadString(Key, "V", "d"));
    QVERIFY_THROWS_EXCEPTION(ESettingsError, store.ReadInteger(Key, "W", 1));
    // The failure is per value: a missing name in the same file still gives its default.
    QCOMPARE(store.ReadString(Key, "Other", "d"), QStringLiteral("d"));
}

void TestSettingsStore::handWrittenListReadsAsText()
{
    // A support person writing an unquoted comma list means one text; QSettings would split it.
    WriteRaw("[General]\nClientSettings=Feedback=2, TrainerConnectBeforeStart=3\n");
    SettingsStore store;
    // The list elements come back joined by a bare comma: "Feedback=2, Trainer…" reads as
    // "Feedback=2,Trainer…" with the blank after the comma gone.
    QCOMPARE(store.ReadString(Key, "ClientSettings", ""), QStringLiteral("Feedback=2,TrainerConnectBeforeStart=3"));
}

void TestSettingsStore::roundTripThroughQSettingsFormat_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "https://cloud.quenvar.example/api/public/cloudapp";
    QTest::newRow("commas and equals") << "Feedback=2,\"ClassType=Access to a Cloud System\"";
    QTest::newRow("quotes and backslashes") << "a \"quoted\" C:\\path\\";
    QTest::newRow("leading and trailing blanks") << "  padded  ";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("starts with at") << "@ByteArray(not really)";
    QTest::newRow("control characters") << "line1\r\nline2\ttab";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Störung – 日本");
    // The literal is split so the compiler does not read \x01ab as one escape; the row checks that
    // the writer's escape for \x01 does not swallow the hex letters that follow.
    QTest::newRow("hex digit after escape") << QString::fromUtf8("\x01"
                                                                 "ab");
    QTest::newRow("empty") << "";
}

void TestSettingsStore::roundTripThroughQSettingsFormat()
{
    QFETCH(QString, value);
    SettingsStore store;
    store.WriteString(Key, "Value", value);
    QCOMPARE(store.ReadString(Key, "Value", "default"), value);
    // And QSettings itself reads what the store reads.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quenvar", "QuenvarUniversityCloud");
    QCOMPARE(settings.value("Value").toString(), value);
}

void TestSettingsStore::editByAnotherProcessIsSeenAtOnce()
{
    SettingsStore store;
    store.WriteString(Key, "Hostname", "aaaa.example");
    QCOMPARE(store.ReadString(Key, "Hostname", ""), QStringLiteral("aaaa.example"));
    // Same-size rewrites in quick succession, in place and by replacing the file: each is seen at the next read.
    const QStringList values{"bbbb.example", "cccc.example", "dddd.example", "eeee.example"};
    for (int i = 0; i < values.size(); ++i) {
        // Even steps overwrite the file in place, while odd steps write a .new file and rename it
        // over the old one, which replaces the file instead of changing it.
        const QString script =
            i % 2 == 0 ? QStringLiteral("printf '[General]\\nHostname=%1\\n' > \"$0\"")
                       : QStringLiteral("printf '[General]\\nHostname=%1\\n' > \"$0.new\" && mv \"$0.new\" \"$0\"");
        // The path is passed as $0 rather than pasted into the script, so spaces or quotes in it
        // need no shell quoting.
        QCOMPARE(QProcess::execute("sh", {"-c", script.arg(values[i]), ConfPath()}), 0);
        QCOMPARE(store.ReadString(Key, "Hostname", ""), values[i]);
    }
    QCOMPARE(QProcess::execute("sh", {"-c", "rm -f \"$0\"", ConfPath()}), 0);
    // After another process removes the file, reads fall back to defaults and the key no longer
    // exists.
    QCOMPARE(store.ReadString(Key, "Hostname", "gone"), QStringLiteral("gone"));
    QVERIFY(!store.KeyExists(Key));
}

void TestSettingsStore::classSettingBool_data()
{
    // ParseClassSettingBool accepts true or false in any case and integers, where nonzero is true;
    // other text, such as "yes" or an empty string, returns aDefault.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("aDefault");
    QTest::addColumn<bool>("expected");
    QTest::newRow("TRUE") << "TRUE" << false << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("2") << "2" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("yes gives default true") << "yes" << true << true;
    QTest::newRow("yes gives default false") << "yes" << false << false;
    QTest::newRow("empty gives default") << "" << true << true;
}

void TestSettingsStore::classSettingBool()
{
    QFETCH(QString, text);
    QFETCH(bool, aDefault);
    QFETCH(bool, expected);
    QCOMPARE(ParseClassSettingBool(text, aDefault), expected);
}

void TestSettingsStore::savedFileIsPrivate_data()
{
    QTest::addColumn<bool>("existsWide");
    QTest::newRow("first save") << false;
    QTest::newRow("older file and folder open to all") << true;
}

void TestSettingsStore::savedFileIsPrivate()
{
    QFETCH(bool, existsWide);
    const QString folder = QFileInfo(ConfPath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    // Owner may do anything, and group and others may read and enter: a folder left open to all.
    const auto readable = QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ExeOwner;
    QVERIFY(QFile::setPermissions(folder, readable));
    if (existsWide) {
        WriteRaw("[General]\nLanguage=1\n");
        // The same mask without execute bits gives a file the owner may read and write while
        // everyone else may read.
        QVERIFY(QFile::setPermissions(ConfPath(), readable & ~QFileDevice::Permissions(QFileDevice::ExeOwner |
                                                                                       QFileDevice::ExeGroup |
                                                                                       QFileDevice::ExeOther)));
    }
    SettingsStore store;
    store.WriteString(Key, "Settings", "1F2E4B4C3D");
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // After one save, neither the file nor its folder keeps any group or other bit, whether the
    // file was new or already open to all.
    QCOMPARE(QFile::permissions(ConfPath()) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
    QCOMPARE(store.ReadString(Key, "Settings", QString()), QStringLiteral("1F2E4B4C3D"));
    if (existsWide)
        QCOMPARE(store.ReadString(Key, "Language", QString()), QStringLiteral("1"));
    // A later save through QSettings' atomic write keeps the mode.
    store.WriteString(Key, "Settings", "");
    QCOMPARE(QFile::permissions(ConfPath()) & others, QFileDevice::Permissions());
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_SettingsStore.moc"
