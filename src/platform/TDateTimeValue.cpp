#include "platform/TDateTimeValue.h"

#include <cmath>

namespace {
const QDate Epoch(1899, 12, 30);
constexpr double MillisecondsPerDay = 86400000.0;
} // namespace

namespace DateTimeValue {

TDateTime FromDateTime(const QDate &date, const QTime &time)
{
    const double days = static_cast<double>(Epoch.daysTo(date));
    const double ms = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    // Before the epoch the fraction still counts forward from the day's start, as the day-count format does.
    return days >= 0 ? days + ms / MillisecondsPerDay : days - ms / MillisecondsPerDay;
}

TDateTime FromDateTime(const QDateTime &dateTime)
{
    return FromDateTime(dateTime.date(), dateTime.time());
}

QDateTime ToDateTime(TDateTime value, Qt::TimeSpec spec)
{
    const double whole = std::trunc(value);
    const qint64 ms = std::llround(std::fabs(value - whole) * MillisecondsPerDay);
    QDate date = Epoch.addDays(static_cast<qint64>(whole));
    QTime time = QTime::fromMSecsSinceStartOfDay(0).addMSecs(static_cast<int>(ms % qint64(MillisecondsPerDay)));
    if (ms >= qint64(MillisecondsPerDay))
        date = date.addDays(1);
    return QDateTime(date, time, spec);
}

TDateTime Today()
{
    return FromDateTime(QDate::currentDate(), QTime(0, 0));
}

TDateTime Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

} // namespace DateTimeValue
