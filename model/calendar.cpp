#include "calendar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <type_traits>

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

constexpr int kDaysPerWeek = std::chrono::weeks{1} / std::chrono::days{1};

// Weekday index 0 = Sunday ... 6 = Saturday of a day serial (serial 0, the
// day before 1 January 0001, is a Sunday).
constexpr int WeekdayIndex(std::int64_t serial)
{
    return static_cast<int>(serial % kDaysPerWeek);
}

// Bit w set: weekday index w is a working weekday.
unsigned WorkingWeekdayMask(const CalendarState& state)
{
    unsigned mask = 0;
    for (int w = 0; w < kDaysPerWeek; ++w)
        if (state.WeekendDays[w + 1] != Flag::kTrue)
            mask |= 1u << w;
    return mask;
}

// The number of set bits of each 7-bit mask (std::popcount is a library call
// on processors without a population count instruction).
constexpr auto kSetBits = [] {
    std::array<std::uint8_t, 128> bits{};
    for (unsigned m = 0; m < bits.size(); ++m)
        bits[m] = static_cast<std::uint8_t>(std::popcount(m));
    return bits;
}();

// The working weekdays of the week that follows a day `base`, as a mask of
// offsets: bit j set when base + j + 1 is a working weekday.
struct WorkingWeek {
    unsigned offsets = 0;
    int size = 0;

    WorkingWeek(unsigned mask, std::int64_t base)
    {
        const int r = WeekdayIndex(base + 1);
        offsets = ((mask >> r) | (mask << (kDaysPerWeek - r))) & 0x7Fu;
        size = kSetBits[offsets];
    }

    // How many working weekdays lie in (base, day], for day >= base.
    std::int64_t rank(std::int64_t base, std::int64_t day) const
    {
        const std::int64_t distance = day - base;
        const auto rest = static_cast<unsigned>(distance % kDaysPerWeek);
        return distance / kDaysPerWeek * size + kSetBits[offsets & ((1u << rest) - 1u)];
    }

    // The m-th working weekday after base (m >= 1; size > 0).
    std::int64_t nth(std::int64_t base, std::int64_t m) const
    {
        unsigned left = offsets;
        for (std::int64_t skip = (m - 1) % size; skip > 0; --skip)
            left &= left - 1;   // drop the lowest working weekday
        return base + (m - 1) / size * kDaysPerWeek + std::countr_zero(left) + 1;
    }
};

// For one weekend set and holiday list: the listed days that count as
// holidays, in order.  An entry counts when it falls on a working weekday and
// differs from the entry before it (a holiday on a weekend day is a weekend
// day anyway, and a repeated entry is one day).  Worked out once per list and
// weekend set and kept for the next call, so an answer costs a comparison of
// the list and two binary searches.
struct CountedHolidays {
    unsigned mask = ~0u;
    int listed = -1;
    std::array<CalendarDate, kHolidayCapacity> list{};   // the list as it was
    std::array<std::int64_t, kHolidayCapacity> counted{};
    int size = 0;

    bool matches(const CalendarState& state, unsigned weekdays, int entries) const
    {
        static_assert(std::is_trivially_copyable_v<CalendarDate> && sizeof(CalendarDate) == sizeof(std::int32_t));
        return mask == weekdays && listed == entries &&
               std::memcmp(list.data(), state.Holidays.data() + 1, sizeof(CalendarDate) * entries) == 0;
    }

    void build(const CalendarState& state, unsigned weekdays, int entries)
    {
        mask = weekdays;
        listed = entries;
        std::copy(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + entries, list.begin());
        size = 0;
        for (int i = 0; i < entries; ++i)
            if ((mask >> WeekdayIndex(list[i].serial()) & 1u) && (i == 0 || list[i] != list[i - 1]))
                counted[size++] = list[i].serial();
    }
};

const CountedHolidays& CountedHolidaysOf(const CalendarState& state, unsigned mask)
{
    thread_local CountedHolidays holidays;
    const int entries = std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity);
    if (!holidays.matches(state, mask, entries))
        holidays.build(state, mask, entries);
    return holidays;
}

// The serial of the n-th working day (n >= 1) strictly after the day with
// serial `base` (which may be 0, the day before the first one), or 0 when it
// would lie after the last supported day or there is no working weekday.
//
// Let c be the number of holidays that count before the answer.  The answer
// is then the (n + c)-th working weekday after base.  The working days in
// (base, h] for a counted holiday h are the working weekdays there less the
// counted holidays there; this grows along the list, so a binary search
// finds the first holiday by which n working days have passed, and c is the
// number of counted holidays after base and before it.
std::int64_t NthWorkingDayAfter(const CalendarState& state, std::int64_t base, std::int64_t n)
{
    const unsigned mask = WorkingWeekdayMask(state);
    if (mask == 0)
        return 0;
    const WorkingWeek week(mask, base);
    const CountedHolidays& holidays = CountedHolidaysOf(state, mask);
    const auto begin = holidays.counted.begin();
    const auto end = begin + holidays.size;
    const auto after = std::upper_bound(begin, end, base);
    const auto by = std::partition_point(after, end, [&](const std::int64_t& h) {
        const std::int64_t countedUpTo = &h - &*after + 1;
        return week.rank(base, h) - countedUpTo < n;
    });
    const std::int64_t answer = week.nth(base, n + (by - after));
    return answer > CalendarDate::last().serial() ? 0 : answer;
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
    const std::chrono::year_month_day moved = d.ymd() + std::chrono::years{years};
    // 29 February into a common year becomes the last day of February.
    return CalendarDate::fromYmd(moved.ok() ? moved : moved.year() / moved.month() / std::chrono::last);
}

} // namespace daytab
