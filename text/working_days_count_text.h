#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QString>

namespace daytab {

class WorkingCalendar;

// The working days between two dates as the window tells them, counted by
// the rule of `daytab --count`: the working days after the earlier date, up
// to and including the later one.  Two lines: "4 working days", then "after
// 3/2/2026 up to 3/6/2026", the dates in the locale's short form.
QString WorkingDaysCountText(const WorkingCalendar& calendar, CalendarDate a, CalendarDate b);

} // namespace daytab
