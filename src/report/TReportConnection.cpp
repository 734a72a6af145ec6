#include "report/TReportConnection.h"

#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>

Q_LOGGING_CATEGORY(lcReportConnection, "quenvar.report")

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

QString Tr(const char *text)
{
    return QCoreApplication::translate("TReportConnection", text);
}

// An ODBC attribute value; one that could end the attribute or start another goes in braces with "}" doubled.
// Plain values stay bare, as not every driver reads braces.
QString OdbcValue(const QString &value)
{
    static const QString special = QStringLiteral(";{}=");
    const bool plain = std::none_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); }) &&
                       value.trimmed() == value;
    if (plain)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

bool IsFreeTds(const QString &odbcDriver)
{
    return odbcDriver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive) ||
           odbcDriver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
}

QString DriverError(const QSqlError &error)
{
    QString text = error.driverText().trimmed();
    const QString database = error.databaseText().trimmed();
    if (!database.isEmpty() && database != text)
        text = text.isEmpty() ? database : text + QLatin1String(": ") + database;
    return text;
}

} // namespace

TReportConnectionParts TReportConnectionParts::Defaults()
{
    TReportConnectionParts parts;
    parts.Driver = QStringLiteral("QODBC");
    parts.Hosts = {QLatin1String(QuenvarConstants::ReportHostShort),
                   QLatin1String(QuenvarConstants::ReportHostQualified)};
    parts.Database = QStringLiteral("QUENU_WEB");
    parts.User = QStringLiteral("QuenuReporter");
    parts.Password = QStringLiteral("ZMKVOakLanterns");
    parts.OdbcDriver = QStringLiteral("FreeTDS");
    return parts;
}

TReportConnectionParts TReportConnectionParts::FromSettings(const SettingsStore &store)
{
    TReportConnectionParts parts = Defaults();
    auto apply = [&store](const char *name, QString *part) {
        QString value;
        try {
            if (store.TryRead(Key, QLatin1String(name), &value))
                *part = value.trimmed();
        } catch (const ESettingsError &error) {
            qCWarning(lcReportConnection) << "setting" << name << "ignored:" << error.what();
        }
    };
    apply("ReportDatabaseDriver", &parts.Driver);
    apply("ReportDatabaseName", &parts.Database);
    apply("ReportDatabaseUser", &parts.User);
    apply("ReportDatabaseOdbcDriver", &parts.OdbcDriver);
    // The password is taken as written: blanks may belong to it.
    try {
        QString password;
        if (store.TryRead(Key, QStringLiteral("ReportDatabasePassword"), &password))
            parts.Password = password;
    } catch (const ESettingsError &) {
        qCWarning(lcReportConnection) << "setting ReportDatabasePassword ignored: not a text";
    }
    QString hosts;
    apply("ReportDatabaseHosts", &hosts);
    if (!hosts.isEmpty()) {
        parts.Hosts.clear();
        for (const QString &host : hosts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!host.trimmed().isEmpty())
                parts.Hosts.append(host.trimmed());
        }
    }
    return parts;
}

QString TReportConnection::OdbcConnectionString(const TReportConnectionParts &parts, const QString &host)
{
    QStringList attributes{QLatin1String("DRIVER=") + OdbcValue(parts.OdbcDriver)};
    if (IsFreeTds(parts.OdbcDriver)) {
        QString server = host;
        QString port = QStringLiteral("1433");
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            server = host.left(colon);
            port = host.mid(colon + 1);
        }
        attributes << QLatin1String("SERVER=") + OdbcValue(server) << QLatin1String("PORT=") + OdbcValue(port)
                   << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
    } else if (!host.isEmpty()) {
        attributes << QLatin1String("SERVER=") + OdbcValue(host);
    }
    attributes << QLatin1String("DATABASE=") + OdbcValue(parts.Database);
    if (!parts.User.isEmpty())
        attributes << QLatin1String("UID=") + OdbcValue(parts.User)
                   << QLatin1String("PWD=") + OdbcValue(parts.Password);
    return attributes.join(QLatin1Char(';'));
}

QString TReportConnection::WithoutSecret(QString text, const QString &secret)
{
    if (!secret.isEmpty())
        text.replace(secret, QLatin1String("***"));
    return text;
}

bool TReportConnection::Open(QSqlDatabase &database, const TReportConnectionParts &parts, QString *error)
{
    database.close();
    QString lastError;
    if (parts.Driver.compare(QLatin1String("QODBC"), Qt::CaseInsensitive) != 0) {
        // SQLite and other file or local drivers: one attempt. SQLite opens read-only, so a missing file
        // is an error instead of a new empty database.
        database.setDatabaseName(parts.Database);
        if (parts.Driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0) {
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        } else {
            database.setUserName(parts.User);
            database.setPassword(parts.Password);
        }
        if (database.open())
            return true;
        lastError =
            Tr("The report database %1 could not be opened: %2").arg(parts.Database, DriverError(database.lastError()));
    } else {
        database.setConnectOptions(
            QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(TReportConnection::LoginTimeoutSeconds));
        const QStringList hosts = parts.Hosts.isEmpty() ? QStringList{QString()} : parts.Hosts;
        for (const QString &host : hosts) {
            database.setDatabaseName(OdbcConnectionString(parts, host));
            qCInfo(lcReportConnection) << "opening the report database on" << host;
            if (database.open())
                return true;
            lastError = Tr("The report database on %1 could not be opened: %2")
                            .arg(host.isEmpty() ? parts.Database : host, DriverError(database.lastError()));
            qCWarning(lcReportConnection).noquote() << WithoutSecret(lastError, parts.Password);
        }
        // The connection string holds the password; it does not stay in the connection's settings.
        database.setDatabaseName(QString());
    }
    if (error)
        *error = WithoutSecret(lastError, parts.Password);
    return false;
}
