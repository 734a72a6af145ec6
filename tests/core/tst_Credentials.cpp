/*
 * Tests the credential encoding. EncodeText turns text into hex pairs, EncodeCredentials joins
 * user and password with a fixed separator, and DecodeCredential returns part 1 or part 2 of a
 * stored value. The round trips cover characters beyond one byte, surrogate pairs and long input.
 * The rule tests fix how decoding treats a missing separator, bad pairs, an odd trailing digit,
 * lower case, a separator at an odd offset, and values written one byte per character.
 */
#include "core/Credentials.h"

#include <QTest>

class TestCredentials : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void emptyCredentialsAreTheSeparatorAlone();
    void asciiIsOnePairPerCharacterInUpperCaseHex();
    void decodeRules_data();
    void decodeRules();
};

void TestCredentials::roundTrip_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "student1"
                           << "Secret!42";
    QTest::newRow("with domain") << "anna@cloud.quenvar.example"
                                 << "p@ss w0rd";
    QTest::newRow("empty password") << "bob"
                                    << "";
    QTest::newRow("empty user") << ""
                                << "pw";
    QTest::newRow("latin-1 letters") << QString::fromUtf8("Jürgen") << QString::fromUtf8("Größe§");
    QTest::newRow("above code 255") << QString::fromUtf8("Łukasz") << QString::fromUtf8("€uro日本");
    QTest::newRow("surrogate pair") << "emoji" << QString::fromUtf8("pass\U0001F600");
    // The encoding of "n" followed by this character holds "4B4C" across two pairs.
    QTest::newRow("separator inside a pair boundary") << QString(QStringLiteral("n") + QChar(0xE400)) << "pw";
    // Lengths past 256 characters, with a password made only of a non-ASCII character.
    QTest::newRow("longer than 256 characters") << QString(300, QLatin1Char('u')) << QString(400, QChar(0x00E9));
}

void TestCredentials::roundTrip()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const QString stored = EncodeCredentials(user, password);
    // Part 1 is the user and part 2 the password.
    QCOMPARE(DecodeCredential(stored, 1), user);
    QCOMPARE(DecodeCredential(stored, 2), password);
}

void TestCredentials::emptyCredentialsAreTheSeparatorAlone()
{
    // With both parts empty only the separator is stored, and each part decodes back to empty.
    QCOMPARE(EncodeCredentials(QString(), QString()), QStringLiteral("4B4C"));
    QCOMPARE(DecodeCredential(QStringLiteral("4B4C"), 1), QString());
    QCOMPARE(DecodeCredential(QStringLiteral("4B4C"), 2), QString());
    QCOMPARE(EncodeText(QString()), QString());
}

void TestCredentials::asciiIsOnePairPerCharacterInUpperCaseHex()
{
    // Older stored values were written a byte per character; ASCII must stay byte-identical to them.
    const QString text = QStringLiteral("Az09 ~!");
    const QString encoded = EncodeText(text);
    QCOMPARE(encoded.size(), text.size() * 2);
    // The hex digits are upper case only.
    QCOMPARE(encoded, encoded.toUpper());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The same key applies to every character, so equal characters give equal pairs and different ones differ.
        QCOMPARE(encoded.mid(2 * i, 2), EncodeText(text.mid(i, 1)));
    }
    QVERIFY(EncodeText(QStringLiteral("a")) != EncodeText(QStringLiteral("b")));
}

void TestCredentials::decodeRules_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("expected");

    const QString user = EncodeText(QStringLiteral("carla"));
    const QString pw = EncodeText(QStringLiteral("pw1"));
    QTest::newRow("part 1") << user + "4B4C" + pw << 1 << "carla";
    QTest::newRow("part 2") << user + "4B4C" + pw << 2 << "pw1";
    // Part numbers other than 1 and 2 give an empty string.
    QTest::newRow("other part number") << user + "4B4C" + pw << 3 << "";
    QTest::newRow("part 0") << user + "4B4C" + pw << 0 << "";
    // Without a separator the whole value is the user, and the password is empty.
    QTest::newRow("no separator: all is user") << user << 1 << "carla";
    QTest::newRow("no separator: no password") << user << 2 << "";
    QTest::newRow("lower-case hex reads") << user.toLower() + "4B4C" + pw.toLower() << 2 << "pw1";
    // Decoding stops at the first pair that is not hex; everything after it is dropped, even valid
    // pairs.
    QTest::newRow("a bad pair ends the text") << user + "ZZ" + user + "4B4C" << 1 << "carla";
    // A lone trailing digit is not a pair and is skipped.
    QTest::newRow("odd trailing digit is ignored") << user + "4" << 1 << "carla";
    // "x4B4C..." with the separator starting at an odd offset is not a separator.
    const QString odd = QStringLiteral("34B4CADA");
    QTest::newRow("separator at odd offset is data") << odd + "4B4C" + pw << 2 << "pw1";
    // The separator is matched only on pair boundaries, so the user here decodes to the same text
    // as the round-trip row with the separator across a pair boundary.
    QTest::newRow("separator at odd offset: user intact")
        << odd + "4B4C" + pw << 1 << QString(QStringLiteral("n") + QChar(0xE400));
    // A value written one byte per character (é = 0xE9) is not valid UTF-8 and reads byte by byte as before.
    QTest::newRow("older single-byte value")
        << QString::fromLatin1(QByteArray::number(0xE9 ^ 0x5A, 16).toUpper()) + "4B4C" << 1 << QString(QChar(0xE9));
}

void TestCredentials::decodeRules()
{
    QFETCH(QString, stored);
    QFETCH(int, part);
    QFETCH(QString, expected);
    QCOMPARE(DecodeCredential(stored, part), expected);
}

QTEST_APPLESS_MAIN(TestCredentials)
#include "tst_Credentials.moc"
