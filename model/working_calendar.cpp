#include "model/working_calendar.h"

#include "model/calendar.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>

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

// The order in which what falls on a date counts: the one rule of the whole
// calendar, which status() answers with and the arithmetic's exceptions are
// made of.  A listed holiday first; then a working date (the user's or a
// make-up day of the region), worked whatever else falls on it; then a
// public holiday of the region; then a day of a subscription; then the
// weekday's flag.
DayKind WorkingCalendar::kindOf(CalendarDate::Serial s, const RegionHoliday* regionDay,
                                const SubscribedDay* subscribedDay) const
{
    const bool workingWeekday = onWorkingWeekday(s);
    if (std::binary_search(listed_.begin(), listed_.end(), s))
        return DayKind::Holiday;
    if (std::binary_search(working_.begin(), working_.end(), s))
        return regionDay != nullptr ? DayKind::WorkedHoliday : workingWeekday ? DayKind::Working : DayKind::WorkedWeekend;
    if (regionDay != nullptr)
        return DayKind::RegionHoliday;
    if (subscribedDay != nullptr)
        return DayKind::SubscribedHoliday;
    return workingWeekday ? DayKind::Working : DayKind::Weekend;
}

bool WorkingCalendar::onWorkingWeekday(CalendarDate::Serial s) const
{
    return (workingWeekdays_ >> WeekdayIndex(s) & 1u) != 0;
}

const SubscribedDay* WorkingCalendar::findSubscribed(CalendarDate d) const
{
    const auto at = std::lower_bound(subscribed_.begin(), subscribed_.end(), d,
                                     [](const SubscribedDay& day, CalendarDate x) { return day.date < x; });
    return at != subscribed_.end() && at->date == d ? &*at : nullptr;
}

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
    // The user's working dates and the region's make-up days count alike.
    std::vector<CalendarDate> worked(workingDates.begin(), workingDates.end());
    const std::span<const CalendarDate> madeUp = region_.makeUpDays();
    worked.insert(worked.end(), madeUp.begin(), madeUp.end());
    working_ = serials(worked);

    // Only a date that something falls on can differ from its weekday: each
    // one that kindOf makes a working day on a weekend day adds a day, each
    // one it makes a day off on a working weekday takes one away.
    std::vector<CalendarDate> marked;
    marked.reserve(listed_.size() + working_.size() + region_.holidays().size() + subscribed_.size());
    for (const std::vector<CalendarDate::Serial>* list : {&listed_, &working_})
        for (const CalendarDate::Serial s : *list)
            marked.push_back(CalendarDate::fromSerial(s));
    for (const RegionHoliday& h : region_.holidays())
        marked.push_back(h.date);
    for (const SubscribedDay& h : subscribed_)
        marked.push_back(h.date);
    std::int64_t sum = 0;
    for (const CalendarDate::Serial s : serials(marked)) {
        const CalendarDate d = CalendarDate::fromSerial(s);
        const bool works = IsWorkingKind(kindOf(s, region_.find(d), findSubscribed(d)));
        if (works == onWorkingWeekday(s))
            continue;
        exceptions_.push_back(s);
        prefix_.push_back(sum += works ? 1 : -1);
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
    const RegionHoliday* regionDay = region_.find(d);
    const SubscribedDay* subscribedDay = findSubscribed(d);
    const DayKind kind = kindOf(d.serial(), regionDay, subscribedDay);
    switch (kind) {
    case DayKind::Holiday: {
        const auto named = std::lower_bound(names_.begin(), names_.end(), d.serial(),
                                            [](const auto& entry, CalendarDate::Serial s) { return entry.first < s; });
        const bool hasName = named != names_.end() && named->first == d.serial();
        return {.kind = kind, .name = hasName ? named->second : std::string()};
    }
    case DayKind::WorkedHoliday:
        return {.kind = kind, .name = regionDay->joinedNames(), .observed = regionDay->observed(),
                .madeUp = region_.isMakeUpDay(d)};
    case DayKind::Working:
    case DayKind::WorkedWeekend:
        return {.kind = kind, .madeUp = region_.isMakeUpDay(d)};
    case DayKind::RegionHoliday:
        return {.kind = kind, .name = regionDay->joinedNames(), .observed = regionDay->observed(),
                .regionType = regionDay->type(), .estimated = region_.estimated(d)};
    case DayKind::SubscribedHoliday:
        return {.kind = kind, .name = subscribedDay->name, .source = subscribedDay->source};
    default:
        return {.kind = kind};
    }
}

DayStatus WorkingCalendar::weekdayStatus(int weekday) const
{
    assert(weekday >= 1 && weekday <= 7);
    return {.kind = (workingWeekdays_ >> (weekday - 1) & 1u) ? DayKind::Working : DayKind::Weekend};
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
