#pragma once

#include "ical/holiday_calendar.h"
#include "model/calendar_state.h"

#include <iosfwd>
#include <span>
#include <vector>

namespace daytab {

// The working dates on the command line; --work and --no-work themselves are
// run by RunWork (request.h).

// The working dates --list prints after the holidays: the user's own
// `workingDates`, and the region's make-up days in the years of `span` (all:
// the years with data) but for those on the holiday list `listed`
// (ascending), in date order, each once; a make-up day is named "Make-up
// day" and the region's code in brackets, the user's own have no name.
std::vector<Holiday> WorkingDatesToList(std::span<const CalendarDate> workingDates, std::span<const Holiday> listed,
                                        const RegionCalendar& region, YearSpan span);

// The region's make-up days in the years of `span` (all: the years with
// data), ascending, but for those on the holiday list `listed` (ascending),
// which stay holidays.
std::vector<CalendarDate> MakeUpDaysInSpan(std::span<const Holiday> listed, const RegionCalendar& region,
                                           YearSpan span);

// Writes one working date as --list prints it: the three fields of a
// holiday's line, then a tab and "working".
void WriteWorkingDate(std::ostream& out, const Holiday& day);

} // namespace daytab
