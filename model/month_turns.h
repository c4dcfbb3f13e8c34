#pragma once

#include "model/calendar_date.h"

#include <cstdint>

namespace daytab {

// The four ways the month on display turns, in the order of the navigation
// buttons "<<", "<", ">" and ">>", whose indexes they are.
enum class MonthTurn : std::int16_t { YearBack = 0, MonthBack = 1, MonthForward = 2, YearForward = 3 };

// The navigation limits: the month turns back only while it lies after
// kEarliestTurnBack, forward by a month only while it lies before
// kLatestMonthForward and by a year only while before kLatestYearForward.
// The test comes before the step, so one step may end beyond a limit.
inline constexpr CalendarDate kEarliestTurnBack = CalendarDate::fromYmd(1991, 1, 1);
inline constexpr CalendarDate kLatestMonthForward = CalendarDate::fromYmd(2050, 12, 1);
inline constexpr CalendarDate kLatestYearForward = CalendarDate::fromYmd(2049, 1, 1);

// The day that `month` (the day the month view stands on) becomes after the
// turn: a year step keeps the day of month (29 February becomes the 28th); a
// month step moves by whole weeks, 4 or 5, chosen so that it always lands in
// the neighbouring month (back: 5 weeks from the 28th on; forward: 5 weeks
// up to the 7th).  `month` itself when a limit stops the turn or the step
// would leave the calendar.
CalendarDate TurnMonth(CalendarDate month, MonthTurn turn);

} // namespace daytab
