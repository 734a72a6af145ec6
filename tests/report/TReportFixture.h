#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// One evaluation row of a test database. Ratings and comments are keyed by column name; missing ones stay empty.
struct TFixtureRow
{
    QString Trainer;
    QString Code;
    QString Type;
    QString Name;
    QDateTime Start;
    QDateTime End;
    QMap<QString, QString> Values;
};

// A real SQLite report database in a file: the table ReportFeedback with every column as text.
namespace TReportFixture {

// Creates (replaces) the file and writes the rows; dates are written as SQLite's own "yyyy-MM-dd HH:mm:ss".
// With isoT the dates are written "yyyy-MM-ddTHH:mm:ss" instead (the other form SQLite tools write).
bool Create(const QString &path, const QList<TFixtureRow> &rows, QString *error, bool isoT = false);
// Executes extra statements on the file (views that fail while reading, for example).
bool Execute(const QString &path, const QStringList &statements, QString *error);

// Points the report at a SQLite file through the settings.
void UseSqliteFile(const QString &path);

} // namespace TReportFixture
