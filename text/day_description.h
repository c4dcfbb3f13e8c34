#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/day_status.h"
#endif

#include <QLocale>
#include <QString>

#include <string>

namespace daytab {

// What a cell of the month view tells of its day beyond its shading, in its
// tooltip: a public holiday of the region (`regionCode`) as
// RegionHolidayDescription gives it, a listed holiday with a name as
// HolidayDescription gives it, a worked weekend date or public holiday as
// WorkingDateDescription gives it; empty for every other day.
QString DayDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                       const QLocale& locale = QLocale());

// The same without the date, as a list of dates names its days: "Christmas
// Day", "Easter Monday (public holiday, DE-BY)", "working day (make-up day,
// CN)"; empty for a day without a name.
QString DayNote(const DayStatus& status, const std::string& regionCode);

} // namespace daytab
