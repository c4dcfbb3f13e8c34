#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace daytab {

// Fills state.MonthGrid with the whole weeks, Sunday first, of the month that
// contains `month`: from the Sunday on or before the 1st to the Saturday on or
// after the last day; unused rows are blank.  Days outside the supported date
// range are blank too.
void BuildMonthGrid(CalendarState& state, CalendarDate month);

// The holiday list, Holidays[1..HolidayCount] in ascending order of date (a
// count outside 0..kHolidayCapacity is taken as the nearest end).  Each
// entry carries its date's name: whatever inserts, removes or moves a date
// does the same to its name.
std::span<const Holiday> ListedHolidays(const CalendarState& state);
// How many more holidays the list takes: HolidayCapacity less HolidayCount,
// never below 0 and never past the list's kHolidayCapacity slots.
int HolidayRoom(const CalendarState& state);
bool IsHoliday(const CalendarState& state, CalendarDate d);
// The listed holiday on d, or null when d is not listed.
const Holiday* FindHoliday(const CalendarState& state, CalendarDate d);
// Inserts d, with `name`, at its place in the order.  A date is listed once:
// a date already in the list is ignored (it keeps its own name), and so are
// the null date and a call on a full list.
void AddHoliday(CalendarState& state, CalendarDate d, std::string name = {});
// Removes the first entry equal to d, its name with it; the null date and an
// unlisted date are ignored.
void RemoveHoliday(CalendarState& state, CalendarDate d);
// Gives the listed date d the name (empty: none).  Returns false, changing
// nothing, when d is not listed.
[[nodiscard]] bool SetHolidayName(CalendarState& state, CalendarDate d, std::string name);
// How many listed holidays lie before d.
int CountHolidaysBefore(const CalendarState& state, CalendarDate d);
// Removes every holiday before d and returns how many there were.
int RemoveHolidaysBefore(CalendarState& state, CalendarDate d);

// How many of the seven weekdays are weekend days: of the state, or of a
// set of flags indexed 1 = Sunday .. 7 = Saturday.
int CountWeekendDays(const CalendarState& state);
int CountWeekendDays(const std::array<Flag, 8>& weekendDays);
// At most kMostWeekendDays of them may be made weekend days from the window,
// so that some day of the week always works: whether one more may.
inline constexpr int kMostWeekendDays = 6;
bool MayAddWeekendDay(const CalendarState& state);


// The first working day on or after d.  The null date when there is none:
// d is null, all seven weekdays are weekend days, or the search passes the
// last supported date.  Builds a WorkingCalendar of the state for the one
// answer; to ask many questions of the same settings, build one and keep it.
CalendarDate NextWorkingDay(const CalendarState& state, CalendarDate d);

// The n-th working day strictly after d for n >= 1; d itself for n <= 0.  The
// null date when d is null or there is no such day (see NextWorkingDay).  The
// same result as stepping n times to the next working day, at the cost of
// NextWorkingDay whatever n (see WorkingCalendar::addWorkingDays).
CalendarDate AddWorkingDays(const CalendarState& state, CalendarDate d, std::int16_t n);

// The calculator's count of working days is a 16-bit signed number:
// kMinWorkDayCount to kMaxWorkDayCount.
inline constexpr int kMinWorkDayCount = std::numeric_limits<std::int16_t>::min();
inline constexpr int kMaxWorkDayCount = std::numeric_limits<std::int16_t>::max();
// The count a number read from a text gives: its whole part (towards 0), or
// no count when the number lies outside that range (or is no number).
std::optional<std::int16_t> WorkDayCount(double number);

// The same day of month `years` years later (earlier for a negative count),
// moved to the last day of that month when the day does not exist there
// (29 February in a common year).  The null date outside the supported range.
CalendarDate StepYears(CalendarDate d, int years);

} // namespace daytab
