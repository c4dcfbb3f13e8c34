#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"
#include "model/subscription.h"

#include <array>
#include <string>
#include <vector>

namespace daytab {

// The settings the settings file carries, as Read returns them and Save writes
// them: the weekend days, the holiday list with the holidays' names, the
// region, the working dates and the subscriptions.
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

// The settings of the state: its weekend days, its holiday list with the
// names, its region's code and choices, its working dates and its
// subscriptions.
CalendarSettings CalendarSettingsOf(const CalendarState& state);

// The settings in the form the window holds them and Save writes them: each
// weekend flag set or clear, the holidays and the working dates in
// ascending order and each date once (a holiday's first entry), and no
// account of lines left out.  Neither the number of holidays nor the number
// of weekend days is checked.
CalendarSettings NormalizedSettings(CalendarSettings settings);

} // namespace daytab
