#pragma once

#include "model/region_holidays.h"

#include <QString>

#include <iosfwd>
#include <optional>
#include <span>
#include <variant>

namespace daytab {

// The command line's options about the built-in public holidays.

// --regions: every code, a tab, the English name, a tab and the years with
// data ("1990-2050"), one calendar a line, ordered by code.
void PrintRegions(std::ostream& out);

// The value of --region or --set-region: the calendar of a known code (any
// letter case), no region for "none", else the message why not.
std::variant<RegionCalendar, QString> ReadRegionArgument(const QString& text);

// The warning for answers that lie outside the region's years, or nothing
// when every day given lies within them (or there is no region).
std::optional<QString> RegionYearsWarning(const RegionCalendar& region, std::span<const CalendarDate> days);

} // namespace daytab
