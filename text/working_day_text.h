#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/day_status.h"
#endif

#include <QLocale>
#include <QString>

#include <string>

namespace daytab {

// What a worked day is, for the screen reader, which reads the date as the
// cell's name: "working day (make-up day, CN)" for a make-up day of the
// region, "working day (worked weekend day)" for a weekend date of the
// user's, "working day (Spring Festival worked, public holiday, CN)" for a
// public holiday worked.  Empty when the status is no worked day.
QString WorkingDateNote(const DayStatus& status, const std::string& regionCode);

// The same after the date in the locale's long form, for a cell's tooltip:
// "Saturday, 14 February 2026: working day (make-up day, CN)".  Empty when
// the status is no worked day.
QString WorkingDateDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                               const QLocale& locale = QLocale());

} // namespace daytab
