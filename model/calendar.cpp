#include "calendar.h"

#include <algorithm>
#include <array>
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

// The working weekdays of the week that follows a day `base`: their offsets
// 1..7 from it in order, how many there are, and for each offset 0..7 how
// many of them lie at or before it.
struct WorkingWeek {
    std::array<int, kDaysPerWeek> offsets{};
    std::array<int, kDaysPerWeek + 1> upTo{};
    int size = 0;

    WorkingWeek(unsigned mask, std::int64_t base)
    {
        for (int step = 1; step <= kDaysPerWeek; ++step) {
            if (mask >> WeekdayIndex(base + step) & 1u)
                offsets[size++] = step;
            upTo[step] = size;
        }
    }

    // How many working weekdays lie in (base, day], for day >= base.
    std::int64_t rank(std::int64_t base, std::int64_t day) const
    {
        const std::int64_t distance = day - base;
        return distance / kDaysPerWeek * size + upTo[distance % kDaysPerWeek];
    }

    // The m-th working weekday after base (m >= 1; size > 0).
    std::int64_t nth(std::int64_t base, std::int64_t m) const
    {
        return base + (m - 1) / size * kDaysPerWeek + offsets[(m - 1) % size];
    }
};

// For one weekend set and holiday list: how many entries of the list count as
// holidays, up to and including each entry.  An entry counts when it falls on
// a working weekday and differs from the entry before it (a holiday on a
// weekend day is a weekend day anyway, and a repeated entry is one day).
// Worked out once per list and weekend set and kept for the next call, so an
// answer costs a comparison of the list and two binary searches.
struct CountedHolidays {
    unsigned mask = ~0u;
    int count = -1;
    std::array<CalendarDate, kHolidayCapacity + 1> entries{};
    std::array<std::int16_t, kHolidayCapacity + 1> upTo{};   // upTo[i]: counted among entries 1..i

    bool matches(const CalendarState& state, unsigned weekdays, int listed) const
    {
        static_assert(std::is_trivially_copyable_v<CalendarDate> && sizeof(CalendarDate) == sizeof(std::int32_t));
        return mask == weekdays && count == listed &&
               std::memcmp(entries.data() + 1, state.Holidays.data() + 1, sizeof(CalendarDate) * listed) == 0;
    }

    void build(const CalendarState& state, unsigned weekdays, int listed)
    {
        mask = weekdays;
        count = listed;
        std::copy(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + listed, entries.begin() + 1);
        for (int i = 1; i <= listed; ++i) {
            const std::int64_t h = entries[i].serial();
            const bool counted = (mask >> WeekdayIndex(h) & 1u) && (i == 1 || entries[i] != entries[i - 1]);
            upTo[i] = static_cast<std::int16_t>(upTo[i - 1] + counted);
        }
    }
};

const CountedHolidays& CountedHolidaysOf(const CalendarState& state, unsigned mask)
{
    thread_local CountedHolidays counted;
    const int listed = std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity);
    if (!counted.matches(state, mask, listed))
        counted.build(state, mask, listed);
    return counted;
}

// The serial of the n-th working day (n >= 1) strictly after the day with
// serial `base` (which may be 0, the day before the first one), or 0 when it
// would lie after the last supported day or there is no working weekday.
//
// Let c be the number of counted holidays before the answer.  The answer is
// then the (n + c)-th working weekday after base.  The working days in
// (base, h] for a listed holiday h are the working weekdays there less the
// counted holidays there; this grows along the list, so a binary search
// finds the first holiday by which n working days have passed, and c is the
// number of counted holidays before it.
std::int64_t NthWorkingDayAfter(const CalendarState& state, std::int64_t base, std::int64_t n)
{
    const unsigned mask = WorkingWeekdayMask(state);
    if (mask == 0)
        return 0;
    const WorkingWeek week(mask, base);
    const CountedHolidays& holidays = CountedHolidaysOf(state, mask);
    // Entries first .. last - 1 (1-based) lie after base.
    const auto* const begin = holidays.entries.data() + 1;
    const auto* const end = begin + holidays.count;
    const int first = static_cast<int>(
        std::upper_bound(begin, end, base, [](std::int64_t serial, CalendarDate h) { return serial < h.serial(); }) -
        holidays.entries.data());
    const int last = holidays.count + 1;
    const int countedBefore = holidays.upTo[first - 1];
    const auto workingDaysBy = [&](int i) {
        return week.rank(base, holidays.entries[i].serial()) - (holidays.upTo[i] - countedBefore);
    };
    int lo = first, hi = last;   // the first entry in [lo, hi) by which n working days have passed
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (workingDaysBy(mid) >= n)
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::int64_t counted = holidays.upTo[lo - 1] - countedBefore;
    const std::int64_t answer = week.nth(base, n + counted);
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
    const int year = static_cast<int>(wide);
    for (int day = d.day(); day >= 28; --day)
        if (const CalendarDate moved = CalendarDate::fromYmd(year, d.month(), day); !moved.isNull())
            return moved;
    return CalendarDate::fromYmd(year, d.month(), d.day());
}

} // namespace daytab
