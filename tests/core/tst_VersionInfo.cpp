#include "core/VersionInfo.h"
#include "platform/TFixedFileInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestVersionInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void programVersion();
    void fixtureVersion();
    void fileWithoutRecord_data();
    void fileWithoutRecord();
    void recordInsideWindowsResource_data();
    void recordInsideWindowsResource();
};

void TestVersionInfo::programVersion()
{
    QCOMPARE(GetFileVersionString(QStringLiteral(PROGRAM_PATH)), QStringLiteral("2.4.1.246"));
    const auto info = ReadFixedFileInfo(QStringLiteral(PROGRAM_PATH));
    QVERIFY(info.has_value());
    QCOMPARE(info->dwProductVersionMS, 0x00020004u);
    QCOMPARE(info->dwProductVersionLS, 0u);
}

void TestVersionInfo::fixtureVersion()
{
    QCOMPARE(GetFileVersionString(QStringLiteral(VERSION_FIXTURE_PATH)), QStringLiteral("1.10.4200.5000"));
}

void TestVersionInfo::fileWithoutRecord_data()
{
    QTest::addColumn<QString>("path");
    // The test program holds the reader itself but no record: the reader must not find its own pattern.
    QTest::newRow("this test program") << QCoreApplication::applicationFilePath();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/file.exe");
    QTest::newRow("source text") << QStringLiteral(__FILE__);
}

void TestVersionInfo::fileWithoutRecord()
{
    QFETCH(QString, path);
    QCOMPARE(GetFileVersionString(path), QStringLiteral("?"));
}

void TestVersionInfo::recordInsideWindowsResource_data()
{
    QTest::addColumn<quint32>("ms");
    QTest::addColumn<quint32>("ls");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ordinary") << quint32(0x00020004) << quint32(0x000100F6) << "2.4.1.246";
    QTest::newRow("every part at its maximum")
        << quint32(0xFFFFFFFF) << quint32(0xFFFFFFFF) << "65535.65535.65535.65535";
}

void TestVersionInfo::recordInsideWindowsResource()
{
    QFETCH(quint32, ms);
    QFETCH(quint32, ls);
    QFETCH(QString, expected);
    // A PE-like file: a header, then a VS_VERSIONINFO block (length, value length, type, key, padding, fixed info).
    QByteArray file("MZ");
    file.append(QByteArray(126, '\0'));
    file.append("PE\0\0", 4);
    file.append(QByteArray(6, '\0'));
    QByteArray block;
    auto put16 = [&block](quint16 v) { block.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&block](quint32 v) {
        for (int i = 0; i < 4; ++i)
            block.append(char((v >> (8 * i)) & 0xFF));
    };
    put16(0);
    put16(52);
    put16(0);
    for (QChar c : QStringLiteral("VS_VERSION_INFO"))
        put16(c.unicode());
    put16(0);
    while ((file.size() + block.size()) % 4 != 0)
        block.append('\0');
    // A stray signature without the structure version first: must be skipped.
    put32(TFixedFileInfo::SignatureValue);
    put32(0x12345678);
    put32(TFixedFileInfo::SignatureValue);
    put32(TFixedFileInfo::StrucVersionValue);
    put32(ms);
    put32(ls);
    for (int i = 0; i < 9; ++i)
        put32(0);
    file.append(block);
    file.append(QByteArray(64, '\0'));

    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("setup.exe")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    QCOMPARE(GetFileVersionString(out.fileName()), expected);
}

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_VersionInfo.moc"
