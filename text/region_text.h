#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/day_status.h"
#endif

#include <QLocale>
#include <QString>

#include <string>

namespace daytab {

// How a cell describes a public holiday of the region, for its tooltip and
// the screen reader: the date in the locale's long form, its names and that
// it is a public holiday of the region, "Monday, 29 March 2027: Easter
// Monday (public holiday, DE-BY)", or for a day that stands in for one on
// another day "Monday, 5 July 2027: Independence Day (public holiday,
// observed, US)"; a bank holiday, an optional day off and an estimated day
// say so in the same brackets.  Empty when the status is no region holiday.
QString RegionHolidayDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                                 const QLocale& locale = QLocale());

// The same without the date, for a screen reader that reads the date as the
// cell's name: "Easter Monday (public holiday, DE-BY)", "Independence Day
// (public holiday, observed, US)", "Christmas Eve (bank holiday, DE)".  Empty
// when the status is no region holiday.
QString RegionHolidayNote(const DayStatus& status, const std::string& regionCode);

} // namespace daytab
