#pragma once

// The working-day test written out on its own, for tests that check the fast
// arithmetic against it: a plain scan of the listed holidays, then of the
// working dates and the region's make-up days, then the weekday's flag and
// a scan of the region's holidays and of the subscriptions' days.

#include "calendar_state.h"

namespace daytab {

inline bool ReferenceWorking(const CalendarState& state, CalendarDate d)
{
    for (int i = 1; i <= state.HolidayCount; ++i)
        if (state.Holidays[i] == d)
            return false;
    for (const CalendarDate w : state.WorkingDates)
        if (w == d)
            return true;
    for (const CalendarDate w : state.Region.makeUpDays())
        if (w == d)
            return true;
    if (state.WeekendDays[d.weekday()] == Flag::kTrue)
        return false;
    for (const RegionHoliday& h : state.Region.holidays())
        if (h.date == d)
            return false;
    for (const Subscription& subscription : state.Subscriptions)
        for (const Holiday& h : subscription.days)
            if (h.date == d)
                return false;
    return true;
}

} // namespace daytab
