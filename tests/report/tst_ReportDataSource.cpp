// The report's data source against real SQLite files: connection, the four lists, the search with its bound
// filters and date range, read errors. Runs in English and in German locales (REPORT_TEST_GERMAN).
#include "TReportFixture.h"
#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"
#include "report/TReportColumns.h"
#include "report/TReportDataSource.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Settings key under which the tests write and later delete the connection overrides.
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

// Without an hour and minute the time is 09:00, so only the boundary rows give exact times.
QDateTime At(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The marker goes into the liked-comment column, so each search result can be named by the row it
// came from.
TFixtureRow Row(const QString &marker, const QString &trainer, const QString &code, const QString &type,
                const QString &name, const QDateTime &start, const QDateTime &end)
{
    TFixtureRow row{trainer, code, type, name, start, end, {}};
    row.Values.insert(QStringLiteral("FurtherComments_TextLiked"), marker);
    return row;
}

// Rows around the week of 5 to 12 March 2024; the marker names each row.
QList<TFixtureRow> WeekRows()
{
    // Ids follow this order, so r1 has Id 1 and r3 has Id 3; r7 repeats r1's trainer and code in
    // lower case to test case-insensitive matching.
    return {
        Row("r1", "Tom Trainer", "abc", "ILT", "Kelbrix Basics", At(2024, 3, 5, 0, 0), At(2024, 3, 6, 17)),
        Row("r2", "Tina Teach", "XYZ", "VC", "Tovan Deep Dive", At(2024, 3, 7), At(2024, 3, 8, 17)),
        Row("r3", "Tom Trainer", "ABC", "VC", "Kelbrix Basics", At(2024, 3, 11), At(2024, 3, 12, 23, 59)),
        Row("r4", "Tom Trainer", "DEF", "ILT", "Morlet Admin", At(2024, 3, 4, 23, 59), At(2024, 3, 6)),
        Row("r5", "Tina Teach", "", "ILT", "Zentil Labs", At(2024, 3, 12), At(2024, 3, 13, 0, 0)),
        Row("r6", "Tina Teach", "O'Neil", "Self-paced", "Drovix Lab", At(2024, 2, 1), At(2024, 2, 2)),
        Row("r7", "tom trainer", "abc", "ILT", "Kelbrix Basics", At(2024, 3, 6), At(2024, 3, 7)),
    };
}

// Rows reach the callback one by one, so markers read before a failure stay in the list even when
// Search returns false.
QStringList Markers(TReportDataSource &source, const TReportFilter &filter, const QDate &start, const QDate &end,
                    bool *ok)
{
    const int liked = TReportColumns::SearchColumnIndex("FurtherComments_TextLiked");
    QStringList markers;
    *ok = source.Search(filter, start, end, [&](const TReportRow &row) { markers << row.Text(liked); });
    return markers;
}

} // namespace

// Each test opens its own TReportDataSource, so connections are never shared between test
// functions.
class TestReportDataSource : public QObject
{
    Q_OBJECT

private:
    // The temporary directory lives for the whole run and holds every database file the tests
    // create.
    QTemporaryDir fDir;
    QString fPath;
    bool fIsoT = false;

    // Starts from the default parts and replaces only the driver and the database, so hosts, user
    // and password keep their defaults.
    TReportConnectionParts SqliteParts(const QString &path) const
    {
        TReportConnectionParts parts = TReportConnectionParts::Defaults();
        parts.Driver = QStringLiteral("QSQLITE");
        parts.Database = path;
        return parts;
    }

private Q_SLOTS:
    // The shared file with the week rows is built once here and then read by lists and by the
    // plain-date cases of search.
    void initTestCase()
    {
        QVERIFY(fDir.isValid());
        fPath = fDir.filePath(QStringLiteral("report.sqlite"));
        QString error;
        QVERIFY2(TReportFixture::Create(fPath, WeekRows(), &error), qPrintable(error));
    }

    void allEntryFollowsTheSystemLanguage()
    {
        // The German run is chosen from outside through REPORT_TEST_GERMAN=1, and the expected
        // text of the "all" entry depends on it.
        const bool german = qEnvironmentVariableIntValue("REPORT_TEST_GERMAN") == 1;
        QCOMPARE(TReportDataSource::AllEntryText(), german ? QStringLiteral("_Alle") : QStringLiteral("_All"));
        QVERIFY(TReportDataSource::IsAdministrator(QLatin1String(QuenvarConstants::ReportAdministratorName)));
        // The administrator name is compared with case: its lower-case form must not count as the
        // administrator.
        QVERIFY(!TReportDataSource::IsAdministrator(
            QString::fromLatin1(QuenvarConstants::ReportAdministratorName).toLower()));
    }

    void missingFileIsAnErrorAndStaysMissing()
    {
        TReportDataSource source;
        const QString missing = fDir.filePath(QStringLiteral("missing.sqlite"));
        // Connect must fail without creating the file; the exists check below shows that opening
        // did not leave an empty database behind.
        QVERIFY(!source.Connect(SqliteParts(missing)));
        QVERIFY(!source.IsOpen());
        QVERIFY(source.LastError().contains(missing));
        QVERIFY(!QFile::exists(missing));
        // A search on the closed connection fails with the reason of the connection.
        bool ok = true;
        // An empty filter and any dates will do, because the search has to fail before it reads
        // anything.
        Markers(source, {}, QDate(2024, 3, 5), QDate(2024, 3, 12), &ok);
        QVERIFY(!ok);
        QVERIFY(source.LastError().contains(missing));
    }

    void settingsOverrideEachPart()
    {
        SettingsStore settings;
        TReportConnectionParts parts = TReportConnectionParts::FromSettings(settings);
        // Before the overrides are written, every part comes from the built-in defaults.
        QCOMPARE(parts.Driver, QStringLiteral("QODBC"));
        QCOMPARE(parts.Hosts, (QStringList{QuenvarConstants::ReportHostShort, QuenvarConstants::ReportHostQualified}));
        QCOMPARE(parts.Database, QStringLiteral("QUENU_WEB"));
        QCOMPARE(parts.User, QStringLiteral("QuenuReporter"));
        QCOMPARE(parts.Password.size(), 15);
        settings.WriteString(Key, QStringLiteral("ReportDatabaseDriver"), QStringLiteral("QSQLITE"));
        // Hosts are split at commas and trimmed, and the empty piece is dropped: " db1:1500, ,db2
        // " becomes db1:1500 and db2.
        settings.WriteString(Key, QStringLiteral("ReportDatabaseHosts"), QStringLiteral(" db1:1500, ,db2 "));
        settings.WriteString(Key, QStringLiteral("ReportDatabaseName"), QStringLiteral("/tmp/x.sqlite"));
        settings.WriteString(Key, QStringLiteral("ReportDatabaseUser"), QStringLiteral("reader"));
        settings.WriteString(Key, QStringLiteral("ReportDatabasePassword"), QStringLiteral(" se;cret "));
        parts = TReportConnectionParts::FromSettings(settings);
        QCOMPARE(parts.Driver, QStringLiteral("QSQLITE"));
        QCOMPARE(parts.Hosts, (QStringList{"db1:1500", "db2"}));
        QCOMPARE(parts.Database, QStringLiteral("/tmp/x.sqlite"));
        QCOMPARE(parts.User, QStringLiteral("reader"));
        // The password is kept exactly as written, with its spaces and semicolon.
        QCOMPARE(parts.Password, QStringLiteral(" se;cret "));
        // The overrides are deleted so that later tests and later runs see the defaults again.
        for (const char *name : {"ReportDatabaseDriver", "ReportDatabaseHosts", "ReportDatabaseName",
                                 "ReportDatabaseUser", "ReportDatabasePassword"})
            settings.DeleteValue(Key, QLatin1String(name));
    }

    // The list is passed as an int because it is a data column; an empty trainer, code or type
    // means no filter on that field.
    void lists_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("trainer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");
        const int trainers = int(TReportDataSource::TList::Trainer);
        const int codes = int(TReportDataSource::TList::ClassCode);
        const int types = int(TReportDataSource::TList::ClassType);
        const int names = int(TReportDataSource::TList::ClassName);
        // DISTINCT compares with case in SQLite: both spellings of a trainer come back.
        QTest::newRow("trainers") << trainers << ""
                                  << ""
                                  << "" << QStringList{"Tom Trainer", "Tina Teach", "tom trainer"};
        // abc and ABC once, as first read; the empty code is left out.
        QTest::newRow("codes of all") << codes << ""
                                      << ""
                                      << "" << QStringList{"abc", "XYZ", "DEF", "O'Neil"};
        // TOM TRAINER matches both Tom Trainer and tom trainer, which gives abc (r1), ABC (r3,
        // merged with abc), DEF (r4) and abc (r7), so the result is abc and DEF.
        QTest::newRow("codes of a trainer, any case") << codes << "TOM TRAINER"
                                                      << ""
                                                      << "" << QStringList{"abc", "DEF"};
        QTest::newRow("codes of nobody") << codes << "Nobody"
                                         << ""
                                         << "" << QStringList{};
        // Tom Trainer with ABC matches r1 (ILT), r3 (VC) and r7 (ILT), so the result is ILT and VC
        // in the order first read.
        QTest::newRow("types of trainer and code") << types << "Tom Trainer"
                                                   << "ABC"
                                                   << "" << QStringList{"ILT", "VC"};
        // Trainer, code and type all match without case, and only r3 (Tom Trainer, ABC, VC) is
        // left.
        QTest::newRow("names of trainer, code, type") << names << "Tom Trainer"
                                                      << "abc"
                                                      << "vc" << QStringList{"Kelbrix Basics"};
        // The quote in O'Neil has to reach SQLite as part of a bound value and not break the
        // statement.
        QTest::newRow("names of a quoted code") << names << ""
                                                << "O'Neil"
                                                << "" << QStringList{"Drovix Lab"};
        // The text is treated as a trainer's name, no trainer has that name, so the list is empty.
        QTest::newRow("a value is never statement text") << codes << "x' OR '1'='1"
                                                         << ""
                                                         << "" << QStringList{};
    }
    // Filter fields are set only when the row gives a value, so the others keep their defaults and
    // do not filter.
    void lists()
    {
        QFETCH(int, list);
        QFETCH(QString, trainer);
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        TReportDataSource source;
        QVERIFY2(source.Connect(SqliteParts(fPath)), qPrintable(source.LastError()));
        TReportFilter filter;
        // Fields of the filter are only assigned for non-empty values, which keeps empty meaning
        // "no filter".
        if (!trainer.isEmpty())
            filter.Trainer = trainer;
        if (!code.isEmpty())
            filter.ClassCode = code;
        if (!type.isEmpty())
            filter.ClassType = type;
        QStringList values;
        QVERIFY2(source.ListValues(TReportDataSource::TList(list), filter, &values), qPrintable(source.LastError()));
        QCOMPARE(values, expected);
    }

    // For 5 to 12 March the expected rows show the rule: a class must start on or after midnight
    // of the start day and end before midnight of the day after the end day.
    void search_data()
    {
        QTest::addColumn<QString>("trainer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("isoT");
        QTest::addColumn<QStringList>("expected");
        const QDate from(2024, 3, 5), to(2024, 3, 12);
        // r1 starts at midnight of the start day; r3 ends a minute before the day after the end day; r4 starts
        // before the start day; r5 ends at the midnight after the end day; r6 lies in February.
        for (const bool isoT : {false, true}) {
            // The suffix keeps the row names of the two date forms unique.
            const QByteArray form = isoT ? " (dates with T)" : "";
            QTest::newRow(QByteArray("range, everyone" + form).constData())
                << ""
                << ""
                << "" << from << to << isoT << QStringList{"r1", "r2", "r3", "r7"};
            // Only r2 lies fully within 7 to 8 March; r7 starts on the 6th and r1 ends on the 6th.
            QTest::newRow(QByteArray("range, one day" + form).constData())
                << ""
                << ""
                << "" << QDate(2024, 3, 7) << QDate(2024, 3, 8) << isoT << QStringList{"r2"};
        }
        // r4 matches the trainer but starts on 4 March, so only r1, r3 and r7 remain.
        QTest::newRow("trainer in other case") << "TOM TRAINER"
                                               << ""
                                               << "" << from << to << false << QStringList{"r1", "r3", "r7"};
        QTest::newRow("code in other case") << ""
                                            << "Abc"
                                            << "" << from << to << false << QStringList{"r1", "r3", "r7"};
        QTest::newRow("trainer and code") << "Tina Teach"
                                          << "xyz"
                                          << "" << from << to << false << QStringList{"r2"};
        // r6 lies in February, outside the range, and is still returned because a class name is
        // given.
        QTest::newRow("a chosen class ignores the dates") << ""
                                                          << ""
                                                          << "drovix lab" << from << to << false << QStringList{"r6"};
        // Comment syntax inside the trainer value changes nothing, because the value is only
        // compared as text.
        QTest::newRow("a value is never statement text") << "' OR 1=1 --"
                                                         << ""
                                                         << "" << from << to << false << QStringList{};
    }
    // Cases with T dates build their own file each time; Create replaces any file that is already
    // at that path.
    void search()
    {
        QFETCH(QString, trainer);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, isoT);
        QFETCH(QStringList, expected);
        QString path = fPath;
        if (isoT) {
            path = fDir.filePath(QStringLiteral("report-t.sqlite"));
            QString error;
            QVERIFY2(TReportFixture::Create(path, WeekRows(), &error, true), qPrintable(error));
        }
        TReportDataSource source;
        QVERIFY2(source.Connect(SqliteParts(path)), qPrintable(source.LastError()));
        TReportFilter filter;
        if (!trainer.isEmpty())
            filter.Trainer = trainer;
        if (!code.isEmpty())
            filter.ClassCode = code;
        if (!name.isEmpty())
            filter.ClassName = name;
        bool ok = false;
        const QStringList markers = Markers(source, filter, start, end, &ok);
        QVERIFY2(ok, qPrintable(source.LastError()));
        QCOMPARE(markers, expected);
    }

    void readErrorIsReported()
    {
        // A view whose third row fails while it is read (SQLite's integer overflow of abs()).
        const QString path = fDir.filePath(QStringLiteral("broken.sqlite"));
        QString error;
        QVERIFY2(TReportFixture::Create(path, WeekRows(), &error), qPrintable(error));
        // The same columns as the fixture table, with Id first, so that the view has the shape the
        // data source reads.
        QStringList columns{"Id",        "ClassTrainer",       "ClassCode",       "ClassType",
                            "ClassName", "ClassStartDateTime", "ClassEndDateTime"};
        for (const char *column : TReportColumns::SearchColumns())
            columns << QLatin1String(column);
        // The anchored pattern replaces only the exact column name. For Id 3 the expression is
        // exactly the smallest 64-bit integer, and abs() of it overflows; for the other rows the
        // condition holds and the value passes through unchanged.
        columns.replaceInStrings(QRegularExpression(QStringLiteral("^ClassCode$")),
                                 QStringLiteral("CASE WHEN abs(Id - 3 - 9223372036854775807 - 1) >= 0 THEN ClassCode "
                                                "END AS ClassCode"));
        // CourseContent_1 gets the same failing wrapper, so the search fails on row 3 as well as
        // the list of codes.
        columns.replaceInStrings(QRegularExpression(QStringLiteral("^CourseContent_1$")),
                                 QStringLiteral("CASE WHEN abs(Id - 3 - 9223372036854775807 - 1) >= 0 THEN "
                                                "CourseContent_1 END AS CourseContent_1"));
        // The table is renamed and a view takes its name, so the data source reads through the
        // failing view without knowing it.
        QVERIFY2(TReportFixture::Execute(path,
                                         {QStringLiteral("ALTER TABLE ReportFeedback RENAME TO Stored"),
                                          QLatin1String("CREATE VIEW ReportFeedback AS SELECT ") +
                                              columns.join(QLatin1String(", ")) + QLatin1String(" FROM Stored")},
                                         &error),
                 qPrintable(error));
        TReportDataSource source;
        QVERIFY2(source.Connect(SqliteParts(path)), qPrintable(source.LastError()));
        bool ok = true;
        // The range covers the whole year, so rows 1 and 2 come before the broken row 3.
        const QStringList markers = Markers(source, {}, QDate(2024, 1, 1), QDate(2024, 12, 31), &ok);
        QVERIFY(!ok);
        QVERIFY2(source.LastError().contains(QLatin1String("overflow")), qPrintable(source.LastError()));
        QCOMPARE(markers.size(), 2); // the rows before the broken one arrived; the caller knows it is incomplete
        QStringList codes;
        // The list read also stops at row 3: it keeps abc and XYZ from r1 and r2 but still returns
        // false with the overflow message.
        QVERIFY(!source.ListValues(TReportDataSource::TList::ClassCode, {}, &codes));
        QCOMPARE(codes, (QStringList{"abc", "XYZ"}));
        QVERIFY(source.LastError().contains(QLatin1String("overflow")));
    }
};

// The tests need no GUI, so a core application runs them.
QTEST_GUILESS_MAIN(TestReportDataSource)
#include "tst_ReportDataSource.moc"
