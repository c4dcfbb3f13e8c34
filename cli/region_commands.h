#pragma once

#include "ical/holiday_calendar.h"
#include "model/region_holidays.h"

#include <QString>

#include <iosfwd>
#include <optional>
#include <span>
#include <variant>

namespace daytab {

// The built-in public holidays on the command line; --regions and
// --set-region themselves are run by RunRegions and RunSetRegion
// (request.h).

// The value of --region or --set-region: the calendar of a known code (any
// letter case) with the days of `choices`, no region for "none", else the
// message why not.
[[nodiscard]] std::variant<RegionCalendar, QString> ReadRegionArgument(const QString& text, RegionDayChoices choices = {});

// The warning for answers that lie outside the region's years or in its
// estimated years, or nothing when every day given lies within its official
// years (or there is no region).
[[nodiscard]] std::optional<QString> RegionYearsWarning(const RegionCalendar& region, std::span<const CalendarDate> days);

// The region's public holidays in the years of `span` (all: the years with
// data) as --list and --export give them: each name followed by the code in
// brackets, "Easter Monday (DE-BY)", or for a day that stands in for one on
// another day "Independence Day (observed, US)", for a bank holiday
// "Christmas Eve (bank holiday, DE)", for an estimated one "National Day
// (estimated, CN)".  With the warning of
// RegionYearsWarning on `err` when the span reaches past the data.
ExportedDays RegionDaysInSpan(const RegionCalendar& region, YearSpan span, std::ostream& err);

} // namespace daytab
