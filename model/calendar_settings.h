#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"
#include "model/subscription.h"

#include <array>
#include <string>
#include <vector>

namespace daytab {

// The settings the data file carries: the weekend days, the holiday list
// with the holidays' names, and the region.
struct CalendarSettings {
    std::array<Flag, 8> WeekendDays{};        // 1 = Sunday .. 7 = Saturday; 0 unused
    std::vector<Holiday> Holidays;            // as the file lists them, at most kHolidayCapacity
    std::string Region;                       // the region's code as the program spells it; empty: none
    RegionDayChoices RegionChoices;           // the region's days that count besides its public holidays
    // The lines of the names section that were not taken (a line that is no
    // date, a tab and a name, a date not listed or named before, a name that
    // is too long or no valid UTF-8), in file order.  Their dates are read.
    std::vector<int> NameLinesLeftOut;
    // The user's working dates, as the file lists them (at most
    // kWorkingDateCapacity), and the lines of their section that were not
    // taken (no date, a date listed before, one past the capacity).
    std::vector<CalendarDate> WorkingDates;
    std::vector<int> WorkingDateLinesLeftOut;
    // The subscriptions, in the order subscribed, and the lines of their
    // section that were not taken.
    std::vector<Subscription> Subscriptions;
    std::vector<int> SubscriptionLinesLeftOut;

    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

} // namespace daytab
