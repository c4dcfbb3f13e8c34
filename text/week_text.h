#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QString>

namespace daytab {

// The ISO 8601 week of d (1..53): weeks start on Monday, and week 1 holds
// the year's first Thursday.  0 for the null date.
int IsoWeek(CalendarDate d);

// What stands over the column of week numbers, as the locale abbreviates
// "week" there ("W", "KW").
QString WeekNumberHeading();
// d's week in words, "Week 13", for tooltips and screen readers.
QString WeekText(CalendarDate d);

} // namespace daytab
