#include "settings_merge.h"

#include <algorithm>
#include <iterator>

namespace daytab {

namespace {

bool Listed(const std::vector<CalendarDate>& ascending, CalendarDate d)
{
    return std::binary_search(ascending.begin(), ascending.end(), d);
}

int WeekendDayCount(const std::array<Flag, 8>& weekendDays)
{
    return static_cast<int>(std::count(weekendDays.begin() + 1, weekendDays.end(), Flag::kTrue));
}

} // namespace

CalendarSettings NormalizedSettings(CalendarSettings settings)
{
    settings.WeekendDays[0] = Flag::kFalse;
    for (Flag& flag : settings.WeekendDays)
        flag = flag == Flag::kTrue ? Flag::kTrue : Flag::kFalse;
    std::vector<CalendarDate>& list = settings.Holidays;
    std::erase_if(list, [](CalendarDate d) { return d.isNull(); });
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return settings;
}

SettingsMerge MergeSettings(const CalendarSettings& base, const CalendarSettings& window,
                            const CalendarSettings& file)
{
    const CalendarSettings b = NormalizedSettings(base), w = NormalizedSettings(window),
                           f = NormalizedSettings(file);
    SettingsMerge result;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const bool windowChanged = w.WeekendDays[weekday] != b.WeekendDays[weekday];
        result.merged.WeekendDays[weekday] = windowChanged ? w.WeekendDays[weekday] : f.WeekendDays[weekday];
    }
    result.merged.Region = w.Region != b.Region ? w.Region : f.Region;

    std::vector<CalendarDate> all;
    std::set_union(w.Holidays.begin(), w.Holidays.end(), f.Holidays.begin(), f.Holidays.end(),
                   std::back_inserter(all));
    for (const CalendarDate d : all) {
        const bool inBase = Listed(b.Holidays, d);
        const bool inWindow = Listed(w.Holidays, d), inFile = Listed(f.Holidays, d);
        if (inBase ? inWindow && inFile : inWindow || inFile)
            result.merged.Holidays.push_back(d);
    }

    if (result.merged.Holidays.size() > static_cast<std::size_t>(kHolidayCapacity))
        result.refusal = SettingsMerge::Refusal::TooManyHolidays;
    else if (WeekendDayCount(result.merged.WeekendDays) == 7)
        result.refusal = SettingsMerge::Refusal::NoWorkingDay;
    return result;
}

SettingsDifference CompareSettings(const CalendarSettings& base, const CalendarSettings& window,
                                   const CalendarSettings& file)
{
    const CalendarSettings b = NormalizedSettings(base), w = NormalizedSettings(window),
                           f = NormalizedSettings(file);
    SettingsDifference difference;
    difference.weekendDiffers = w.WeekendDays != f.WeekendDays;
    difference.regionDiffers = w.Region != f.Region;
    for (const CalendarDate d : f.Holidays)
        difference.holidaysNotShown += Listed(w.Holidays, d) ? 0 : 1;
    for (const CalendarDate d : w.Holidays)
        difference.holidaysDropped += Listed(b.Holidays, d) && !Listed(f.Holidays, d) ? 1 : 0;
    return difference;
}

} // namespace daytab
