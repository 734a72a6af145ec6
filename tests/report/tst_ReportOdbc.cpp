// The report's ODBC path: a real SQLite file through QODBC and Debian's SQLite ODBC driver, and FreeTDS towards
// hosts that do not answer (a closed port, a silent port): each attempt ends within the login time-out and no
// error text carries the password.
#include "TReportFixture.h"
#include "TSilentServer.h"
#include "report/TReportColumns.h"
#include "report/TReportDataSource.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one fixture row for the given trainer and class code, starting at start and ending a day
// later. marker goes into the liked-comment column so a search can tell rows apart, and
// CourseContent_1 is set to 4, which the search test reads back as column 0.
TFixtureRow Row(const QString &marker, const QString &trainer, const QString &code, const QDateTime &start)
{
    TFixtureRow row{trainer, code, QStringLiteral("ILT"), QStringLiteral("Class ") + code, start, start.addDays(1), {}};
    row.Values.insert(QStringLiteral("FurtherComments_TextLiked"), marker);
    row.Values.insert(QStringLiteral("CourseContent_1"), QStringLiteral("4"));
    return row;
}

// Returns a loopback port that was free a moment ago. The server binds it, hands back its number
// and releases it when it is destroyed on return, so a later connect there is expected to be
// refused at once rather than left waiting.
quint16 ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort(); // closed again when the server goes
}

// Default connection parts with the given hosts and a password holding both ';' and '}', the two
// characters that must be escaped inside an ODBC braced value. Tests use it to check the escaping
// and that the password never reaches an error message.
TReportConnectionParts FreeTdsParts(const QStringList &hosts)
{
    TReportConnectionParts parts = TReportConnectionParts::Defaults();
    parts.Hosts = hosts;
    parts.Password = QStringLiteral("Pw;With}Brace7");
    return parts;
}

} // namespace

class TestReportOdbc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test here goes through QODBC, so a missing driver fails the whole run at once instead
    // of each test on its own.
    void initTestCase()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            QFAIL("Qt's ODBC driver is missing (package libqt6sql6-odbc)");
    }

    // Each row gives the ODBC driver name, the host string and fragments the built string must
    // contain. A host without ':' gets port 1433, "host:port" is split into SERVER and PORT, and a
    // non-FreeTDS driver with an empty host leaves out the FreeTDS-only settings.
    void connectionString_data()
    {
        QTest::addColumn<QString>("odbcDriver");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("FreeTDS, default port")
            << "FreeTDS"
            << "qusql01"
            << QStringList{"DRIVER=FreeTDS;SERVER=qusql01;PORT=1433;TDS_Version=7.4;ClientCharset=UTF-8;"
                           "DATABASE=QUENU_WEB;UID=QuenuReporter;PWD={Pw;With}}Brace7}"};
        QTest::newRow("FreeTDS, own port") << "FreeTDS"
                                           << "db.example:2433" << QStringList{"SERVER=db.example;PORT=2433;"};
        QTest::newRow("other driver") << "SQLite3"
                                      << "" << QStringList{"DRIVER=SQLite3;DATABASE=QUENU_WEB;UID"};
    }
    void connectionString()
    {
        QFETCH(QString, odbcDriver);
        QFETCH(QString, host);
        QFETCH(QStringList, contains);
        TReportConnectionParts parts = FreeTdsParts({host});
        parts.OdbcDriver = odbcDriver;
        // The host is passed apart from parts.Hosts, so the string is built for one chosen host of
        // the list.
        const QString text = TReportConnection::OdbcConnectionString(parts, host);
        for (const QString &part : contains)
            QVERIFY2(text.contains(part), qPrintable(part));
        // The password's ";" and "}" stay inside its braces.
        QVERIFY(text.endsWith(QLatin1String(";PWD={Pw;With}}Brace7}")));
        // TDS_Version appears exactly when the driver is FreeTDS; for example, it is absent for
        // the SQLite3 row.
        QCOMPARE(text.contains(QLatin1String("TDS_Version")), odbcDriver == QLatin1String("FreeTDS"));
    }

    // Runs the whole path on a real SQLite file: it writes the fixture, connects through the
    // SQLite ODBC driver, fills the trainer and class code lists and runs a dated search.
    void sqliteThroughOdbc()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.sqlite"));
        const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
        QString error;
        QVERIFY2(TReportFixture::Create(path,
                                        {Row("r1", "Tom Trainer", "abc", midnight),
                                         Row("r2", "Tina Teach", "XYZ", midnight.addDays(2)),
                                         Row("r3", "Tom Trainer", "ABC", midnight.addDays(3)),
                                         Row("r4", "Tom Trainer", "DEF", midnight.addDays(-1))},
                                        &error),
                 qPrintable(error));
        TReportConnectionParts parts = TReportConnectionParts::Defaults();
#ifdef SQLITE_ODBC_DRIVER
        // SQLITE_ODBC_DRIVER, when the build defines it, overrides the registered driver name.
        parts.OdbcDriver = QStringLiteral(SQLITE_ODBC_DRIVER);
#else
        parts.OdbcDriver = QStringLiteral("SQLite3"); // the driver's name in odbcinst.ini
#endif
        // The SQLite driver takes the file path as its database and needs no server, so the
        // default host list is emptied.
        parts.Hosts.clear();
        parts.Database = path;
        TReportDataSource source;
        QVERIFY2(source.Connect(parts), qPrintable(source.LastError()));

        QStringList values;
        QVERIFY2(source.ListValues(TReportDataSource::TList::Trainer, {}, &values), qPrintable(source.LastError()));
        // Three rows share one trainer, yet each trainer is listed once.
        QCOMPARE(values, (QStringList{"Tom Trainer", "Tina Teach"}));
        TReportFilter filter;
        filter.Trainer = QStringLiteral("tom trainer");
        QVERIFY(source.ListValues(TReportDataSource::TList::ClassCode, filter, &values));
        // The trainer filter matches regardless of case, and "abc" and "ABC" collapse into one
        // entry shown as "abc"; the other trainer's "XYZ" is filtered out.
        QCOMPARE(values, (QStringList{"abc", "DEF"}));

        const int liked = TReportColumns::SearchColumnIndex("FurtherComments_TextLiked");
        QStringList markers;
        QStringList ratings;
        // The range 5 to 12 March takes r1 (5 March at 00:00) and r3 (8 March). r2 fails the
        // trainer filter and r4 starts on 4 March. The callback collects each row's marker and its
        // column 0.
        QVERIFY2(source.Search(filter, QDate(2024, 3, 5), QDate(2024, 3, 12),
                               [&](const TReportRow &row) {
                                   markers << row.Text(liked);
                                   ratings << row.Text(0);
                               }),
                 qPrintable(source.LastError()));
        QCOMPARE(markers, (QStringList{"r1", "r3"})); // midnight start counts; r4 began the day before
        QCOMPARE(ratings, (QStringList{"4", "4"}));
    }

    // "closed" uses a port nobody listens on, and "silent" uses TSilentServer's listening port.
    // "both" lists the closed host first, so the attempt must move on to the silent one.
    void freeTdsGivesUpInTime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("closed port") << "closed";
        QTest::newRow("silent port") << "silent";
        QTest::newRow("closed, then silent") << "both";
    }
    void freeTdsGivesUpInTime()
    {
        QFETCH(QString, kind);
        TSilentServer silent;
        QVERIFY(silent.isListening());
        // Both host strings are built every time, but only those the row's kind selects go into
        // the list.
        const QString closedHost = QStringLiteral("127.0.0.1:%1").arg(ClosedPort());
        const QString silentHost = QStringLiteral("127.0.0.1:%1").arg(silent.Port());
        QStringList hosts;
        if (kind != QLatin1String("silent"))
            hosts << closedHost;
        if (kind != QLatin1String("closed"))
            hosts << silentHost;
        const TReportConnectionParts parts = FreeTdsParts(hosts);
        TReportDataSource source;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!source.Connect(parts));
        const qint64 elapsed = timer.elapsed();
        // The bound covers the whole Connect, including the "both" row where the closed host is
        // tried first. The elapsed milliseconds are printed on failure.
        QVERIFY2(elapsed < (TReportConnection::LoginTimeoutSeconds + 3) * 1000, qPrintable(QString::number(elapsed)));
        QVERIFY(!source.IsOpen());
        const QString message = source.LastError();
        // The message names the last host tried. It must show neither the PWD key, nor the
        // password, nor its tail "Brace7".
        QVERIFY2(message.contains(hosts.last()), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("PWD")) && !message.contains(parts.Password) &&
                     !message.contains(QLatin1String("Brace7")),
                 qPrintable(message));
        // After a failed Connect the source is not open, so ListValues has to fail too, again
        // without the password in LastError.
        QStringList values;
        QVERIFY(!source.ListValues(TReportDataSource::TList::Trainer, {}, &values));
        QVERIFY(!source.LastError().contains(parts.Password));
    }
};

QTEST_GUILESS_MAIN(TestReportOdbc)
#include "tst_ReportOdbc.moc"
