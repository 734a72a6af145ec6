#pragma once

#include <QDateTime>

// Date-time values are day counts since 30 December 1899, the fraction being the time of day;
// 0 stands for a missing or unreadable date.
using TDateTime = double;

namespace DateTimeValue {

// The day count of a date and time, read as wall-clock values (no zone conversion).
TDateTime FromDateTime(const QDate &date, const QTime &time);
TDateTime FromDateTime(const QDateTime &dateTime);
// The wall-clock date and time of a day count, in the given time spec (local time by default).
QDateTime ToDateTime(TDateTime value, Qt::TimeSpec spec = Qt::LocalTime);
// Today at 00:00 and now, local time.
TDateTime Today();
TDateTime Now();

} // namespace DateTimeValue
