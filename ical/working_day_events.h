#pragma once

#include "ical/holiday_calendar.h"

#include <QString>

#include <vector>

// libical's component, as its header declares it.
typedef struct icalcomponent_impl icalcomponent;

namespace daytab {

// The events of a calendar file that stand for working days, not days off:
// the make-up working days that Chinese holiday calendars list beside the
// holidays ("元旦(班)"), and the working dates this program exports.

// The category that the export gives a working date's event, and that the
// import takes for one.
inline constexpr char kWorkingDayCategory[] = "Working day";

// Whether an event's name marks a make-up working day: it ends in "(班)"
// (in ASCII or full-width brackets), or holds "补班" or "调休上班" (or their
// traditional spellings 補班, 調休上班).
bool IsWorkingDayName(const QString& summary);

// Whether the event is a working day: by its name (IsWorkingDayName), by a
// category kWorkingDayCategory (in any letter case), or by Apple's
// X-APPLE-SPECIAL-DAY:ALTERNATE-WORKDAY.
bool IsWorkingDayEvent(icalcomponent* event);

// The dates of a file split in two: the working days, the days of every
// named event marked `working` (ascending, each once), and the holidays, the
// other days with the other events' names.  A day that a working-day event
// and another event both give is a working day.
struct WorkingDaySplit {
    HolidayCalendarDates holidays;
    std::vector<CalendarDate> working;
};
WorkingDaySplit SplitWorkingDays(const HolidayCalendarDates& dates);

} // namespace daytab
