#pragma once

#include "platform/TDateTimeValue.h"

class tQuenuClass;

// Whether a class of the login answer is listed: visible, not postponed, starting within the listing
// period (duration in days; below 1 means no limit), not ended before today, and with an enrolment status
// that is empty or one of the listed ones.
bool IsClassListed(const tQuenuClass &record, TDateTime now, int duration);
