#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"

#include <span>
#include <vector>

namespace daytab {

// The user's working dates: dates that are worked although their weekday is
// a weekend day or a public holiday of the region falls on them (a company's
// working Saturday, a holiday worked through).  A date on the holiday list
// stays a holiday.  The list is CalendarState::WorkingDates, in ascending
// order, each date once, at most kWorkingDateCapacity of them.

// The working dates of the state.
std::span<const CalendarDate> ListedWorkingDates(const CalendarState& state);
bool IsWorkingDate(const CalendarState& state, CalendarDate d);
// How many more working dates the list takes, never below 0.
int WorkingDateRoom(const CalendarState& state);
// Inserts d at its place.  A date listed already and the null date are
// ignored (true); false, changing nothing, when the list is full.
[[nodiscard]] bool AddWorkingDate(CalendarState& state, CalendarDate d);
// Removes d; an unlisted date is ignored.
void RemoveWorkingDate(CalendarState& state, CalendarDate d);

// The dates in ascending order, each once, without null dates: the form the
// list keeps.
std::vector<CalendarDate> NormalizedWorkingDates(std::vector<CalendarDate> dates);

} // namespace daytab
