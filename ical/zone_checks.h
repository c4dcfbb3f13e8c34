#pragma once

// The time zones of a calendar file: the zone a calendar names for its UTC
// times, the faults libical found in a zone's changes, and the budget of
// changes that the zones the events use may ask of libical.

#include "ical/calendar_parts.h"
#include "ical/holiday_calendar.h"

#include <optional>
#include <vector>

namespace daytab::ical {

// The zone that a calendar names in X-WR-TIMEZONE: its own VTIMEZONE of
// that name, else the system's zone of that name; nothing when it names
// none or one that is not known.  `name` gets the name it gives.
icaltimezone* CalendarZone(icalcomponent* calendar, QString* name);

// A time zone whose changes libical could not read refuses the file.
[[nodiscard]] std::optional<HolidayCalendarProblem> CheckZone(icalcomponent* zone, const FileComponent* lines);

// The time zones the events name, and the calendars' own, within the budget
// of changes (repeat_budget.h) up to some years past `span`.  Asked before
// anything converts a time between zones: libical works out a zone's
// changes at the first conversion.
[[nodiscard]] std::optional<HolidayCalendarProblem> CheckZoneWork(const std::vector<CalendarPart>& calendars,
                                                                  const std::vector<EventPart>& events,
                                                                  YearSpan span);

} // namespace daytab::ical
