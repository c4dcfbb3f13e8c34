#include "model/working_calendar.h"

#include "model/calendar.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <iterator>

namespace daytab {

namespace {

constexpr int kDaysPerWeek = std::chrono::weeks{1} / std::chrono::days{1};

// Weekday 0 = Sunday ... 6 = Saturday of a day serial (serial 0, the day
// before 1 January 0001, is a Sunday).
constexpr int WeekdayIndex(std::int64_t serial)
{
    return static_cast<int>(serial % kDaysPerWeek);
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

} // namespace

WorkingCalendar::WorkingCalendar(const std::array<Flag, 8>& weekendDays, std::span<const CalendarDate> holidays,
                                 RegionCalendar region)
    : region_(std::move(region))
{
    for (int w = 0; w < kDaysPerWeek; ++w)
        if (!IsWeekendFlag(weekendDays[static_cast<std::size_t>(w) + 1]))
            workingWeekdays_ |= 1u << w;
    listed_.reserve(holidays.size());
    for (const CalendarDate h : holidays)
        if (!h.isNull())
            listed_.push_back(h.serial());
    std::sort(listed_.begin(), listed_.end());
    listed_.erase(std::unique(listed_.begin(), listed_.end()), listed_.end());
    // A holiday on a weekend day is a weekend day anyway: only the others
    // take a working day away.
    const auto takesADay = [this](CalendarDate::Serial h) { return workingWeekdays_ >> WeekdayIndex(h) & 1u; };
    const std::span<const RegionHoliday> regionDays = region_.holidays();
    holidays_.reserve(listed_.size() + regionDays.size());
    std::copy_if(listed_.begin(), listed_.end(), std::back_inserter(holidays_), takesADay);
    const auto listedEnd = holidays_.size();
    for (const RegionHoliday& h : regionDays)
        if (takesADay(h.date.serial()))
            holidays_.push_back(h.date.serial());
    // Both parts are in order already: one merge, and a date on both once.
    std::inplace_merge(holidays_.begin(), holidays_.begin() + static_cast<std::ptrdiff_t>(listedEnd), holidays_.end());
    holidays_.erase(std::unique(holidays_.begin(), holidays_.end()), holidays_.end());
}

namespace {

std::vector<CalendarDate> DatesOf(std::span<const Holiday> holidays)
{
    std::vector<CalendarDate> dates;
    dates.reserve(holidays.size());
    for (const Holiday& h : holidays)
        dates.push_back(h.date);
    return dates;
}

} // namespace

WorkingCalendar::WorkingCalendar(const CalendarState& state)
    : WorkingCalendar(state.WeekendDays, DatesOf(ListedHolidays(state)), state.Region)
{
    for (const Holiday& h : ListedHolidays(state))
        if (!h.name.empty() && !h.date.isNull())
            names_.emplace_back(h.date.serial(), h.name);
    std::sort(names_.begin(), names_.end());
}

DayStatus WorkingCalendar::status(CalendarDate d) const
{
    if (d.isNull())
        return {};
    if (std::binary_search(listed_.begin(), listed_.end(), d.serial())) {
        const auto named = std::lower_bound(names_.begin(), names_.end(), d.serial(),
                                            [](const auto& entry, CalendarDate::Serial s) { return entry.first < s; });
        const bool hasName = named != names_.end() && named->first == d.serial();
        return {DayKind::Holiday, hasName ? named->second : std::string()};
    }
    if (const RegionHoliday* h = region_.find(d))
        return {DayKind::RegionHoliday, h->joinedNames(), h->observed(), h->type(), region_.estimated(d)};
    return weekdayStatus(d.weekday());
}

DayStatus WorkingCalendar::weekdayStatus(int weekday) const
{
    return {(workingWeekdays_ >> (weekday - 1) & 1u) ? DayKind::Working : DayKind::Weekend, {}};
}

std::int64_t WorkingCalendar::workingDaysUpTo(std::int64_t serial) const
{
    const WorkingWeek week(workingWeekdays_, 0);
    const auto holidays = std::upper_bound(holidays_.begin(), holidays_.end(), serial) - holidays_.begin();
    return week.rank(0, serial) - holidays;
}

// Let c be the number of holidays that count before the answer.  The answer
// is then the (n + c)-th working weekday after base.  The working days in
// (base, h] for a holiday h are the working weekdays there less the holidays
// there; this grows along the list, so a binary search finds the first
// holiday by which n working days have passed, and c is the number of
// holidays after base and before it.
std::int64_t WorkingCalendar::nthWorkingDayAfter(std::int64_t base, std::int64_t n) const
{
    if (workingWeekdays_ == 0)
        return 0;
    const WorkingWeek week(workingWeekdays_, base);
    const auto after = std::upper_bound(holidays_.begin(), holidays_.end(), base);
    const auto by = std::partition_point(after, holidays_.end(), [&](const CalendarDate::Serial& h) {
        const std::int64_t holidaysUpTo = &h - &*after + 1;
        return week.rank(base, h) - holidaysUpTo < n;
    });
    const std::int64_t answer = week.nth(base, n + (by - after));
    return answer > CalendarDate::last().serial() ? 0 : answer;
}

CalendarDate WorkingCalendar::nextWorkingDay(CalendarDate d) const
{
    // The first working day on or after d is the first one after the day
    // before d.
    if (d.isNull())
        return {};
    return CalendarDate::fromSerial(nthWorkingDayAfter(std::int64_t{d.serial()} - 1, 1));
}

CalendarDate WorkingCalendar::addWorkingDays(CalendarDate d, int n) const
{
    if (n <= 0 || d.isNull())
        return d;
    return CalendarDate::fromSerial(nthWorkingDayAfter(d.serial(), n));
}

std::int64_t WorkingCalendar::workingDayOfRank(std::int64_t rank) const
{
    return rank < 1 ? 0 : nthWorkingDayAfter(0, rank);
}

CalendarDate WorkingCalendar::previousWorkingDay(CalendarDate d) const
{
    if (d.isNull())
        return {};
    return CalendarDate::fromSerial(workingDayOfRank(workingDaysUpTo(d.serial())));
}

CalendarDate WorkingCalendar::subtractWorkingDays(CalendarDate d, int n) const
{
    if (n <= 0 || d.isNull())
        return d;
    // The working days before d are ranked 1 .. workingDaysUpTo(d - 1); the
    // n-th of them counted back from d has the rank n - 1 below the last.
    return CalendarDate::fromSerial(workingDayOfRank(workingDaysUpTo(std::int64_t{d.serial()} - 1) - n + 1));
}

int WorkingCalendar::countWorkingDays(CalendarDate from, CalendarDate to) const
{
    if (from.isNull() || to.isNull())
        return 0;
    // At most the 3.6 million days of the range: an int holds it.
    return static_cast<int>(workingDaysUpTo(to.serial()) - workingDaysUpTo(from.serial()));
}

} // namespace daytab
