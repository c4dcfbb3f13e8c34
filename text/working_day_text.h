#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/day_status.h"
#endif

#include <QLocale>
#include <QString>

#include <string>

namespace daytab {

// How a cell describes a working date, for its tooltip and the screen
// reader: the date in the locale's long form and why it is worked, "Saturday,
// 14 February 2026: working day (make-up day, CN)" for a make-up day of the
// region, "Saturday, 7 March 2026: working day (worked weekend day)" for a
// weekend date of the user's, "Monday, 16 February 2026: working day
// (Spring Festival worked, public holiday, CN)" for a public holiday worked.
// Empty when the status is no worked day.
QString WorkingDateDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                               const QLocale& locale = QLocale());

} // namespace daytab
