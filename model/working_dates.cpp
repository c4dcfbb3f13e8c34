#include "model/working_dates.h"

#include <algorithm>

namespace daytab {

std::span<const CalendarDate> ListedWorkingDates(const CalendarState& state)
{
    return state.WorkingDates;
}

bool IsWorkingDate(const CalendarState& state, CalendarDate d)
{
    return !d.isNull() && std::binary_search(state.WorkingDates.begin(), state.WorkingDates.end(), d);
}

int WorkingDateRoom(const CalendarState& state)
{
    return std::max(0, kWorkingDateCapacity - static_cast<int>(state.WorkingDates.size()));
}

bool AddWorkingDate(CalendarState& state, CalendarDate d)
{
    if (d.isNull() || IsWorkingDate(state, d))
        return true;
    if (WorkingDateRoom(state) == 0)
        return false;
    state.WorkingDates.insert(std::lower_bound(state.WorkingDates.begin(), state.WorkingDates.end(), d), d);
    return true;
}

void RemoveWorkingDate(CalendarState& state, CalendarDate d)
{
    const auto at = std::lower_bound(state.WorkingDates.begin(), state.WorkingDates.end(), d);
    if (at != state.WorkingDates.end() && *at == d)
        state.WorkingDates.erase(at);
}

std::vector<CalendarDate> NormalizedWorkingDates(std::vector<CalendarDate> dates)
{
    std::erase_if(dates, [](CalendarDate d) { return d.isNull(); });
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

} // namespace daytab
