#pragma once

// The working-day test written out on its own, for tests that check the fast
// arithmetic against it: the weekday's flag, then a plain scan of the listed
// holidays and of the region's.

#include "calendar_state.h"

namespace daytab {

inline bool ReferenceWorking(const CalendarState& state, CalendarDate d)
{
    if (state.WeekendDays[d.weekday()] == Flag::kTrue)
        return false;
    for (int i = 1; i <= state.HolidayCount; ++i)
        if (state.Holidays[i] == d)
            return false;
    for (const RegionHoliday& h : state.Region.holidays())
        if (h.date == d)
            return false;
    return true;
}

} // namespace daytab
