// The demo's report database: the table the trainers' report reads, values bound as they are, and the seed.
#include "TDemoClassPlan.h"
#include "TDemoFeedbackStore.h"
#include "TDemoReportSeeder.h"
#include "TDemoUserTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs TDemoFeedbackStore, TDemoReportSeeder, TDemoUserTable and TDemoClassPlan against SQLite
// files in temporary folders, then reads the ReportFeedback table back through Qt SQL. Rows opens
// its own named connection for each read, so the checks see what was written to the file, not what
// the store reports about it. The cases cover the report's columns and the member-to-column
// mapping, values that come back exactly as given, seeding that fills only an empty database, and
// a store whose folder cannot be made. Each case makes a fresh QTemporaryDir; only the user table
// and class plan are shared between cases.
QList<QVariantMap> Rows(const QString &path, const QString &where = QString())
{
    QList<QVariantMap> rows;
    {
        // The handle lives only inside this block, because removeDatabase below needs every handle
        // on the "read" connection to be gone first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(path);
        // If the file cannot be opened, an empty list comes back and the caller's size checks
        // fail.
        if (db.open()) {
            // where is pasted in before ORDER BY, so it must be empty or start with WHERE.
            QSqlQuery query(QStringLiteral("SELECT * FROM [ReportFeedback] ") + where + QStringLiteral(" ORDER BY Id"),
                            db);
            while (query.next()) {
                QVariantMap row;
                // Each row maps column name to value, so the tests look columns up by name.
                for (int i = 0; i < query.record().count(); ++i)
                    row.insert(query.record().fieldName(i), query.value(i));
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return rows;
}

} // namespace

class TestDemoReportStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void columnsOfTheReport();
    void valuesStoredAsSent();
    void seedFillsAnEmptyDatabaseOnce();
    void unwritablePath();

private:
    TDemoUserTable fUsers;
    TDemoClassPlan fPlan{QStringLiteral("127.0.0.1"), 3389};
};

void TestDemoReportStore::columnsOfTheReport()
{
    QTemporaryDir dir;
    const TDemoFeedbackStore store(dir.filePath(QStringLiteral("new/folder/report.sqlite")));
    QString error;
    QCOMPARE(store.Count(&error), 0); // made on first use, folder included
    QSqlRecord record;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
        // Opens the file at the path the store reports, so the check does not depend on how the
        // store built that path.
        db.setDatabaseName(store.Path());
        QVERIFY(db.open());
        // QSqlRecord is a plain value, so it survives the removal of the connection below.
        record = db.record(QStringLiteral("ReportFeedback"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("columns"));
    // These 30 columns are the ones the trainers' report reads. Only their presence is checked, so
    // the table may hold more, such as ReceivedDateTime.
    QStringList expected{"ClassTrainer", "ClassCode",          "ClassType",
                         "ClassName",    "ClassStartDateTime", "ClassEndDateTime"};
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("CourseContent_%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("Trainer_%1").arg(i) << QStringLiteral("Organization_%1").arg(i);
    for (int i = 1; i <= 3; ++i)
        expected << QStringLiteral("CourseDocumentation_%1").arg(i);
    expected << "Overallrating_1"
             << "FurtherComments_TextLiked"
             << "FurtherComments_TextImprove"
             << "FurtherComments_TextAddDelete"
             << "FurtherComments_TextSuggestions";
    for (const QString &column : expected)
        QVERIFY2(record.contains(column), qPrintable(column));
    // ColumnOf maps member names to these columns: Field45 lands on Organization_5, Field67 on the
    // second comment column, and EnrollmentId has no column through this mapping.
    QCOMPARE(TDemoFeedbackStore::ColumnOf(QStringLiteral("Field45")), QStringLiteral("Organization_5"));
    QCOMPARE(TDemoFeedbackStore::ColumnOf(QStringLiteral("Field67")), QStringLiteral("FurtherComments_TextImprove"));
    QCOMPARE(TDemoFeedbackStore::ColumnOf(QStringLiteral("EnrollmentId")), QString());
}

void TestDemoReportStore::valuesStoredAsSent()
{
    QTemporaryDir dir;
    const TDemoFeedbackStore store(dir.filePath(QStringLiteral("report.sqlite")));
    const TDemoUser &anna = fUsers.Users().constFirst();
    // Index 2 requires the first user to have at least three classes at that time.
    const TDemoClass theClass = fPlan.ClassesFor(anna, QDateTime(QDate(2026, 3, 5), QTime(10, 0))).at(2);
    // A quote, a statement separator, a comment marker and brackets would break a statement built
    // by pasting text in. Reading the value back unchanged shows it was bound.
    const QString hostile = QStringLiteral("x'); DROP TABLE ReportFeedback; -- \"quoted\" [br]");
    QString error;
    // Members the client left out are stored as not rated and empty.
    QVERIFY2(store.Append(anna, theClass,
                          {{"EnrollmentId", theClass.EnrollmentId}, {"Field11", "5"}, {"Field66", hostile}}, &error,
                          QDateTime(QDate(2026, 3, 7), QTime(18, 30, 5))),
             qPrintable(error));
    QVERIFY2(store.Append(anna, theClass, {{"EnrollmentId", theClass.EnrollmentId}, {"Field51", "3"}}, &error),
             qPrintable(error));
    // Exactly two rows exist because the temporary folder is new.
    const QList<QVariantMap> rows = Rows(store.Path());
    QCOMPARE(rows.size(), 2);
    const QVariantMap &row = rows.first();
    QCOMPARE(row.value("FurtherComments_TextLiked").toString(), hostile);
    QCOMPARE(row.value("CourseContent_1").toString(), QStringLiteral("5"));
    // Field12 was not sent, so its rating column holds 0.
    QCOMPARE(row.value("CourseContent_2").toString(), QStringLiteral("0"));
    QCOMPARE(row.value("FurtherComments_TextImprove").toString(), QString());
    // A missing comment is stored as an empty string, not NULL.
    QVERIFY(!row.value("FurtherComments_TextImprove").isNull());
    // Times are stored as text in yyyy-MM-dd HH:mm:ss form.
    QCOMPARE(row.value("ReceivedDateTime").toString(), QStringLiteral("2026-03-07 18:30:05"));
    QCOMPARE(row.value("ClassStartDateTime").toString(), QStringLiteral("2026-03-03 09:00:00"));
    QCOMPARE(row.value("ClassEndDateTime").toString(), QStringLiteral("2026-03-05 20:00:00"));
    QCOMPARE(row.value("ClassCode").toString(), theClass.Code);
    // Field51 feeds Overallrating_1.
    QCOMPARE(rows.at(1).value("Overallrating_1").toString(), QStringLiteral("3"));
    // The dates compare as text in their one form.
    QCOMPARE(Rows(store.Path(), QStringLiteral("WHERE ClassStartDateTime > '2026-03-02' AND "
                                               "ClassEndDateTime < '2026-03-06'"))
                 .size(),
             2);
}

void TestDemoReportStore::seedFillsAnEmptyDatabaseOnce()
{
    QTemporaryDir dir;
    const TDemoFeedbackStore store(dir.filePath(QStringLiteral("report.sqlite")));
    const TDemoReportSeeder seeder(fUsers, fPlan);
    const QDateTime now(QDate(2026, 12, 12), QTime(21, 0));
    QString error;
    // With the fourth argument false, Seed writes all 36 rows into an empty store and returns how
    // many it wrote. Into a store that already has rows it writes none and returns 0.
    QCOMPARE(seeder.Seed(store, 36, now, false, &error), 36);
    QCOMPARE(seeder.Seed(store, 36, now, false, &error), 0);
    QCOMPARE(store.Count(&error), 36);
    const QList<QVariantMap> rows = Rows(store.Path());
    QSet<QString> trainers;
    QSet<QString> codes;
    for (const QVariantMap &row : rows) {
        trainers << row.value("ClassTrainer").toString();
        codes << row.value("ClassCode").toString();
        // Every seeded class parses in the stored form and has ended by the given time.
        const QDateTime end = QDateTime::fromString(row.value("ClassEndDateTime").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(end.isValid() && end <= now);
        const int rating = row.value("Trainer_1").toInt();
        // Seeded ratings stay within 0 to 5.
        QVERIFY(rating >= 0 && rating <= 5);
    }
    // The demo's trainer finds evaluations of the class he trains.
    QVERIFY(trainers.contains(QStringLiteral("Tom Trainer")));
    // The 36 rows are spread over at least three distinct classes.
    QVERIFY(codes.size() >= 3);
    // With the fourth argument true, Seed writes the rows even though the store already has rows.
    QCOMPARE(seeder.Seed(store, 4, now, true, &error), 4);
}

void TestDemoReportStore::unwritablePath()
{
    QTemporaryDir dir;
    // An empty file takes the name that the store's folder would need.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder that cannot be made: its parent is a file.
    const TDemoFeedbackStore store(dir.filePath(QStringLiteral("file/report.sqlite")));
    QString error;
    // Append returns false and fills error instead of writing.
    QVERIFY(!store.Append(fUsers.Users().constFirst(), TDemoClass(), {{"EnrollmentId", "1"}}, &error));
    // The error names the report database, so a caller can tell a storage failure from other
    // refusals.
    QVERIFY2(error.contains(QLatin1String("report database")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestDemoReportStore)
#include "tst_DemoReportStore.moc"
