#pragma once

#include "platform/TDateTimeValue.h"

// "Now" for the session: local date-time as a day count. Runs with the system clock unless a test fixed it,
// so the rules that count seconds between session events are tested without waiting.
class TSessionClock
{
public:
    static constexpr double SecondsPerDay = 86400.0;

    TDateTime Now() const;
    // Fixes the clock at a moment; it stays there until moved or given back to the system clock.
    void SetNow(TDateTime now);
    // Moves a fixed clock on (fixes it at the system time first when it was running free).
    void AddSeconds(double seconds);
    void UseSystemTime() { fFixed = false; }

    // The seconds from one day count to another.
    static double SecondsBetween(TDateTime from, TDateTime to) { return (to - from) * SecondsPerDay; }

private:
    bool fFixed = false;
    TDateTime fNow = 0;
};
