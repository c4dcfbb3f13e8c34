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
                                 RegionCalendar region, std::span<const CalendarDate> workingDates,
                                 std::span<const Subscription> subscriptions)
    : region_(std::move(region)), subscribed_(SubscribedDays(subscriptions))
{
    for (int w = 0; w < kDaysPerWeek; ++w)
        if (!IsWeekendFlag(weekendDays[static_cast<std::size_t>(w) + 1]))
            workingWeekdays_ |= 1u << w;
    const auto serials = [](auto&& dates) {
        std::vector<CalendarDate::Serial> out;
        for (const CalendarDate d : dates)
            if (!d.isNull())
                out.push_back(d.serial());
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    };
    listed_ = serials(holidays);
    // The user's working dates and the region's make-up days count alike; a
    // listed holiday stays one.
    std::vector<CalendarDate> worked(workingDates.begin(), workingDates.end());
    const std::span<const CalendarDate> madeUp = region_.makeUpDays();
    worked.insert(worked.end(), madeUp.begin(), madeUp.end());
    working_ = serials(worked);
    std::erase_if(working_, [this](CalendarDate::Serial s) { return std::binary_search(listed_.begin(), listed_.end(), s); });

    const auto onWorkingWeekday = [this](CalendarDate::Serial s) { return (workingWeekdays_ >> WeekdayIndex(s) & 1u) != 0; };
    const auto isWorked = [this](CalendarDate::Serial s) { return std::binary_search(working_.begin(), working_.end(), s); };
    // A holiday on a weekend day is a weekend day anyway: only the others
    // take a working day away, and a working date only adds one on a
    // weekend day.
    std::vector<std::pair<CalendarDate::Serial, int>> changes;
    for (const CalendarDate::Serial h : listed_)
        if (onWorkingWeekday(h))
            changes.emplace_back(h, -1);
    for (const RegionHoliday& h : region_.holidays())
        if (onWorkingWeekday(h.date.serial()) && !isWorked(h.date.serial()))
            changes.emplace_back(h.date.serial(), -1);
    for (const SubscribedDay& h : subscribed_)
        if (onWorkingWeekday(h.date.serial()) && !isWorked(h.date.serial()))
            changes.emplace_back(h.date.serial(), -1);
    for (const CalendarDate::Serial w : working_)
        if (!onWorkingWeekday(w))
            changes.emplace_back(w, +1);
    std::sort(changes.begin(), changes.end());
    // A date both listed and a region's or a subscription's holiday takes
    // its day once.
    changes.erase(std::unique(changes.begin(), changes.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  changes.end());
    exceptions_.reserve(changes.size());
    prefix_.reserve(changes.size());
    std::int64_t sum = 0;
    for (const auto& [serial, change] : changes) {
        exceptions_.push_back(serial);
        prefix_.push_back(sum += change);
    }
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
    : WorkingCalendar(state.WeekendDays, DatesOf(ListedHolidays(state)), state.Region, state.WorkingDates,
                      state.Subscriptions)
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
    const RegionHoliday* regionDay = region_.find(d);
    if (std::binary_search(working_.begin(), working_.end(), d.serial())) {
        const bool madeUp = region_.isMakeUpDay(d);
        if (regionDay != nullptr)
            return {DayKind::WorkedHoliday, regionDay->joinedNames(), regionDay->observed(), madeUp};
        const DayKind kind = weekdayStatus(d.weekday()).working() ? DayKind::Working : DayKind::WorkedWeekend;
        return {kind, {}, false, madeUp};
    }
    if (regionDay != nullptr)
        return {DayKind::RegionHoliday, regionDay->joinedNames(), regionDay->observed(), false, regionDay->type(),
                region_.estimated(d)};
    const auto subscribed = std::lower_bound(subscribed_.begin(), subscribed_.end(), d,
                                             [](const SubscribedDay& day, CalendarDate x) { return day.date < x; });
    if (subscribed != subscribed_.end() && subscribed->date == d) {
        DayStatus status{DayKind::SubscribedHoliday, subscribed->name};
        status.source = subscribed->source;
        return status;
    }
    return weekdayStatus(d.weekday());
}

DayStatus WorkingCalendar::weekdayStatus(int weekday) const
{
    return {(workingWeekdays_ >> (weekday - 1) & 1u) ? DayKind::Working : DayKind::Weekend, {}};
}

std::int64_t WorkingCalendar::workingDaysUpTo(std::int64_t serial) const
{
    const WorkingWeek week(workingWeekdays_, 0);
    const auto upTo = std::upper_bound(exceptions_.begin(), exceptions_.end(), serial) - exceptions_.begin();
    return week.rank(0, serial) + exceptionsBefore(static_cast<std::size_t>(upTo));
}

// The working days in (base, x] are the working weekdays there plus what the
// exceptions there add and take.  This grows with x, so a binary search
// finds the first exception e by which n working days have passed.  Let c be
// what the exceptions after base and before e add and take.  Before e only
// working weekdays count: the answer is the (n - c)-th working weekday after
// base when that lies before e, else e itself (a working date that adds the
// n-th day).
std::int64_t WorkingCalendar::nthWorkingDayAfter(std::int64_t base, std::int64_t n) const
{
    const WorkingWeek week(workingWeekdays_, base);
    const auto after = std::upper_bound(exceptions_.begin(), exceptions_.end(), base);
    const std::int64_t before = exceptionsBefore(static_cast<std::size_t>(after - exceptions_.begin()));
    const auto by = std::partition_point(after, exceptions_.end(), [&](const CalendarDate::Serial& e) {
        const auto index = static_cast<std::size_t>(&e - exceptions_.data());
        return week.rank(base, e) + prefix_[index] - before < n;
    });
    const std::int64_t c = exceptionsBefore(static_cast<std::size_t>(by - exceptions_.begin())) - before;
    std::int64_t answer = 0;
    if (workingWeekdays_ != 0) {
        answer = week.nth(base, n - c);
        if (by != exceptions_.end() && answer >= *by)
            answer = *by;
    } else if (by != exceptions_.end()) {
        answer = *by;
    }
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
