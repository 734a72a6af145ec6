#pragma once

#include "platform/TDateTimeValue.h"

#include <QString>
#include <QStringView>

// The service's date-time text yyyy-mm-ddThh:nn:ss±hh:mm, read at fixed positions, as a UTC day count;
// 0 when the text is not of that form. Fractional seconds may stand before the offset (they are read and
// dropped: the value keeps whole seconds), and a final "Z" marks UTC.
TDateTime ParseServiceDateTime(QStringView aText);

// A UTC day count as local time: adds the local zone's offset from UTC, in whole minutes, as it applies at
// aValue taken as a local time (daylight-saving time included). In the repeated hour of a change back to
// standard time the standard offset applies; a value that names no local time, or none at all, is returned
// unchanged.
TDateTime UTCToLocal(TDateTime aValue);

// The date with an optional time under fixed conventions: year-month-day with "-", then, after blanks or
// a "T", hours:minutes with optional :seconds (and optional fractional seconds), then optionally "AM" or
// "PM". A text longer than 24 characters ends in an offset ±hh:mm that is taken away to give UTC.
// False when the text is not of that form.
bool ParseFixedDateTime(QStringView aText, TDateTime *aValue);

// UTCToLocal of the value in the user's short date format, one blank, and the short time format; an empty
// text when the value names no date.
QString FormatLocalDateTime(TDateTime aValue);
// UTCToLocal of the value in the user's short date format; an empty text when the value names no date.
QString FormatLocalDate(TDateTime aValue);
