#include "model/ServiceDateTime.h"

#include <QLocale>

#include <cmath>
#include <ctime>

namespace {

const QDate Epoch(1899, 12, 30);
constexpr qint64 SecondsPerDay = 86400;
// Day counts outside the years 100 to 9999 name no date the program deals with.
constexpr double FirstDay = -657434.0;
constexpr double LastDay = 2958466.0;

// The digits at a position, as a decimal integer; -1 when they are not one or lie beyond the text.
int NumberAt(QStringView text, qsizetype at, qsizetype length)
{
    if (at + length > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + length; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The day count of a date and a number of seconds from its midnight (which may lie outside that day).
TDateTime DayCount(const QDate &date, qint64 seconds)
{
    qint64 days = Epoch.daysTo(date);
    days += seconds / SecondsPerDay;
    seconds %= SecondsPerDay;
    if (seconds < 0) {
        seconds += SecondsPerDay;
        --days;
    }
    return DateTimeValue::FromDateTime(Epoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(seconds * 1000)));
}

// The local zone's offset from UTC, in seconds, at an instant, and whether daylight-saving time applies.
struct TLocalOffset
{
    long seconds = 0;
    bool daylight = false;
    bool valid = false;
};

TLocalOffset LocalOffsetAt(qint64 instant)
{
    TLocalOffset offset;
    const time_t t = time_t(instant);
    struct tm local;
    if (localtime_r(&t, &local)) {
        offset.seconds = local.tm_gmtoff;
        offset.daylight = local.tm_isdst > 0;
        offset.valid = true;
    }
    return offset;
}

// Reads hours:minutes[:seconds[.fraction]] at `at`; seconds since midnight, or -1.
int ScanClock(QStringView text, qsizetype &at)
{
    auto number = [&](int maxDigits) {
        int value = -1;
        int digits = 0;
        while (at < text.size() && digits < maxDigits && IsDigit(text.at(at))) {
            value = (value < 0 ? 0 : value * 10) + (text.at(at).unicode() - '0');
            ++at;
            ++digits;
        }
        return value;
    };
    const int hour = number(2);
    if (hour < 0 || at >= text.size() || text.at(at) != QLatin1Char(':'))
        return -1;
    ++at;
    const int minute = number(2);
    if (minute < 0)
        return -1;
    int second = 0;
    if (at < text.size() && text.at(at) == QLatin1Char(':')) {
        ++at;
        second = number(2);
        if (second < 0)
            return -1;
        if (at < text.size() && text.at(at) == QLatin1Char('.')) {
            ++at;
            const qsizetype start = at;
            while (at < text.size() && IsDigit(text.at(at)))
                ++at;
            if (at == start)
                return -1;
        }
    }
    if (minute > 59 || second > 59)
        return -1;
    return hour * 3600 + minute * 60 + second;
}

void SkipBlanks(QStringView text, qsizetype &at)
{
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
}

} // namespace

TDateTime ParseServiceDateTime(QStringView aText)
{
    const qsizetype n = aText.size();
    if (n < 20)
        return 0;

    // Where the zone stands: right after the seconds, or after a fraction of them.
    qsizetype zoneAt = 19;
    if (aText.at(19) == QLatin1Char('.')) {
        qsizetype j = 20;
        while (j < n && IsDigit(aText.at(j)))
            ++j;
        if (j > 20)
            zoneAt = j;
    }
    const bool utcMark = zoneAt == n - 1 && aText.at(zoneAt) == QLatin1Char('Z');
    if (n <= 24 && !utcMark)
        return 0;

    const int year = NumberAt(aText, 0, 4);
    const int month = NumberAt(aText, 5, 2);
    const int day = NumberAt(aText, 8, 2);
    const int hour = NumberAt(aText, 11, 2);
    const int minute = NumberAt(aText, 14, 2);
    const int second = NumberAt(aText, 17, 2);

    // A fraction that runs to the end of the text leaves no zone character to read.
    QChar sign = zoneAt < n ? aText.at(zoneAt) : QChar();
    int offsetHours = 0;
    int offsetMinutes = 0;
    if (utcMark) {
        sign = QLatin1Char('Z');
    } else if (zoneAt > 19 && sign != QLatin1Char('+') && sign != QLatin1Char('-')) {
        // Fractional seconds without an offset: the value stands as it is.
    } else {
        offsetHours = NumberAt(aText, zoneAt + 1, 2);
        offsetMinutes = NumberAt(aText, zoneAt + 4, 2);
    }

    if (year < 2000 || month < 1 || day < 1 || hour < 0 || minute < 0 || second < 0 || offsetHours < 0 ||
        offsetMinutes < 0)
        return 0;
    const QDate date(year, month, day);
    if (!date.isValid() || !QTime::isValid(hour, minute, second))
        return 0;

    qint64 seconds = hour * 3600 + minute * 60 + second;
    const qint64 offset = offsetHours * 3600 + offsetMinutes * 60;
    if (sign == QLatin1Char('+'))
        seconds -= offset;
    else if (sign == QLatin1Char('-'))
        seconds += offset;
    return DayCount(date, seconds);
}

TDateTime UTCToLocal(TDateTime aValue)
{
    if (!std::isfinite(aValue) || aValue < FirstDay || aValue > LastDay)
        return aValue;
    const QDateTime wallClock = DateTimeValue::ToDateTime(aValue, Qt::UTC);
    if (!wallClock.isValid())
        return aValue;
    // The wall-clock time as if it were UTC; the instant it names locally is that minus the offset.
    const qint64 t = wallClock.toSecsSinceEpoch();

    // The process may have changed TZ since the zone was last read.
    tzset();
    // The offsets in force a day either side cover both sides of a change near t.
    const TLocalOffset candidates[2] = {LocalOffsetAt(t - SecondsPerDay), LocalOffsetAt(t + SecondsPerDay)};
    if (candidates[0].valid && candidates[1].valid && candidates[0].seconds == candidates[1].seconds &&
        candidates[0].daylight == candidates[1].daylight) {
        // No change near t (zones change at most once within two days): that offset applies.
        return aValue + double(candidates[0].seconds / 60) / 1440.0;
    }
    const TLocalOffset *found[2] = {nullptr, nullptr};
    int count = 0;
    for (const TLocalOffset &candidate : candidates) {
        if (!candidate.valid || (count == 1 && found[0]->seconds == candidate.seconds))
            continue;
        const TLocalOffset actual = LocalOffsetAt(t - candidate.seconds);
        if (actual.valid && actual.seconds == candidate.seconds)
            found[count++] = &candidate;
    }
    if (count == 0)
        return aValue; // in the gap of a change to daylight-saving time: no such local time

    const TLocalOffset *chosen = found[0];
    if (count == 2) {
        // The repeated hour: standard time, that is the offset without daylight saving.
        if (found[0]->daylight != found[1]->daylight)
            chosen = found[0]->daylight ? found[1] : found[0];
        else if (found[1]->seconds < found[0]->seconds)
            chosen = found[1];
    }
    const long minutes = chosen->seconds / 60;
    return aValue + double(minutes) / 1440.0;
}

bool ParseFixedDateTime(QStringView aText, TDateTime *aValue)
{
    QStringView body = aText;
    qint64 offset = 0;
    if (aText.size() > 24) {
        const QStringView zone = aText.last(6);
        body = aText.chopped(6);
        qsizetype at = 1;
        const int clock = ScanClock(zone, at);
        if (clock < 0 || at != zone.size())
            return false;
        if (zone.at(0) == QLatin1Char('+'))
            offset = clock;
        else if (zone.at(0) == QLatin1Char('-'))
            offset = -clock;
    }

    qsizetype at = 0;
    SkipBlanks(body, at);
    auto number = [&](int maxDigits) {
        int value = -1;
        int digits = 0;
        while (at < body.size() && digits < maxDigits && IsDigit(body.at(at))) {
            value = (value < 0 ? 0 : value * 10) + (body.at(at).unicode() - '0');
            ++at;
            ++digits;
        }
        return value;
    };
    const int year = number(4);
    if (year < 0 || at >= body.size() || body.at(at) != QLatin1Char('-'))
        return false;
    ++at;
    const int month = number(2);
    if (month < 0 || at >= body.size() || body.at(at) != QLatin1Char('-'))
        return false;
    ++at;
    const int day = number(2);
    const QDate date(year, month, day);
    if (day < 0 || year < 1 || !date.isValid())
        return false;

    int seconds = 0;
    const qsizetype afterDate = at;
    SkipBlanks(body, at);
    if (at < body.size()) {
        if (at == afterDate) {
            if (body.at(at) != QLatin1Char('T'))
                return false;
            ++at;
        }
        seconds = ScanClock(body, at);
        if (seconds < 0)
            return false;
        SkipBlanks(body, at);
        const QStringView rest = body.sliced(at);
        const bool am = rest.startsWith(QLatin1String("AM"), Qt::CaseInsensitive);
        const bool pm = rest.startsWith(QLatin1String("PM"), Qt::CaseInsensitive);
        int hour = seconds / 3600;
        if (am || pm) {
            if (hour > 12)
                return false;
            if (hour == 12)
                hour = 0;
            if (pm)
                hour += 12;
            seconds = hour * 3600 + seconds % 3600;
            at += 2;
            SkipBlanks(body, at);
        }
        if (at != body.size() || hour > 23)
            return false;
    }
    *aValue = DayCount(date, seconds - offset);
    return true;
}

namespace {

// The user's short formats. The system locale is read once per run, as the toolkit reads it.
const QLocale &SystemLocale()
{
    static const QLocale locale = QLocale::system();
    return locale;
}

const QString &ShortDateFormat()
{
    static const QString format = SystemLocale().dateFormat(QLocale::ShortFormat);
    return format;
}

const QString &ShortTimeFormat()
{
    static const QString format = SystemLocale().timeFormat(QLocale::ShortFormat);
    return format;
}

// The wall-clock reading of a local day count; invalid outside the years the program deals with.
QDateTime LocalWallClock(TDateTime aValue)
{
    const TDateTime local = UTCToLocal(aValue);
    if (!std::isfinite(local) || local < FirstDay || local > LastDay)
        return QDateTime();
    return DateTimeValue::ToDateTime(local, Qt::UTC);
}

} // namespace

QString FormatLocalDateTime(TDateTime aValue)
{
    const QDateTime local = LocalWallClock(aValue);
    if (!local.isValid())
        return QString();
    return SystemLocale().toString(local.date(), ShortDateFormat()) + QLatin1Char(' ') +
           SystemLocale().toString(local.time(), ShortTimeFormat());
}

QString FormatLocalDate(TDateTime aValue)
{
    const QDateTime local = LocalWallClock(aValue);
    if (!local.isValid())
        return QString();
    return SystemLocale().toString(local.date(), ShortDateFormat());
}
