#include "cloud/TClassFilter.h"

#include "model/tQuenuClass.h"

#include <cmath>

bool IsClassListed(const tQuenuClass &record, TDateTime now, int duration)
{
    const TDateTime start = record.ValueAsDateTime(QStringLiteral("Start"));
    const TDateTime end = record.ValueAsDateTime(QStringLiteral("End"));
    const QString enrolment = record.ValueAsString(QStringLiteral("UsersEnrollmentStatus"));
    if (!record.GetSettingValueAsBool(QStringLiteral("ClassVisible"), true))
        return false;
    if (record.ValueAsString(QStringLiteral("QuenuClassStatusName")).toUpper() == QLatin1String("POSTPONED"))
        return false;
    if (duration >= 1 && !(start < now + duration))
        return false;
    if (std::trunc(end) < std::trunc(now))
        return false;
    // The status may be any part of the list text ("Show" occurs in "No Show"), as the service has always read it.
    return enrolment.isEmpty() ||
           QStringLiteral("Confirmed,Completed,InComplete,No Show,Reserved").contains(enrolment, Qt::CaseSensitive);
}
