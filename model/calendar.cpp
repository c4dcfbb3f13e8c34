#include "calendar.h"

#include <algorithm>
#include <array>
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

constexpr std::int64_t kDaysPerWeek = std::chrono::weeks{1} / std::chrono::days{1};

// The working weekdays of the week that follows a day, as day offsets 1..7
// from it, in order; count of them in `size`.
struct WorkingWeek {
    std::array<std::int64_t, kDaysPerWeek> offsets{};
    std::int64_t size = 0;
    std::uint8_t workingMask = 0;   // bit w: weekday index w (0 = Sunday) is a working weekday
};

// Weekday index 0 = Sunday ... 6 = Saturday of a day serial (serial 0, the
// day before 1 January 0001, is a Sunday).
constexpr int WeekdayIndex(std::int64_t serial)
{
    return static_cast<int>(serial % kDaysPerWeek);
}

WorkingWeek WorkingWeekAfter(const CalendarState& state, std::int64_t base)
{
    WorkingWeek week;
    for (int w = 0; w < kDaysPerWeek; ++w)
        if (state.WeekendDays[w + 1] != Flag::kTrue)
            week.workingMask |= static_cast<std::uint8_t>(1u << w);
    for (std::int64_t step = 1; step <= kDaysPerWeek; ++step)
        if (week.workingMask >> WeekdayIndex(base + step) & 1u)
            week.offsets[week.size++] = step;
    return week;
}

// The serial of the n-th working day (n >= 1) strictly after the day with
// serial `base` (which may be 0, the day before the first one), or 0 when it
// would lie after the last supported day or there is no working weekday.
//
// The j-th working weekday after base is found by whole weeks: (j - 1) / k
// weeks of k working weekdays, then the ((j - 1) % k + 1)-th working weekday
// of the next week.  Each listed holiday on a working weekday that lies
// between base and that day pushes the answer one working weekday further;
// the holidays are taken in order, from the first one after base, each once
// (a repeated entry and a holiday on a weekend day count for nothing).
std::int64_t NthWorkingDayAfter(const CalendarState& state, std::int64_t base, std::int64_t n)
{
    const WorkingWeek week = WorkingWeekAfter(state, base);
    if (week.size == 0)
        return 0;
    const auto [begin, end] = holidayRange(state);
    auto next = std::upper_bound(begin, end, base,
                                 [](std::int64_t serial, CalendarDate h) { return serial < h.serial(); });
    std::int64_t previous = base;   // the last holiday looked at
    std::int64_t weeks = (n - 1) / week.size;
    std::int64_t inWeek = (n - 1) % week.size;   // 0-based among the working weekdays of a week
    for (;;) {
        const std::int64_t target = base + weeks * kDaysPerWeek + week.offsets[inWeek];
        if (target > CalendarDate::last().serial())
            return 0;
        std::int64_t pushed = 0;
        for (; next != end && next->serial() <= target; ++next) {
            const std::int64_t h = next->serial();
            pushed += h != previous && (week.workingMask >> WeekdayIndex(h) & 1u);
            previous = h;
        }
        if (pushed == 0)
            return target;
        inWeek += pushed;
        if (inWeek >= week.size) {
            weeks += inWeek / week.size;
            inWeek %= week.size;
        }
    }
}

} // namespace

CalendarDate NextWorkingDay(const CalendarState& state, CalendarDate d)
{
    // The first working day on or after d is the first one after the day
    // before d.
    if (d.isNull())
        return {};
    return CalendarDate::fromSerial(NthWorkingDayAfter(state, std::int64_t{d.serial()} - 1, 1));
}

CalendarDate AddWorkingDays(const CalendarState& state, CalendarDate d, std::int16_t n)
{
    if (n <= 0 || d.isNull())
        return d;
    return CalendarDate::fromSerial(NthWorkingDayAfter(state, d.serial(), n));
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
