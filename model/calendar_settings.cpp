#include "calendar_settings.h"

#include "model/calendar.h"
#include "model/working_dates.h"

#include <algorithm>

namespace daytab {

CalendarSettings CalendarSettingsOf(const CalendarState& state)
{
    CalendarSettings settings;
    for (int weekday = 1; weekday <= 7; ++weekday)
        settings.WeekendDays[weekday] = IsWeekendFlag(state.WeekendDays[weekday]) ? Flag::kTrue : Flag::kFalse;
    const std::span<const Holiday> listed = ListedHolidays(state);
    settings.Holidays.assign(listed.begin(), listed.end());
    settings.Region = state.Region.code;
    settings.RegionChoices = state.Region.choices;
    settings.WorkingDates.assign(state.WorkingDates.begin(), state.WorkingDates.end());
    settings.Subscriptions = state.Subscriptions;
    return settings;
}

CalendarSettings NormalizedSettings(CalendarSettings settings)
{
    settings.WeekendDays[0] = Flag::kFalse;
    for (Flag& flag : settings.WeekendDays)
        flag = IsWeekendFlag(flag) ? Flag::kTrue : Flag::kFalse;
    std::vector<Holiday>& list = settings.Holidays;
    std::erase_if(list, [](const Holiday& h) { return h.date.isNull(); });
    // A date listed twice keeps its first entry, as the list's own insert does.
    std::stable_sort(list.begin(), list.end(), [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
    list.erase(std::unique(list.begin(), list.end(), [](const Holiday& a, const Holiday& b) { return a.date == b.date; }),
               list.end());
    settings.NameLinesLeftOut.clear();
    settings.WorkingDates = NormalizedWorkingDates(std::move(settings.WorkingDates));
    settings.WorkingDateLinesLeftOut.clear();
    settings.SubscriptionLinesLeftOut.clear();
    return settings;
}

} // namespace daytab
