/*
 * Gives either a fixed time or the system time, and moves a fixed clock on by seconds converted
 * into fractions of a day.
 */
#include "session/TSessionClock.h"

TDateTime TSessionClock::Now() const
{
    return fFixed ? fNow : DateTimeValue::Now();
}

void TSessionClock::SetNow(TDateTime now)
{
    fFixed = true;
    fNow = now;
}

void TSessionClock::AddSeconds(double seconds)
{
    SetNow(Now() + seconds / SecondsPerDay);
}
