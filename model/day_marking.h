#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"

namespace daytab {

// What "Working Day" and "Non-Working Day" do to a selected date, by the
// day's status (WorkingCalendar::status) before and after.
enum class DateMarking {
    Done,                  // marked, or nothing was to be done
    HolidayListFull,       // the date would have to be listed as a holiday, and the list is full
    WorkingDateListFull,   // the date would have to be listed as a working date, and that list is full
};

// "Working Day": takes d off the holiday list; when it is still no working
// day (a weekend date, a public holiday of the region), lists it as a
// working date.  The null date changes nothing.  A full list changes
// nothing at all.
[[nodiscard]] DateMarking MarkDateWorking(CalendarState& state, CalendarDate d);

// "Non-Working Day": takes d off the working dates; unless that makes it a
// non-working day, lists it as a holiday (a working weekday, a make-up day
// of the region; a date that is no working day already is listed as the
// list's own insert lists it).  A
// full holiday list is reported before anything else, as for the null
// date, unless taking d off the working dates is all there is to do; it
// changes nothing at all.
[[nodiscard]] DateMarking MarkDateNonWorking(CalendarState& state, CalendarDate d);

} // namespace daytab
