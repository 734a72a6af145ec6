#pragma once

#include "report/TReportConnection.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QSqlQuery;

// The filters of a report: a missing value stands for "all". Values compare without regard to letter case,
// as the lists merge them.
struct TReportFilter
{
    std::optional<QString> Trainer;
    std::optional<QString> ClassCode;
    std::optional<QString> ClassType;
    std::optional<QString> ClassName;
};

// One row of a search, read as text in the order of TReportColumns::SearchColumns().
class TReportRow
{
public:
    explicit TReportRow(const QSqlQuery &query)
        : fQuery(query)
    {}
    QString Text(int column) const;

private:
    const QSqlQuery &fQuery;
};

// The report's database without any widget: the connection, the values of the four filter lists and the search.
// Every value reaches the database as a bound parameter; identifiers are quoted by the driver.
class TReportDataSource
{
public:
    enum class TList { Trainer, ClassCode, ClassType, ClassName };

    TReportDataSource();
    ~TReportDataSource();
    TReportDataSource(const TReportDataSource &) = delete;
    TReportDataSource &operator=(const TReportDataSource &) = delete;

    // Closes the connection and opens it again with the parts; false with LastError() when no host answered.
    bool Connect(const TReportConnectionParts &parts);
    void Close();
    bool IsOpen() const;
    // The text of the last failure (connection or read), without the password.
    QString LastError() const { return fLastError; }

    // The values for a filter list, in the order the database returns them, each spelling once (letter case
    // ignored; the first spelling read stays). The trainer list takes every distinct trainer; the code list the
    // codes of rows passing the trainer filter; the type list those passing trainer and code; the name list
    // those passing trainer, code and type. Empty values are left out of the code, type and name lists.
    // False on a read error: values then hold what was read before it, LastError() says what failed.
    bool ListValues(TList list, const TReportFilter &filter, QStringList *values);

    // Runs the search: every row passing the filters and, unless a class name is chosen, whose class starts on
    // or after the start day and ends before the day after the end day. onRow is called for each row.
    // False when the query failed to run or a row could not be read (LastError() says why).
    bool Search(const TReportFilter &filter, const QDate &start, const QDate &end,
                const std::function<void(const TReportRow &)> &onRow);
    // The search statement and its bound values, as Search runs it (for the benchmark's bare loop).
    bool PrepareSearch(QSqlQuery &query, const TReportFilter &filter, const QDate &start, const QDate &end);

    // The connection's name in QSqlDatabase (tests reach the driver handle through it).
    QString ConnectionName() const { return fConnectionName; }

    // "_Alle" when the user's default language identifier is German (Germany), otherwise "_All"; decided once.
    static QString AllEntryText();
    // Whether a display name is the report administrator's, who sees every trainer (exact comparison).
    static bool IsAdministrator(const QString &trainerName);

private:
    QSqlDatabase Database() const;
    QString Quoted(const char *identifier) const;
    QString Where(const TReportFilter &filter, int levels, QVariantList *values) const;
    bool Failed(const QSqlQuery &query, const QString &what);

    QString fConnectionName;
    QString fPassword;
    QString fLastError;
    bool fSqliteDates = false;
};
