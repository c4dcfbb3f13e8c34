#include "model/calendar.h"

#include "model/working_calendar.h"

#include <algorithm>
#include <chrono>

namespace daytab {

void SetStartupDefaults(CalendarState& state, CalendarDate today)
{
    state.CurrentMonth = today;
    state.SelectionActive = Flag::kFalse;
    state.WeekendDays.fill(Flag::kFalse);
    state.WeekendDays[1] = Flag::kTrue;   // Sunday
    state.WeekendDays[7] = Flag::kTrue;   // Saturday
    state.HolidayCount = 0;
    state.HolidayCapacity = kHolidayCapacity;
    state.Holidays.fill(Holiday());
    state.Region = {};
    state.WorkingDates.clear();
    state.Subscriptions.clear();
}

void BuildMonthGrid(CalendarState& state, CalendarDate month)
{
    for (auto& row : state.MonthGrid)
        row.fill(CalendarDate());
    if (month.isNull())
        return;

    // Whole weeks from the Sunday on or before the 1st to the Saturday on or
    // after the last day.  Days outside years 1 to 9999 (the Sunday before
    // 1 January 0001, the Saturday after 31 December 9999) stay blank.
    using namespace std::chrono;
    const year_month ym = month.ymd().year() / month.ymd().month();
    const sys_days first{ym / 1};
    const sys_days last{ym / std::chrono::last};
    const sys_days firstSunday = first - (weekday{first} - Sunday);
    const sys_days lastSaturday = last + (Saturday - weekday{last});

    sys_days day = firstSunday;
    for (auto row = state.MonthGrid.begin() + 1; row != state.MonthGrid.end() && day <= lastSaturday; ++row)
        for (auto cell = row->begin() + 1; cell != row->end(); ++cell, day += days{1})
            *cell = CalendarDate::fromSysDays(day);
}

namespace {

// Holidays[1..HolidayCount] as a range of slots that may be written.
std::pair<Holiday*, Holiday*> holidayRange(CalendarState& state)
{
    Holiday* const begin = state.Holidays.data() + 1;
    return {begin, begin + ListedHolidays(state).size()};
}

std::pair<const Holiday*, const Holiday*> holidayRange(const CalendarState& state)
{
    const std::span<const Holiday> listed = ListedHolidays(state);
    return {listed.data(), listed.data() + listed.size()};
}

bool EarlierThan(const Holiday& holiday, CalendarDate d)
{
    return holiday.date < d;
}

// The first entry on or after d (the list is in ascending order).
template <typename State>
auto firstOnOrAfter(State& state, CalendarDate d)
{
    const auto [begin, end] = holidayRange(state);
    return std::pair{std::lower_bound(begin, end, d, EarlierThan), end};
}

template <typename State>
auto* findHoliday(State& state, CalendarDate d)
{
    const auto [at, end] = firstOnOrAfter(state, d);
    return at != end && at->date == d && !d.isNull() ? at : nullptr;
}

} // namespace

std::span<const Holiday> ListedHolidays(const CalendarState& state)
{
    return std::span(state.Holidays).subspan(1, static_cast<std::size_t>(std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity)));
}

int HolidayRoom(const CalendarState& state)
{
    return std::max(0, std::min<int>(state.HolidayCapacity, kHolidayCapacity) - state.HolidayCount);
}

bool IsHoliday(const CalendarState& state, CalendarDate d)
{
    return findHoliday(state, d) != nullptr;
}

const Holiday* FindHoliday(const CalendarState& state, CalendarDate d)
{
    return findHoliday(state, d);
}

void AddHoliday(CalendarState& state, CalendarDate d, std::string name)
{
    if (d.isNull() || HolidayRoom(state) == 0 || state.HolidayCount < 0)
        return;
    const auto [at, end] = firstOnOrAfter(state, d);
    // Listed twice, a date would stay a holiday after one removal.
    if (at != end && at->date == d)
        return;
    std::move_backward(at, end, end + 1);
    *at = Holiday(d, std::move(name));
    ++state.HolidayCount;
}

void RemoveHoliday(CalendarState& state, CalendarDate d)
{
    if (d.isNull())
        return;
    const auto [begin, end] = holidayRange(state);
    const auto at = std::find_if(begin, end, [d](const Holiday& h) { return h.date == d; });
    if (at == end)
        return;
    std::move(at + 1, end, at);   // the slot that falls out of use is left as it is
    --state.HolidayCount;
}

bool SetHolidayName(CalendarState& state, CalendarDate d, std::string name)
{
    Holiday* holiday = findHoliday(state, d);
    if (holiday == nullptr)
        return false;
    holiday->name = std::move(name);
    return true;
}

int CountHolidaysBefore(const CalendarState& state, CalendarDate d)
{
    const auto [begin, end] = holidayRange(state);
    return static_cast<int>(std::lower_bound(begin, end, d, EarlierThan) - begin);
}

int RemoveHolidaysBefore(CalendarState& state, CalendarDate d)
{
    const auto [begin, end] = holidayRange(state);
    const auto keep = std::lower_bound(begin, end, d, EarlierThan);
    const auto removed = static_cast<int>(keep - begin);
    if (removed == 0)
        return 0;   // moving the list onto itself would empty its names
    std::move(keep, end, begin);
    state.HolidayCount = static_cast<std::int16_t>(state.HolidayCount - removed);
    return removed;
}

int CountWeekendDays(const CalendarState& state)
{
    return CountWeekendDays(state.WeekendDays);
}

int CountWeekendDays(const std::array<Flag, 8>& weekendDays)
{
    return static_cast<int>(std::count_if(weekendDays.begin() + 1, weekendDays.end(), IsWeekendFlag));
}

bool MayAddWeekendDay(const CalendarState& state)
{
    return CountWeekendDays(state) < kMostWeekendDays;
}

CalendarDate NextWorkingDay(const CalendarState& state, CalendarDate d)
{
    return WorkingCalendar(state).nextWorkingDay(d);
}

CalendarDate AddWorkingDays(const CalendarState& state, CalendarDate d, std::int16_t n)
{
    return WorkingCalendar(state).addWorkingDays(d, n);
}

std::optional<std::int16_t> WorkDayCount(double number)
{
    if (!(number >= kMinWorkDayCount && number <= kMaxWorkDayCount))
        return std::nullopt;
    return static_cast<std::int16_t>(number);
}

CalendarDate StepYears(CalendarDate d, int years)
{
    if (d.isNull())
        return {};
    const std::int64_t wide = std::int64_t{d.year()} + years;   // no overflow for any count
    if (!IsCalendarYear(wide))
        return {};
    const std::chrono::year_month_day moved = d.ymd() + std::chrono::years{years};
    // 29 February into a common year becomes the last day of February.
    return CalendarDate::fromYmd(moved.ok() ? moved : moved.year() / moved.month() / std::chrono::last);
}

} // namespace daytab
