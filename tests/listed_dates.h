#pragma once

#include "calendar_state.h"

#include <algorithm>
#include <vector>

namespace daytab {

// The dates of Holidays[1..HolidayCount], without their names.
inline std::vector<CalendarDate> ListedDates(const CalendarState& s)
{
    std::vector<CalendarDate> dates;
    for (int i = 1; i <= std::clamp<int>(s.HolidayCount, 0, kHolidayCapacity); ++i)
        dates.push_back(s.Holidays[static_cast<std::size_t>(i)].date);
    return dates;
}

// The dates of a list of holidays, without their names.
inline std::vector<CalendarDate> ListedDates(const std::vector<Holiday>& holidays)
{
    std::vector<CalendarDate> dates;
    for (const Holiday& h : holidays)
        dates.push_back(h.date);
    return dates;
}

} // namespace daytab
