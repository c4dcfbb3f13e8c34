#include "model/region_holidays.h"

#include <algorithm>

namespace daytab {

namespace {

constexpr auto kByDate = [](const RegionHoliday& h, CalendarDate day) { return h.date < day; };

} // namespace

bool RegionHoliday::observed() const
{
    return !names.empty() && std::all_of(names.begin(), names.end(), [](const RegionHolidayName& n) { return n.observed; });
}

std::string RegionHoliday::joinedNames() const
{
    std::string joined;
    for (const RegionHolidayName& n : names) {
        if (!joined.empty())
            joined += " / ";
        joined += n.name;
    }
    return joined;
}

RegionDayType RegionHoliday::type() const
{
    RegionDayType best = RegionDayType::Optional;
    for (const RegionHolidayName& n : names)
        if (static_cast<int>(n.type) < static_cast<int>(best))
            best = n.type;
    return best;
}

std::span<const RegionHoliday> RegionCalendar::holidays() const
{
    return days ? std::span<const RegionHoliday>(*days) : std::span<const RegionHoliday>();
}

std::span<const CalendarDate> RegionCalendar::makeUpDays() const
{
    return workdays ? std::span<const CalendarDate>(*workdays) : std::span<const CalendarDate>();
}

bool RegionCalendar::isMakeUpDay(CalendarDate d) const
{
    const std::span<const CalendarDate> all = makeUpDays();
    return !d.isNull() && std::binary_search(all.begin(), all.end(), d);
}

const RegionHoliday* RegionCalendar::find(CalendarDate d) const
{
    const std::span<const RegionHoliday> all = holidays();
    const auto it = std::lower_bound(all.begin(), all.end(), d, kByDate);
    return it != all.end() && it->date == d && !d.isNull() ? &*it : nullptr;
}

bool RegionCalendar::covers(CalendarDate d) const
{
    return !isNone() && !d.isNull() && d.year() >= firstYear && d.year() <= lastYear;
}

std::span<const RegionHoliday> RegionCalendar::between(CalendarDate from, CalendarDate to) const
{
    const std::span<const RegionHoliday> all = holidays();
    const auto first = std::lower_bound(all.begin(), all.end(), from, kByDate);
    const auto last = std::upper_bound(first, all.end(), to,
                                       [](CalendarDate day, const RegionHoliday& h) { return day < h.date; });
    return {first, last};
}

bool operator==(const RegionCalendar& a, const RegionCalendar& b)
{
    if (a.code != b.code || a.firstYear != b.firstYear || a.lastYear != b.lastYear || a.officialUntil != b.officialUntil
        || a.choices != b.choices || a.weekendDays != b.weekendDays)
        return false;
    const std::span<const RegionHoliday> x = a.holidays(), y = b.holidays();
    const std::span<const CalendarDate> u = a.makeUpDays(), v = b.makeUpDays();
    return (a.days == b.days || std::equal(x.begin(), x.end(), y.begin(), y.end()))
        && (a.workdays == b.workdays || std::equal(u.begin(), u.end(), v.begin(), v.end()));
}

} // namespace daytab
