/*
 * Builds and edits real SQLite report database files for the tests and points the settings at one
 * of them. AllColumns fixes the column order: the six class columns come first, then every search
 * column. Create and Execute both run through WithDatabase, which opens a short-lived named
 * connection to the file, runs the work and then removes the connection again. Create writes the
 * row values in that same column order, so the values list and the column list must stay aligned.
 */
#include "TReportFixture.h"

#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"
#include "report/TReportColumns.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QStringList AllColumns()
{
    // The order here must match the first six values bound in Create, which are trainer, code,
    // type, name, start and end.
    QStringList columns{
        QLatin1String(TReportColumns::ClassTrainer),       QLatin1String(TReportColumns::ClassCode),
        QLatin1String(TReportColumns::ClassType),          QLatin1String(TReportColumns::ClassName),
        QLatin1String(TReportColumns::ClassStartDateTime), QLatin1String(TReportColumns::ClassEndDateTime)};
    for (const char *column : TReportColumns::SearchColumns())
        columns << QLatin1String(column);
    return columns;
}

// Runs work on an open connection and returns its result, or false with error set when the file
// cannot be opened.
template<typename Work>
bool WithDatabase(const QString &path, QString *error, Work work)
{
    // The connection name is made from the path, so fixtures on different files get separate
    // connections and do not clash.
    const QString name = QStringLiteral("fixture-") + path;
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) {
            *error = database.lastError().text();
        } else {
            ok = work(database);
            database.close();
        }
    }
    // The QSqlDatabase handle went out of scope in the block above, so Qt can remove the
    // connection without warning that it is still in use.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

bool TReportFixture::Create(const QString &path, const QList<TFixtureRow> &rows, QString *error, bool isoT)
{
    // Removing the file first makes the database start empty and lets the CREATE TABLE succeed on
    // a file that already exists.
    QFile::remove(path);
    return WithDatabase(path, error, [&](QSqlDatabase &database) {
        QSqlQuery query(database);
        const QStringList columns = AllColumns();
        // Id becomes SQLite's rowid, so rows receive Ids 1, 2, 3 and so on in the order of rows;
        // the broken-view test depends on this.
        QStringList definitions{QStringLiteral("Id INTEGER PRIMARY KEY")};
        for (const QString &column : columns)
            definitions << column + QLatin1String(" TEXT");
        if (!query.exec(QLatin1String("CREATE TABLE ReportFeedback (") + definitions.join(QLatin1String(", ")) +
                        QLatin1Char(')'))) {
            *error = query.lastError().text();
            return false;
        }
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        // One transaction around all inserts, and commit's result is what Create returns.
        database.transaction();
        query.prepare(QLatin1String("INSERT INTO ReportFeedback (") + columns.join(QLatin1String(", ")) +
                      QLatin1String(") VALUES (") + marks.join(QLatin1String(", ")) + QLatin1Char(')'));
        // 'T' is not a Qt format letter, so it is written literally, for example
        // 2024-03-05T00:00:00 against 2024-03-05 00:00:00.
        const QString format = isoT ? QStringLiteral("yyyy-MM-ddTHH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
        for (const TFixtureRow &row : rows) {
            QVariantList values{
                row.Trainer, row.Code, row.Type, row.Name, row.Start.toString(format), row.End.toString(format)};
            // From index 6 on the columns are search columns, taken from row.Values by name; a
            // missing name gives an empty string.
            for (qsizetype i = 6; i < columns.size(); ++i)
                values << row.Values.value(columns[i]);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (!query.exec()) {
                *error = query.lastError().text();
                return false;
            }
        }
        return database.commit();
    });
}

// Runs each statement in order and stops at the first one that fails, leaving its text in error.
bool TReportFixture::Execute(const QString &path, const QStringList &statements, QString *error)
{
    return WithDatabase(path, error, [&](QSqlDatabase &database) {
        QSqlQuery query(database);
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                *error = query.lastError().text();
                return false;
            }
        }
        return true;
    });
}

// Sets the report's driver to QSQLITE and its database name to the file, under the application's
// settings key.
void TReportFixture::UseSqliteFile(const QString &path)
{
    SettingsStore settings;
    const QString key = QLatin1String(QuenvarConstants::SettingsKey);
    settings.WriteString(key, QStringLiteral("ReportDatabaseDriver"), QStringLiteral("QSQLITE"));
    settings.WriteString(key, QStringLiteral("ReportDatabaseName"), path);
}
