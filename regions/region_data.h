#pragma once

#include "model/region_holidays.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace daytab {

// The public holidays built into the program: every calendar of
// python3-workalendar with the years it can compute, made into a data file
// at build time and embedded as a resource.  The index of the calendars is
// read on first use; a calendar's holidays only when LoadRegion asks for
// them.  QtCore only.

// One calendar of the index.
struct RegionInfo {
    QString code;                       // ISO 3166: "DE", "DE-BY", "US-CA"
    QString name;                       // in English: "Germany", "Bavaria"
    int firstYear = 0;                  // the years with data
    int lastYear = 0;
    std::array<Flag, 8> weekendDays{};  // 1 = Sunday .. 7 = Saturday
};

// Every calendar, ordered by code.  Empty when the data cannot be read.
const std::vector<RegionInfo>& KnownRegions();

// The calendar of `code`, in any letter case; null when there is none.
const RegionInfo* FindRegion(QStringView code);

// The holidays of `code` (any letter case; the code comes back as the index
// spells it).  Nothing when the code is unknown or its data is damaged.
std::optional<RegionCalendar> LoadRegion(QStringView code);

// "none", the word that stands for no region on the command line.
inline constexpr QLatin1StringView kNoRegion("none");

// For a message: "Public holidays of CN are known for 2018–2023 only".
QString RegionYearsNote(const RegionCalendar& region);
// RegionYearsNote when one of the days (null ones aside) lies outside the
// region's years, else nothing; nothing for no region.
std::optional<QString> RegionYearsNoteFor(const RegionCalendar& region, std::span<const CalendarDate> days);

} // namespace daytab
