/*
 * Checks the helpers that strip or add a user's domain, an MD5 hex digest of text plus a salt, and
 * the version comparison used to decide whether a required version is newer. Each test is
 * data-driven and calls one free function, so no application object is needed.
 */
#include "core/UserNames.h"
#include "core/VersionInfo.h"

#include <QTest>

class TestUserNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void strip_data();
    void strip();
    void add_data();
    void add();
    void md5_data();
    void md5();
    void newerVersion_data();
    void newerVersion();
};

void TestUserNames::strip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bare") << "anna"
                          << "anna";
    QTest::newRow("at domain") << "anna@cloud.quenvar.example"
                               << "anna";
    QTest::newRow("domain backslash") << "QUENVAR\\anna"
                                      << "anna";
    // When both are present, the @ rule applies first and only the part after the first @ goes;
    // the backslash part stays.
    QTest::newRow("at wins over backslash") << "dom\\anna@x"
                                            << "dom\\anna";
    QTest::newRow("first at") << "a@b@c"
                              << "a";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUserNames::strip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripUserDomain(text), expected);
}

void TestUserNames::add_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The fixed domain is added only when the name has neither @ nor a backslash; an empty name
    // stays empty.
    QTest::newRow("bare gets the user domain") << "anna"
                                               << "anna@cloud.quenvar.example";
    QTest::newRow("at kept") << "anna@other.example"
                             << "anna@other.example";
    QTest::newRow("backslash kept") << "DOM\\anna"
                                    << "DOM\\anna";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestUserNames::add()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AddUserDomain(text), expected);
}

void TestUserNames::md5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("salt");
    QTest::addColumn<QString>("expected");
    // RFC 1321 test vectors: the salt is appended to the text before hashing.
    QTest::newRow("empty") << ""
                           << ""
                           << "d41d8cd98f00b204e9800998ecf8427e";
    // Splitting "abc" into text and salt gives the digest of "abc", which shows the salt is
    // appended to the text.
    QTest::newRow("abc split") << "a"
                               << "bc"
                               << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("message digest") << "message "
                                    << "digest"
                                    << "f96b697d7cb7938d525a2f31aaf161d0";
    // Latin-1 bytes, not UTF-8: "ä" is the single byte 0xE4.
    QTest::newRow("latin-1") << QString::fromUtf8("ä") << ""
                             << "c15bcc5577f9fade4b4a3256190a59b0";
    // The row name says the hashed bytes are cut to 255; the 300 x's plus salt must give this
    // digest.
    QTest::newRow("cut to 255 bytes") << QString(300, QLatin1Char('x')) << "KWPZCloud"
                                      << "cb3ead3ffb3d928128c57a88ddc023c9";
}

void TestUserNames::md5()
{
    QFETCH(QString, text);
    QFETCH(QString, salt);
    QFETCH(QString, expected);
    QCOMPARE(Md5Hex(text, salt), expected);
}

void TestUserNames::newerVersion_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    // Parts compare as numbers, so 10 beats 9 even though "10" sorts before "9" as text.
    QTest::newRow("1.10 is newer than 1.9 as numbers") << "1.10.0.0"
                                                       << "1.9.0.0" << true;
    QTest::newRow("1.9 is not newer than 1.10") << "1.9.0.0"
                                                << "1.10.0.0" << false;
    QTest::newRow("2.0 prompts 1.9") << "2.0.0.0"
                                     << "1.9.0.0" << true;
    QTest::newRow("equal") << "2.4.1.246"
                           << "2.4.1.246" << false;
    QTest::newRow("build number") << "2.4.1.1000"
                                  << "2.4.1.246" << true;
    QTest::newRow("missing parts count as 0") << "2.4"
                                              << "2.4.0.0" << false;
    // "beta" against "246" compares as text, and 'b' sorts after '2', so the required version
    // counts as newer.
    QTest::newRow("text part compared as text") << "2.4.1.beta"
                                                << "2.4.1.246" << true;
    // When the current version cannot be read, no required version is treated as newer.
    QTest::newRow("own version unknown") << "2.4.1.246"
                                         << "?" << false;
}

void TestUserNames::newerVersion()
{
    QFETCH(QString, required);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(IsNewerVersion(required, current), newer);
}

QTEST_APPLESS_MAIN(TestUserNames)
#include "tst_UserNames.moc"
