#include "region_holidays.h"

#include <algorithm>

namespace daytab {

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

const RegionHoliday* RegionCalendar::find(CalendarDate d) const
{
    const auto it = std::lower_bound(holidays.begin(), holidays.end(), d,
                                     [](const RegionHoliday& h, CalendarDate day) { return h.date < day; });
    return it != holidays.end() && it->date == d && !d.isNull() ? &*it : nullptr;
}

bool RegionCalendar::covers(CalendarDate d) const
{
    return !isNone() && !d.isNull() && d.year() >= firstYear && d.year() <= lastYear;
}

std::vector<RegionHoliday> RegionCalendar::between(CalendarDate from, CalendarDate to) const
{
    const auto byDate = [](const RegionHoliday& h, CalendarDate day) { return h.date < day; };
    const auto first = std::lower_bound(holidays.begin(), holidays.end(), from, byDate);
    auto last = first;
    while (last != holidays.end() && last->date <= to)
        ++last;
    return {first, last};
}

} // namespace daytab
