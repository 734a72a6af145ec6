#include "report/TReportDataSource.h"

#include "platform/QuenvarConstants.h"
#include "platform/TUserLanguage.h"
#include "report/TReportColumns.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_LOGGING_CATEGORY(lcReportConnection)

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("TReportDataSource", text);
}

QString NewConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("quenvar-report-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

QString TReportRow::Text(int column) const
{
    return fQuery.value(column).toString();
}

TReportDataSource::TReportDataSource()
    : fConnectionName(NewConnectionName())
{}

TReportDataSource::~TReportDataSource()
{
    {
        QSqlDatabase database = Database();
        database.close();
    }
    QSqlDatabase::removeDatabase(fConnectionName);
}

QSqlDatabase TReportDataSource::Database() const
{
    return QSqlDatabase::database(fConnectionName, false);
}

bool TReportDataSource::Connect(const TReportConnectionParts &parts)
{
    Close();
    fPassword = parts.Password;
    fLastError.clear();
    // A new driver may be chosen between activations: the connection is made afresh each time.
    QSqlDatabase::removeDatabase(fConnectionName);
    if (!QSqlDatabase::isDriverAvailable(parts.Driver)) {
        fLastError = Tr("The database driver %1 is not available.").arg(parts.Driver);
        qCWarning(lcReportConnection).noquote() << fLastError;
        return false;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(parts.Driver, fConnectionName);
    if (!TReportConnection::Open(database, parts, &fLastError))
        return false;
    // SQLite keeps dates as text in more than one form; comparing through datetime() puts both sides into one.
    fSqliteDates = database.driver()->dbmsType() == QSqlDriver::SQLite;
    if (!fSqliteDates && database.driver()->dbmsType() == QSqlDriver::UnknownDbms) {
        QSqlQuery probe(database);
        fSqliteDates = probe.exec(QStringLiteral("SELECT sqlite_version()"));
    }
    return true;
}

void TReportDataSource::Close()
{
    QSqlDatabase database = Database();
    if (database.isValid())
        database.close();
}

bool TReportDataSource::IsOpen() const
{
    return Database().isOpen();
}

QString TReportDataSource::AllEntryText()
{
    static const QString text =
        TUserLanguage::GetUserDefaultLangID() == 0x0407 ? QStringLiteral("_Alle") : QStringLiteral("_All");
    return text;
}

bool TReportDataSource::IsAdministrator(const QString &trainerName)
{
    return trainerName == QLatin1String(QuenvarConstants::ReportAdministratorName);
}

QString TReportDataSource::Quoted(const char *identifier) const
{
    const QString name = QLatin1String(identifier);
    QSqlDriver *driver = Database().driver();
    return driver ? driver->escapeIdentifier(name, QSqlDriver::FieldName) : name;
}

QString TReportDataSource::Where(const TReportFilter &filter, int levels, QVariantList *values) const
{
    const std::pair<const std::optional<QString> *, const char *> filters[] = {
        {&filter.Trainer, TReportColumns::ClassTrainer},
        {&filter.ClassCode, TReportColumns::ClassCode},
        {&filter.ClassType, TReportColumns::ClassType},
        {&filter.ClassName, TReportColumns::ClassName},
    };
    QString where;
    for (int i = 0; i < levels; ++i) {
        if (!filters[i].first->has_value())
            continue;
        where += QLatin1String(" AND UPPER(") + Quoted(filters[i].second) + QLatin1String(") = UPPER(?)");
        values->append(**filters[i].first);
    }
    return where;
}

bool TReportDataSource::Failed(const QSqlQuery &query, const QString &what)
{
    const QSqlError error = query.lastError();
    QString text = error.driverText().trimmed();
    if (!error.databaseText().trimmed().isEmpty() && error.databaseText().trimmed() != text)
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + error.databaseText().trimmed();
    fLastError = TReportConnection::WithoutSecret(what.arg(text), fPassword);
    qCWarning(lcReportConnection).noquote() << fLastError;
    return false;
}

bool TReportDataSource::ListValues(TList list, const TReportFilter &filter, QStringList *values)
{
    values->clear();
    QSqlDatabase database = Database();
    if (!database.isOpen()) {
        if (fLastError.isEmpty())
            fLastError = Tr("The report database is not connected.");
        return false;
    }
    fLastError.clear();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const QString table = Quoted(TReportColumns::Table);
    QVariantList bound;
    QString statement;
    if (list == TList::Trainer) {
        statement =
            QLatin1String("SELECT DISTINCT ") + Quoted(TReportColumns::ClassTrainer) + QLatin1String(" FROM ") + table;
    } else {
        const char *column = list == TList::ClassCode   ? TReportColumns::ClassCode
                             : list == TList::ClassType ? TReportColumns::ClassType
                                                        : TReportColumns::ClassName;
        const int levels = list == TList::ClassCode ? 1 : list == TList::ClassType ? 2 : 3;
        statement = QLatin1String("SELECT ") + Quoted(column) + QLatin1String(" FROM ") + table +
                    QLatin1String(" WHERE ") + Quoted(column) + QLatin1String(" <> ''") + Where(filter, levels, &bound);
    }
    if (!query.prepare(statement))
        return Failed(query, Tr("The report database could not be read: %1"));
    for (const QVariant &value : std::as_const(bound))
        query.addBindValue(value);
    if (!query.exec())
        return Failed(query, Tr("The report database could not be read: %1"));
    // Seen values by their case-folded form: a lookup per row instead of a scan of the list so far.
    QSet<QString> seen;
    while (query.next()) {
        const QString value = query.value(0).toString();
        if (list == TList::Trainer) {
            values->append(value);
            continue;
        }
        const QString folded = value.toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            values->append(value);
        }
    }
    if (query.lastError().isValid())
        return Failed(query, Tr("Reading the report database failed: %1"));
    return true;
}

bool TReportDataSource::PrepareSearch(QSqlQuery &query, const TReportFilter &filter, const QDate &start,
                                      const QDate &end)
{
    QStringList columns;
    for (const char *column : TReportColumns::SearchColumns())
        columns << Quoted(column);
    QVariantList bound;
    QString where;
    // A chosen class is shown whatever its dates; otherwise the class lies within the days of the range.
    if (!filter.ClassName.has_value()) {
        const QString startColumn = Quoted(TReportColumns::ClassStartDateTime);
        const QString endColumn = Quoted(TReportColumns::ClassEndDateTime);
        const QDateTime from(start, QTime(0, 0));
        const QDateTime before(end.addDays(1), QTime(0, 0));
        if (fSqliteDates) {
            where = QLatin1String(" AND datetime(") + startColumn + QLatin1String(") >= datetime(?) AND datetime(") +
                    endColumn + QLatin1String(") < datetime(?)");
            bound << from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                  << before.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        } else {
            where =
                QLatin1String(" AND ") + startColumn + QLatin1String(" >= ? AND ") + endColumn + QLatin1String(" < ?");
            bound << from << before;
        }
    }
    where += Where(filter, 4, &bound);
    const QString statement = QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") +
                              Quoted(TReportColumns::Table) + QLatin1String(" WHERE 1 = 1") + where;
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : std::as_const(bound))
        query.addBindValue(value);
    return true;
}

bool TReportDataSource::Search(const TReportFilter &filter, const QDate &start, const QDate &end,
                               const std::function<void(const TReportRow &)> &onRow)
{
    QSqlDatabase database = Database();
    if (!database.isOpen()) {
        if (fLastError.isEmpty())
            fLastError = Tr("The report database is not connected.");
        return false;
    }
    fLastError.clear();
    QSqlQuery query(database);
    if (!PrepareSearch(query, filter, start, end) || !query.exec())
        return Failed(query, Tr("The report database could not be read: %1"));
    const TReportRow row(query);
    while (query.next())
        onRow(row);
    if (query.lastError().isValid())
        return Failed(query, Tr("Reading the report database failed: %1"));
    return true;
}
