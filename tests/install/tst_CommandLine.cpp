// The program's own answers to its first command-line argument: which arguments ask for the version or the
// usage, and which are left to the window (the "-U" credentials form among them).
#include "app/TCommandLine.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void request_data();
    void request();
    void texts();
};

// Only the exact words "--version" and "--help", as the first argument after the program, are
// answered by the program; case changes, "=1", "-h" and anything after "-U" are all left to the
// window.
void TestCommandLine::request_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TCommandLine::TRequest>("expected");
    const QString program = QStringLiteral("/usr/bin/QuenvarUniversityCloudApp");
    using R = TCommandLine::TRequest;
    QTest::newRow("no argument") << QStringList{program} << R::RunProgram;
    QTest::newRow("version") << QStringList{program, "--version"} << R::PrintVersion;
    QTest::newRow("help") << QStringList{program, "--help"} << R::PrintHelp;
    // Arguments after the first are not looked at.
    QTest::newRow("version, more arguments after it") << QStringList{program, "--version", "-Uxyz"} << R::PrintVersion;
    // Only the first argument counts; behind the credentials it is the window's to ignore.
    QTest::newRow("version as second argument") << QStringList{program, "-U4B4C", "--version"} << R::RunProgram;
    QTest::newRow("credentials") << QStringList{program, "-U61624B4C6364"} << R::RunProgram;
    QTest::newRow("credentials, lower case") << QStringList{program, "-u4B4C"} << R::RunProgram;
    // The whole argument starts with "-U", so "--help" here is part of the credentials.
    QTest::newRow("credentials that spell --help") << QStringList{program, "-U--help"} << R::RunProgram;
    QTest::newRow("other word") << QStringList{program, "hello"} << R::RunProgram;
    QTest::newRow("upper-case version") << QStringList{program, "--VERSION"} << R::RunProgram;
    QTest::newRow("version with a value") << QStringList{program, "--version=1"} << R::RunProgram;
    QTest::newRow("short help") << QStringList{program, "-h"} << R::RunProgram;
    QTest::newRow("empty first argument") << QStringList{program, ""} << R::RunProgram;
}

void TestCommandLine::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(TCommandLine::TRequest, expected);
    // Request gets the full list, with the program path at index 0.
    QCOMPARE(TCommandLine::Request(arguments), expected);
}

void TestCommandLine::texts()
{
    // The version text is the app name, then the version string as given.
    QCOMPARE(TCommandLine::VersionText(QStringLiteral("2.4.1.246")),
             QStringLiteral("Quenvar University Cloud App 2.4.1.246"));
    // The usage line names the program passed in, not a fixed name.
    const QString help = TCommandLine::HelpText(QStringLiteral("quenvar-x"));
    QVERIFY2(help.startsWith(QStringLiteral("Usage: quenvar-x ")), qPrintable(help));
    for (const char *option : {"-U<credentials>", "--version", "--help"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // Ends with a line break, so printed help leaves the shell prompt on a line of its own.
    QVERIFY(help.endsWith(QLatin1Char('\n')));
}

// No widgets are made, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
