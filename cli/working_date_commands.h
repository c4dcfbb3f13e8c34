#pragma once

#include "ical/holiday_calendar.h"
#include "model/calendar_state.h"

#include <iosfwd>
#include <vector>

namespace daytab {

// The working dates on the command line; --work and --no-work themselves are
// run by RunWork (request.h).

// The working dates --list prints after the holidays: the user's own, and
// the region's make-up days in the years of `span` (all: the years with
// data), in date order, each once; a make-up day is named "Make-up day"
// and the region's code in brackets, the user's own have no name.
std::vector<Holiday> WorkingDatesToList(const CalendarState& state, YearSpan span);

// The region's make-up days in the years of `span` (all: the years with
// data), ascending.
std::vector<CalendarDate> MakeUpDaysInSpan(const RegionCalendar& region, YearSpan span);

// Writes one working date as --list prints it: the three fields of a
// holiday's line, then a tab and "working".
void WriteWorkingDate(std::ostream& out, const Holiday& day);

} // namespace daytab
