#pragma once

#include "TDemoClass.h"
#include "TDemoFeedbackCheck.h"
#include "TDemoUser.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Files the received evaluations into the demo's report database: an SQLite file whose table "ReportFeedback"
// (made on first use) holds one row per evaluation with the class's trainer, code, type, name, start and end,
// the ratings, the check boxes and the four comments. Dates are stored as "yyyy-MM-dd HH:mm:ss" (local time).
// Values are always bound, never joined into a statement.
class TDemoFeedbackStore
{
public:
    static constexpr char Table[] = "ReportFeedback";
    static constexpr char DateFormat[] = "yyyy-MM-dd HH:mm:ss";

    explicit TDemoFeedbackStore(const QString &path);
    ~TDemoFeedbackStore();
    TDemoFeedbackStore(const TDemoFeedbackStore &) = delete;
    TDemoFeedbackStore &operator=(const TDemoFeedbackStore &) = delete;

    const QString &Path() const { return fPath; }

    // The column of an evaluation member ("Field11" -> "CourseContent_1", ...); empty for EnrollmentId.
    static QString ColumnOf(const QString &member);
    // Every column of the table in order.
    static QStringList Columns();

    // Files one evaluation of the user for one of the user's classes; false with the reason in error.
    bool Append(const TDemoUser &user, const TDemoClass &theClass, const QList<TDemoFeedbackCheck::Field> &fields,
                QString *error, const QDateTime &received = QDateTime::currentDateTime()) const;
    // How many evaluations the table holds; -1 with the reason in error when it cannot be read.
    int Count(QString *error) const;

private:
    bool Open(QString *error) const;

    QString fPath;
    QString fConnection;
};
