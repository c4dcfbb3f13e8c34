#pragma once

#include "model/calendar_date.h"
#include "model/flag.h"
#include "model/holiday.h"
#include "model/region_holidays.h"
#include "model/subscription.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace daytab {

inline constexpr std::int16_t kHolidayCapacity = 100;
// The user's working dates are held to the same number.
inline constexpr std::int16_t kWorkingDateCapacity = 100;

// The window's state.  Every array is used from index 1, as the calendar
// numbers things: WeekendDays[1] is Sunday ... WeekendDays[7] is Saturday,
// MonthGrid[row][column] has week rows 1..6 and columns 1..7, and
// Holidays[1..HolidayCount] are the holidays in ascending order of date,
// each with its name.  Index 0 of
// every dimension exists and is never used.
struct CalendarState {
    CalendarDate CurrentMonth;                                   // any day of the month on display
    std::array<std::array<CalendarDate, 8>, 7> MonthGrid{};      // null = blank cell
    std::array<Flag, 8> WeekendDays{};                           // kTrue: that weekday is a non-working day
    Flag SelectionActive = Flag::kFalse;                         // the last selection is shown
    std::int16_t SelectedColumn = 0;                             // 1..7 once something was selected
    std::int16_t SelectedRow = 0;                                // 1 = weekday header, 2..7 = week rows 1..6
    std::int16_t HolidayCount = 0;                               // 0..HolidayCapacity
    std::int16_t HolidayCapacity = kHolidayCapacity;
    std::array<Holiday, kHolidayCapacity + 1> Holidays{};        // slot 0 unused
    RegionCalendar Region;                                       // the public holidays counted besides the list; none by default
    std::vector<CalendarDate> WorkingDates;                      // worked weekend dates and public holidays, ascending, each once
    std::vector<Subscription> Subscriptions;                     // the published calendars subscribed to, in the order subscribed

    friend bool operator==(const CalendarState&, const CalendarState&) = default;
};

// The start-up values: CurrentMonth = today, nothing selected, Sunday and
// Saturday weekend days, an empty holiday list of capacity 100.  The grid is
// left to BuildMonthGrid.
void SetStartupDefaults(CalendarState& state, CalendarDate today);

} // namespace daytab
