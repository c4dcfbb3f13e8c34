#include "settings_merge.h"

#include "model/calendar.h"
#include "model/working_dates.h"

#include <algorithm>
#include <iterator>

namespace daytab {

namespace {

bool Earlier(const Holiday& a, const Holiday& b)
{
    return a.date < b.date;
}

// The holiday of `d` in a list in ascending order, each date once; null
// when the date is not listed.
const Holiday* Find(const std::vector<Holiday>& ascending, CalendarDate d)
{
    const auto at = std::lower_bound(ascending.begin(), ascending.end(), Holiday(d), Earlier);
    return at != ascending.end() && at->date == d ? &*at : nullptr;
}

// The three-way merge of a set of dates, each list ascending and each date
// once: a date is kept when the window or the file added it since the base,
// or when it was in the base and neither removed it.  Ascending.
std::vector<CalendarDate> MergeDates(const std::vector<CalendarDate>& base, const std::vector<CalendarDate>& window,
                                     const std::vector<CalendarDate>& file)
{
    const auto has = [](const std::vector<CalendarDate>& list, CalendarDate d) {
        return std::binary_search(list.begin(), list.end(), d);
    };
    std::vector<CalendarDate> all, merged;
    std::set_union(window.begin(), window.end(), file.begin(), file.end(), std::back_inserter(all));
    std::copy_if(all.begin(), all.end(), std::back_inserter(merged),
                 [&](CalendarDate d) { return has(base, d) ? has(window, d) && has(file, d) : true; });
    return merged;
}

std::vector<CalendarDate> DatesOf(const std::vector<Holiday>& list)
{
    std::vector<CalendarDate> out;
    for (const Holiday& h : list)
        out.push_back(h.date);
    return out;
}

} // namespace

std::vector<Subscription> MergeSubscriptions(const std::vector<Subscription>& base,
                                             const std::vector<Subscription>& window,
                                             const std::vector<Subscription>& file)
{
    std::vector<std::string> addresses;
    for (const std::vector<Subscription>* side : {&window, &file})
        for (const Subscription& s : *side)
            if (std::find(addresses.begin(), addresses.end(), s.address) == addresses.end())
                addresses.push_back(s.address);
    std::vector<Subscription> merged;
    for (const std::string& address : addresses) {
        const Subscription* inBase = FindSubscription(base, address);
        const Subscription* inWindow = FindSubscription(window, address);
        const Subscription* inFile = FindSubscription(file, address);
        const bool windowChanged = inBase == nullptr ? inWindow != nullptr
                                                     : inWindow == nullptr || !(*inWindow == *inBase);
        if (const Subscription* from = windowChanged ? inWindow : inFile)
            merged.push_back(*from);
    }
    return merged;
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
    // The region and its choices of days go together, from the side that
    // changed either.
    const bool windowRegion = w.Region != b.Region || w.RegionChoices != b.RegionChoices;
    result.merged.Region = windowRegion ? w.Region : f.Region;
    result.merged.RegionChoices = windowRegion ? w.RegionChoices : f.RegionChoices;

    for (const CalendarDate d : MergeDates(DatesOf(b.Holidays), DatesOf(w.Holidays), DatesOf(f.Holidays))) {
        const Holiday* inBase = Find(b.Holidays, d);
        const Holiday* inWindow = Find(w.Holidays, d);
        const Holiday* inFile = Find(f.Holidays, d);
        // The name follows its date, from the side that changed it; the
        // window's where both did.
        const std::string& baseName = inBase ? inBase->name : std::string();
        const Holiday& from = inWindow && (inFile == nullptr || inWindow->name != baseName) ? *inWindow : *inFile;
        result.merged.Holidays.push_back(from);
    }

    result.merged.WorkingDates = MergeDates(b.WorkingDates, w.WorkingDates, f.WorkingDates);
    result.merged.Subscriptions = MergeSubscriptions(b.Subscriptions, w.Subscriptions, f.Subscriptions);

    if (result.merged.Holidays.size() > static_cast<std::size_t>(kHolidayCapacity))
        result.refusal = SettingsMerge::Refusal::TooManyHolidays;
    else if (result.merged.WorkingDates.size() > static_cast<std::size_t>(kWorkingDateCapacity))
        result.refusal = SettingsMerge::Refusal::TooManyWorkingDates;
    else if (CountWeekendDays(result.merged.WeekendDays) == 7)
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
    difference.regionDiffers = w.Region != f.Region || w.RegionChoices != f.RegionChoices;
    difference.subscriptionsDiffer = w.Subscriptions != f.Subscriptions;
    for (const Holiday& h : f.Holidays) {
        const Holiday* shown = Find(w.Holidays, h.date);
        const Holiday* seen = Find(b.Holidays, h.date);
        if (shown == nullptr)
            ++difference.holidaysNotShown;
        else if (h.name != shown->name && h.name != (seen ? seen->name : std::string()))
            ++difference.holidaysRenamed;
    }
    for (const Holiday& h : w.Holidays)
        difference.holidaysDropped += Find(b.Holidays, h.date) && !Find(f.Holidays, h.date) ? 1 : 0;
    const auto has = [](const std::vector<CalendarDate>& list, CalendarDate d) {
        return std::binary_search(list.begin(), list.end(), d);
    };
    for (const CalendarDate d : f.WorkingDates)
        difference.workingDatesNotShown += has(w.WorkingDates, d) ? 0 : 1;
    for (const CalendarDate d : w.WorkingDates)
        difference.workingDatesDropped += has(b.WorkingDates, d) && !has(f.WorkingDates, d) ? 1 : 0;
    return difference;
}

} // namespace daytab
