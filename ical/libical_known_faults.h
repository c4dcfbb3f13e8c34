#pragma once

// The repeat rules that libical expands wrongly, found with Debian 12's
// libical 3.0.16 by comparing its expansions with python3-dateutil's (the
// cases are in tests/recurrence_oracle_test.py, "libical"): such a rule is
// refused, naming its line, rather than imported with wrong dates.  When
// Debian's libical is fixed, the test's cases show which entries can go.

#include "ical/holiday_calendar.h"
#include "ical/libical_support.h"

namespace daytab::ical {

// How libical 3.0.16 would expand `rule` wrongly, judged from the parsed rule
// alone, before anything is expanded; MisexpandedRepeat::None when it is not
// known to.  The occurrences are those from the year `firstYear` to
// `lastYear`:
// - YEARLY with BYMONTHDAY and no BYMONTH gives DTSTART's month only;
// - DAILY with a negative BYMONTHDAY gives nothing;
// - WEEKLY with BYSETPOS takes the positions over all the weeks at once;
// - BYYEARDAY together with BYMONTH gives nothing at all;
// - BYWEEKNO gives wrong days for a week that holds days of two years (week
//   1 or the last, as WKST counts them) in any year expanded, for a week
//   counted from the year's end, and without BYDAY (or with BYDAY numbered,
//   or other BY parts besides); the rule FREQ=YEARLY;BYWEEKNO=1,-2;WKST=SU
//   on DTSTART 16 December 2029 makes it read freed memory.
MisexpandedRepeat KnownMisexpansion(const icalrecurrencetype& rule, int firstYear, int lastYear);

// Whether libical leaves out the start of `event` (its DTSTART, which is
// always its first date) because its RRULE does not give it, and no EXDATE
// leaves it out on purpose (MisexpandedRepeat::StartLeftOut).  Takes
// libical's first step of the rule: asked just before the event is
// expanded, once the reader has said which rule it is on.
bool LeavesOutItsStart(icalcomponent* event);

} // namespace daytab::ical
