#include "calendar.h"

#include <algorithm>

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
    state.Holidays.fill(CalendarDate());
}

void BuildMonthGrid(CalendarState& state, CalendarDate month)
{
    for (auto& row : state.MonthGrid)
        row.fill(CalendarDate());
    if (month.isNull())
        return;

    // Work on serials so that the Sunday before 1 January 0001 and the
    // Saturday after 31 December 9999 can be counted; such cells stay blank.
    const std::int64_t firstOfMonth = std::int64_t{month.serial()} - month.day() + 1;
    const std::int64_t firstSunday = firstOfMonth - (CalendarDate::fromSerial(firstOfMonth).weekday() - 1);
    const CalendarDate lastOfMonth = [&] {
        const int y = month.year(), m = month.month();
        const CalendarDate firstOfNext = m == 12 ? CalendarDate::fromYmd(y + 1, 1, 1) : CalendarDate::fromYmd(y, m + 1, 1);
        return firstOfNext.isNull() ? CalendarDate::last() : firstOfNext - 1;
    }();
    const std::int64_t lastSaturday = std::int64_t{lastOfMonth.serial()} + (7 - lastOfMonth.weekday());

    std::int64_t serial = firstSunday;
    for (int row = 1; row <= 6 && serial <= lastSaturday; ++row)
        for (int column = 1; column <= 7; ++column, ++serial)
            state.MonthGrid[row][column] = CalendarDate::fromSerial(serial);
}

namespace {

// Holidays[1..HolidayCount] as a range.
template <typename State>
auto holidayRange(State& state)
{
    const auto begin = state.Holidays.begin() + 1;
    return std::pair{begin, begin + std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity)};
}

} // namespace

bool IsHoliday(const CalendarState& state, CalendarDate d)
{
    // The first entry on or after d decides (the list is in ascending order).
    const auto [begin, end] = holidayRange(state);
    const auto it = std::lower_bound(begin, end, d);
    return it != end && *it == d && !d.isNull();
}

void AddHoliday(CalendarState& state, CalendarDate d)
{
    if (d.isNull() || state.HolidayCount >= kHolidayCapacity || state.HolidayCount < 0)
        return;
    const auto [begin, end] = holidayRange(state);
    const auto at = std::upper_bound(begin, end, d);   // after any equal entry
    std::move_backward(at, end, end + 1);
    *at = d;
    ++state.HolidayCount;
}

void RemoveHoliday(CalendarState& state, CalendarDate d)
{
    if (d.isNull())
        return;
    const auto [begin, end] = holidayRange(state);
    const auto at = std::find(begin, end, d);
    if (at == end)
        return;
    std::move(at + 1, end, at);   // the slot that falls out of use is left as it is
    --state.HolidayCount;
}

int CountWeekendDays(const CalendarState& state)
{
    int n = 0;
    for (int i = 1; i <= 7; ++i)
        n += state.WeekendDays[i] == Flag::kTrue;
    return n;
}

bool IsWorkingDay(const CalendarState& state, CalendarDate d)
{
    return !d.isNull() && state.WeekendDays[d.weekday()] != Flag::kTrue && !IsHoliday(state, d);
}

namespace {

// The first working day on or after d, or the null date at the end of the
// range.  With at least one working weekday and at most 100 holidays this ends
// within a few hundred days.
CalendarDate ScanToWorkingDay(const CalendarState& state, CalendarDate d)
{
    while (!d.isNull() && !IsWorkingDay(state, d))
        d = d + 1;
    return d;
}

} // namespace

CalendarDate NextWorkingDay(const CalendarState& state, CalendarDate d)
{
    return CountWeekendDays(state) == 7 ? CalendarDate() : ScanToWorkingDay(state, d);
}

CalendarDate AddWorkingDays(const CalendarState& state, CalendarDate d, std::int16_t n)
{
    if (n > 0 && CountWeekendDays(state) == 7)
        return {};
    for (int i = 0; i < n && !d.isNull(); ++i)
        d = ScanToWorkingDay(state, d + 1);
    return d;
}

CalendarDate StepYears(CalendarDate d, int years)
{
    if (d.isNull())
        return {};
    const std::int64_t wide = std::int64_t{d.year()} + years;   // no overflow for any count
    if (wide < 1 || wide > 9999)
        return {};
    const int year = static_cast<int>(wide);
    for (int day = d.day(); day >= 28; --day)
        if (const CalendarDate moved = CalendarDate::fromYmd(year, d.month(), day); !moved.isNull())
            return moved;
    return CalendarDate::fromYmd(year, d.month(), d.day());
}

} // namespace daytab
