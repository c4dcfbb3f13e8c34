#pragma once

#include "calendar_date.h"
#include "calendar_state.h"

#include <array>
#include <string>
#include <vector>

namespace daytab {

// The settings the data file carries: the weekend days and the holiday list.
struct CalendarSettings {
    std::array<Flag, 8> WeekendDays{};        // 1 = Sunday .. 7 = Saturday; 0 unused
    std::vector<CalendarDate> Holidays;       // as the file lists them, at most kHolidayCapacity
    std::string Region;                       // the region's code as the program spells it; empty: none

    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

} // namespace daytab
