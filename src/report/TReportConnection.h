#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class SettingsStore;

// Where the feedback report reads from: the Qt SQL driver, the hosts tried in order, the database (the file for
// SQLite), the reporting login and, for ODBC, the ODBC driver. Production reads SQL Server through ODBC and
// FreeTDS; every part may be overridden by a setting for a deployment or the demo.
struct TReportConnectionParts
{
    QString Driver;
    QStringList Hosts;
    QString Database;
    QString User;
    QString Password;
    QString OdbcDriver;

    // The built-in parts: SQL Server's reporting login, short host name first, then the qualified one.
    static TReportConnectionParts Defaults();
    // The defaults with the settings "ReportDatabaseDriver", "ReportDatabaseHosts" (comma text),
    // "ReportDatabaseName", "ReportDatabaseUser", "ReportDatabasePassword" and "ReportDatabaseOdbcDriver"
    // applied where present.
    static TReportConnectionParts FromSettings(const SettingsStore &store);
};

namespace TReportConnection {

// Seconds an ODBC login may take per host, so that an unreachable host cannot freeze the window.
inline constexpr int LoginTimeoutSeconds = 5;

// The ODBC connection string for one host ("name" or "name:port"). Every value is quoted so
// that a ";" or "}" in it cannot add attributes.
QString OdbcConnectionString(const TReportConnectionParts &parts, const QString &host);

// Opens the database for the first host that answers (SQLite: the file, read-only; it must exist).
// On failure error holds what the driver said about the last host, never the password.
bool Open(QSqlDatabase &database, const TReportConnectionParts &parts, QString *error);

// The text with every occurrence of the secret replaced, for anything that may reach a log or the user.
QString WithoutSecret(QString text, const QString &secret);

} // namespace TReportConnection
