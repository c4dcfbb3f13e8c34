// The working-day arithmetic against its definition: NextWorkingDay,
// AddWorkingDays and a WorkingCalendar's answers jump by whole weeks and
// search the holiday list, and must give exactly what stepping one day at a
// time gives, for every weekend set, holiday list, start and count.
//
// Divisions:
//   The definition, one day at a time
//   Every weekend set, near the start of the calendar
//   Counting working days between two days
//   Holidays given in any order
//   Random calendars, counts up to the limits

#include "calendar.h"
#include "working_calendar.h"
#include "reference_working_day.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace daytab {
namespace {

using std::chrono::days;

constexpr CalendarDate D(int year, int month, int day) { return CalendarDate::fromYmd(year, month, day); }

std::string Show(CalendarDate d)
{
    return ::testing::PrintToString(d);
}

// --- The definition, one day at a time -------------------------------------------

bool ReferenceAllWeekend(const CalendarState& state)
{
    for (int w = 1; w <= 7; ++w)
        if (state.WeekendDays[w] != Flag::kTrue)
            return false;
    return true;
}

// Step to the next day while the day is not a working day; the null date
// once the steps leave the range.
CalendarDate ReferenceNext(const CalendarState& state, CalendarDate d)
{
    if (ReferenceAllWeekend(state))
        return {};
    while (!d.isNull() && !ReferenceWorking(state, d))
        d = d + days{1};
    return d;
}

// The same backwards: step to the day before while the day is not a working
// day.
CalendarDate ReferencePrevious(const CalendarState& state, CalendarDate d)
{
    if (ReferenceAllWeekend(state))
        return {};
    while (!d.isNull() && !ReferenceWorking(state, d))
        d = d - days{1};
    return d;
}

// The answers of AddWorkingDays(start, n) for n = 0 .. maxCount, by n steps
// of ReferenceNext(d + 1), all in one walk; with `step` -1 those of
// subtractWorkingDays, by steps of ReferencePrevious(d - 1).
std::vector<CalendarDate> ReferenceAnswers(const CalendarState& state, CalendarDate start, int maxCount, int step = 1)
{
    std::vector<CalendarDate> answers{start};
    CalendarDate d = start;
    for (int n = 1; n <= maxCount; ++n) {
        if (!d.isNull())
            d = step > 0 ? ReferenceNext(state, d + days{1}) : ReferencePrevious(state, d - days{1});
        answers.push_back(d);
    }
    return answers;
}

CalendarState StateWith(unsigned weekendMask, const std::vector<CalendarDate>& holidays)
{
    CalendarState state;
    SetStartupDefaults(state, D(2024, 1, 1));
    for (int w = 1; w <= 7; ++w)
        state.WeekendDays[w] = (weekendMask >> (w - 1) & 1u) ? Flag::kTrue : Flag::kFalse;
    // Straight into the list, so that repeated entries stay in: the
    // arithmetic must not count them twice either.
    std::vector<CalendarDate> sorted = holidays;
    std::sort(sorted.begin(), sorted.end());
    state.HolidayCount = static_cast<std::int16_t>(sorted.size());
    std::copy(sorted.begin(), sorted.end(), state.Holidays.begin() + 1);
    return state;
}

std::string Describe(const CalendarState& state, CalendarDate start)
{
    std::ostringstream os;
    os << "weekend {";
    for (int w = 1; w <= 7; ++w)
        if (state.WeekendDays[w] == Flag::kTrue)
            os << ' ' << w;
    os << " }, holidays {";
    for (int i = 1; i <= state.HolidayCount; ++i)
        os << ' ' << Show(state.Holidays[i].date);
    os << " }, region {";
    for (const RegionHoliday& h : state.Region.holidays())
        os << ' ' << Show(h.date);
    os << " }, working dates {";
    for (const CalendarDate d : state.WorkingDates)
        os << ' ' << Show(d);
    os << " }, make-up days {";
    for (const CalendarDate d : state.Region.makeUpDays())
        os << ' ' << Show(d);
    for (const Subscription& subscription : state.Subscriptions) {
        os << " }, subscribed " << subscription.name << " {";
        for (const Holiday& h : subscription.days)
            os << ' ' << Show(h.date);
    }
    os << " }, start " << Show(start);
    return os.str();
}

// Compares both routines and the calendar built once from the state with
// the definition for one calendar and start, for the counts given (any count
// below 0 must give the start).  The working days counted from the start to
// each answer must be the count, and back from the answer its negation.
void ExpectSameAsDefinition(const CalendarState& state, CalendarDate start, const std::vector<int>& counts)
{
    const int maxCount = std::max(0, *std::max_element(counts.begin(), counts.end()));
    const std::vector<CalendarDate> reference = ReferenceAnswers(state, start, maxCount);
    const std::vector<CalendarDate> backwards = ReferenceAnswers(state, start, maxCount, -1);
    const WorkingCalendar calendar(state);
    ASSERT_EQ(NextWorkingDay(state, start), ReferenceNext(state, start)) << Describe(state, start);
    ASSERT_EQ(calendar.nextWorkingDay(start), ReferenceNext(state, start)) << Describe(state, start);
    ASSERT_EQ(calendar.previousWorkingDay(start), ReferencePrevious(state, start)) << Describe(state, start);
    if (!start.isNull()) {
        ASSERT_EQ(calendar.isWorkingDay(start), ReferenceWorking(state, start)) << Describe(state, start);
    }
    for (const int n : counts) {
        const CalendarDate expected = n <= 0 ? start : reference[static_cast<std::size_t>(n)];
        ASSERT_EQ(AddWorkingDays(state, start, static_cast<std::int16_t>(n)), expected)
            << Describe(state, start) << ", count " << n << ": expected " << Show(expected);
        ASSERT_EQ(calendar.addWorkingDays(start, n), expected)
            << Describe(state, start) << ", count " << n << ": expected " << Show(expected);
        const CalendarDate back = n <= 0 ? start : backwards[static_cast<std::size_t>(n)];
        ASSERT_EQ(calendar.subtractWorkingDays(start, n), back)
            << Describe(state, start) << ", back by " << n << ": expected " << Show(back);
        if (n > 0 && !expected.isNull()) {
            ASSERT_EQ(calendar.countWorkingDays(start, expected), n) << Describe(state, start) << " to " << Show(expected);
            ASSERT_EQ(calendar.countWorkingDays(expected, start), -n) << Describe(state, start) << " to " << Show(expected);
        }
    }
}

std::vector<int> CountsFrom(int lo, int hi)
{
    std::vector<int> counts;
    for (int n = lo; n <= hi; ++n)
        counts.push_back(n);
    return counts;
}

// --- Every weekend set, near the start ----------------------------------------------

// Holiday lists placed around a base day; the starts run from three days
// before it to three weeks after it, so each list is met at every weekday
// and from before, on and after its days.
struct HolidaySet {
    const char* name;
    std::vector<int> offsets;   // days from the base
};

const std::vector<HolidaySet> kHolidaySets = {
    {"None", {}},
    {"One", {2}},
    {"OnTheBase", {0}},
    {"RunOfFive", {0, 1, 2, 3, 4}},
    {"RunOverAWholeWeekAndMore", {5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"EveryOtherDay", {-4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
    {"Repeated", {3, 3, 10, 10, 10, 11}},
    {"FarBeforeAndAfter", {-30, 400}},
    {"TwoWeeksSolid", {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
};

struct RangePart {
    const char* name;
    CalendarDate base;

    friend void PrintTo(const RangePart& part, std::ostream* os) { *os << part.name; }
};

class EveryWeekendSet : public ::testing::TestWithParam<RangePart> {};

TEST_P(EveryWeekendSet, NearTheStartSameAsStepping)
{
    const CalendarDate base = GetParam().base;
    const std::vector<int> counts = CountsFrom(-40, 40);
    // Masks 0 .. 126: no weekend day up to six of them; the seventh is
    // checked below.
    for (unsigned mask = 0; mask < 127; ++mask)
        for (const HolidaySet& set : kHolidaySets) {
            std::vector<CalendarDate> holidays;
            for (const int offset : set.offsets)
                if (const CalendarDate h = base + days{offset}; !h.isNull())
                    holidays.push_back(h);
            const CalendarState state = StateWith(mask, holidays);
            for (int offset = -3; offset <= 21; ++offset)
                if (const CalendarDate start = base + days{offset}; !start.isNull()) {
                    SCOPED_TRACE(set.name);
                    ExpectSameAsDefinition(state, start, counts);
                    if (HasFatalFailure())
                        return;
                }
        }
}

INSTANTIATE_TEST_SUITE_P(WorkingDays, EveryWeekendSet,
    ::testing::Values(RangePart{"MidRange", D(2024, 2, 28)},
                      RangePart{"FirstDays", CalendarDate::first()},
                      // Answers from here on pass 31 December 9999.
                      RangePart{"LastWeeks", D(9999, 12, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorkingDays, SevenWeekendDaysHaveNoAnswerForAPositiveCount)
{
    const CalendarState state = StateWith(0x7F, {D(2024, 3, 1)});
    const CalendarDate start = D(2024, 2, 28);
    EXPECT_TRUE(NextWorkingDay(state, start).isNull());
    for (const int n : {1, 2, 40, 32767})
        EXPECT_TRUE(AddWorkingDays(state, start, static_cast<std::int16_t>(n)).isNull()) << n;
    for (const int n : {0, -1, -32768})
        EXPECT_EQ(AddWorkingDays(state, start, static_cast<std::int16_t>(n)), start) << n;
}

TEST(WorkingDays, NullStartGivesNull)
{
    const CalendarState state = StateWith(0x41, {});
    EXPECT_TRUE(NextWorkingDay(state, CalendarDate()).isNull());
    for (const int n : {-32768, -1, 0, 1, 32767})
        EXPECT_TRUE(AddWorkingDays(state, CalendarDate(), static_cast<std::int16_t>(n)).isNull()) << n;
}

// One calendar changed between answers, in the ways the window and the
// settings file change it: each answer must follow the settings of its own moment.
TEST(WorkingDays, ChangedSettingsChangeTheNextAnswer)
{
    CalendarState state = StateWith(0x41, {D(2024, 3, 4), D(2024, 3, 6)});
    const CalendarDate start = D(2024, 3, 1);
    const std::vector<int> counts{1, 2, 3, 10, 32767};
    ExpectSameAsDefinition(state, start, counts);
    state.WeekendDays[4] = Flag::kTrue;   // Wednesday: the holiday on 6 March no longer counts
    ExpectSameAsDefinition(state, start, counts);
    state.Holidays[2] = D(2024, 3, 5);   // same number of entries, another date
    ExpectSameAsDefinition(state, start, counts);
    AddHoliday(state, D(2024, 3, 5));   // already listed: nothing changes
    ExpectSameAsDefinition(state, start, counts);
    RemoveHoliday(state, D(2024, 3, 4));
    ExpectSameAsDefinition(state, start, counts);
    state.WeekendDays[4] = Flag::kFalse;
    ExpectSameAsDefinition(state, start, counts);
}

// --- Counting working days between two days ------------------------------------------

// The number of working days w with from < w <= to, one day at a time; the
// negated count of to < w <= from when to is earlier.
int ReferenceCount(const CalendarState& state, CalendarDate from, CalendarDate to)
{
    const int sign = to < from ? -1 : 1;
    if (to < from)
        std::swap(from, to);
    int count = 0;
    for (CalendarDate d = from + days{1}; !d.isNull() && d <= to; d = d + days{1})
        count += ReferenceWorking(state, d);
    return sign * count;
}

constexpr unsigned kSatSunMask = 0x41;   // bit w - 1 for weekday w
constexpr CalendarDate kFirst = CalendarDate::first();
constexpr CalendarDate kLast = CalendarDate::last();   // a Friday

struct CountCase {
    const char* name;
    unsigned weekendMask;
    std::vector<CalendarDate> holidays;
    CalendarDate from, to;
    int expected;

    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class CountWorkingDays : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountWorkingDays, SameAsCountingDayByDay)
{
    const CountCase& c = GetParam();
    const CalendarState state = StateWith(c.weekendMask, c.holidays);
    const WorkingCalendar calendar(state);
    EXPECT_EQ(calendar.countWorkingDays(c.from, c.to), c.expected);
    EXPECT_EQ(ReferenceCount(state, c.from, c.to), c.expected) << "the row itself is wrong";
}

// January 2024: Monday the 1st, Friday the 5th, Saturday the 6th, Sunday the 7th.
constexpr CalendarDate Jan(int day) { return D(2024, 1, day); }

INSTANTIATE_TEST_SUITE_P(WorkingDays, CountWorkingDays,
    ::testing::Values(
        CountCase{"SameWorkingDay", kSatSunMask, {}, Jan(3), Jan(3), 0},
        CountCase{"SameWeekendDay", kSatSunMask, {}, Jan(6), Jan(6), 0},
        CountCase{"SameHoliday", kSatSunMask, {Jan(3)}, Jan(3), Jan(3), 0},
        CountCase{"FridayToMonday", kSatSunMask, {}, Jan(5), Jan(8), 1},
        CountCase{"MondayToFriday", kSatSunMask, {}, Jan(1), Jan(5), 4},
        CountCase{"MondayToNextMonday", kSatSunMask, {}, Jan(1), Jan(8), 5},
        CountCase{"MondayBackToFriday", kSatSunMask, {}, Jan(8), Jan(5), -1},
        CountCase{"NextMondayBackToMonday", kSatSunMask, {}, Jan(8), Jan(1), -5},
        CountCase{"SaturdayToSunday", kSatSunMask, {}, Jan(6), Jan(7), 0},
        CountCase{"SaturdayToNextSunday", kSatSunMask, {}, Jan(6), Jan(14), 5},
        CountCase{"SundayBackToSaturday", kSatSunMask, {}, Jan(14), Jan(6), -5},
        CountCase{"HolidayAtTheEnd", kSatSunMask, {Jan(8)}, Jan(5), Jan(8), 0},
        CountCase{"HolidayAtTheStart", kSatSunMask, {Jan(8)}, Jan(8), Jan(9), 1},
        CountCase{"HolidayAtTheStartBackwards", kSatSunMask, {Jan(8)}, Jan(9), Jan(8), -1},
        CountCase{"HolidayAtTheEndBackwards", kSatSunMask, {Jan(8)}, Jan(8), Jan(5), 0},
        CountCase{"HolidayOnASaturdayCountsOnce", kSatSunMask, {Jan(6)}, Jan(5), Jan(8), 1},
        CountCase{"HolidaysOutsideIgnored", kSatSunMask, {D(2023, 12, 29), Jan(9)}, Jan(1), Jan(8), 5},
        CountCase{"NoWeekend", 0, {}, Jan(1), D(2024, 12, 31), 365},
        CountCase{"NoWeekendOverALeapDay", 0, {}, D(2024, 2, 28), D(2024, 3, 1), 2},
        CountCase{"OnlyWednesday", 0x7F & ~(1u << 3), {Jan(17)}, Jan(1), Jan(31), 4},
        CountCase{"SevenWeekendDays", 0x7F, {}, Jan(1), D(2025, 1, 1), 0},
        CountCase{"FirstDayToItself", kSatSunMask, {}, kFirst, kFirst, 0},
        // 1 January 0001 is a Monday; the first week has five working days.
        CountCase{"FirstWeek", kSatSunMask, {}, kFirst, kFirst + days{6}, 4},
        CountCase{"FirstWeekWithTheFirstDayAHoliday", kSatSunMask, {kFirst}, kFirst, kFirst + days{7}, 5},
        CountCase{"LastWeek", kSatSunMask, {}, kLast - days{7}, kLast, 5},
        CountCase{"LastDayAHoliday", kSatSunMask, {kLast}, kLast - days{7}, kLast, 4},
        CountCase{"LastBackToFirst", 0, {}, kLast, kFirst, -(kLast.serial() - 1)},
        CountCase{"FirstToLastWithoutWeekend", 0, {kFirst, kLast}, kFirst, kLast, kLast.serial() - 2},
        CountCase{"NullFrom", kSatSunMask, {}, CalendarDate(), Jan(8), 0},
        CountCase{"NullTo", kSatSunMask, {}, Jan(8), CalendarDate(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole range with the default weekend and holidays near both ends and
// in its middle, against the day-by-day count.
TEST(WorkingDays, CountOverTheWholeRangeSameAsCountingDayByDay)
{
    const CalendarState state =
        StateWith(kSatSunMask, {kFirst, kFirst + days{1}, D(2024, 2, 29), D(2024, 3, 2), kLast - days{3}, kLast});
    const WorkingCalendar calendar(state);
    const int all = ReferenceCount(state, kFirst, kLast);
    EXPECT_EQ(calendar.countWorkingDays(kFirst, kLast), all);
    EXPECT_EQ(calendar.countWorkingDays(kLast, kFirst), -all);
    EXPECT_EQ(calendar.countWorkingDays(kFirst, D(2024, 3, 4)) + calendar.countWorkingDays(D(2024, 3, 4), kLast), all);
}

// --- Holidays given in any order --------------------------------------------------

// A calendar built from a holiday list in any order, with repeats and null
// entries, answers as the one built from the same dates in order, each once.
TEST(WorkingDays, HolidaysInAnyOrderWithRepeatsGiveTheSameCalendar)
{
    const std::vector<CalendarDate> given{Jan(10), Jan(3), CalendarDate(), Jan(10), Jan(6), Jan(3), Jan(22), Jan(10)};
    std::array<Flag, 8> weekend{};
    weekend[1] = weekend[7] = Flag::kTrue;
    const WorkingCalendar unordered(weekend, given);
    const CalendarState state = StateWith(kSatSunMask, {Jan(3), Jan(6), Jan(10), Jan(22)});
    const WorkingCalendar ordered(state);
    for (CalendarDate d = D(2023, 12, 20); d <= D(2024, 2, 10); d = d + days{1}) {
        ASSERT_EQ(unordered.isWorkingDay(d), ReferenceWorking(state, d)) << Show(d);
        ASSERT_EQ(unordered.nextWorkingDay(d), ordered.nextWorkingDay(d)) << Show(d);
        for (const int n : {1, 2, 5, 17})
            ASSERT_EQ(unordered.addWorkingDays(d, n), ordered.addWorkingDays(d, n)) << Show(d) << " + " << n;
        ASSERT_EQ(unordered.countWorkingDays(Jan(1), d), ReferenceCount(state, Jan(1), d)) << Show(d);
    }
}

// Only a set flag makes a weekend day, as in the window's state.
TEST(WorkingDays, OnlyASetFlagMakesAWeekendDay)
{
    std::array<Flag, 8> weekend{};
    weekend[1] = Flag::kTrue;
    weekend[7] = static_cast<Flag>(1);   // neither kTrue nor kFalse
    const WorkingCalendar calendar(weekend, std::span<const CalendarDate>{});
    EXPECT_TRUE(calendar.isWorkingDay(Jan(6)));
    EXPECT_FALSE(calendar.isWorkingDay(Jan(7)));
    EXPECT_EQ(calendar.nextWorkingDay(Jan(7)), Jan(8));
}

// --- Random calendars, counts up to the limits -------------------------------------

struct RandomCalendar {
    CalendarState state;
    CalendarDate start;
};

// A weekend set of 0 to 6 days and up to 100 holidays, some in runs around a
// few centres near the start and some spread over the next century, and a
// start anywhere in the range, often in its last century.
RandomCalendar MakeRandomCalendar(std::mt19937& random)
{
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    unsigned mask = 0;
    const int weekendDays = uniform(0, 6);
    std::vector<int> weekdays{0, 1, 2, 3, 4, 5, 6};
    std::shuffle(weekdays.begin(), weekdays.end(), random);
    for (int i = 0; i < weekendDays; ++i)
        mask |= 1u << weekdays[static_cast<std::size_t>(i)];

    const int startSerial = uniform(0, 3) == 0 ? uniform(D(9900, 1, 1).serial(), CalendarDate::last().serial())
                                               : uniform(1, CalendarDate::last().serial());
    const CalendarDate start = CalendarDate::fromSerial(startSerial);
    std::vector<CalendarDate> holidays;
    const int total = uniform(0, 100);
    while (static_cast<int>(holidays.size()) < total) {
        if (uniform(0, 1) == 0) {
            const int centre = uniform(-20, 2000), run = uniform(1, 12);
            for (int i = 0; i < run && static_cast<int>(holidays.size()) < total; ++i)
                if (const CalendarDate h = start + days{centre + i}; !h.isNull())
                    holidays.push_back(h);
        } else if (const CalendarDate h = start + days{uniform(-400, 40000)}; !h.isNull()) {
            holidays.push_back(h);
        }
    }
    return {StateWith(mask, holidays), start};
}

TEST(WorkingDays, RandomCalendarsSameAsStepping)
{
    constexpr std::uint32_t kSeed = 16;
    std::mt19937 random(kSeed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    constexpr int kCalendars = 300;
    for (int index = 0; index < kCalendars; ++index) {
        const RandomCalendar c = MakeRandomCalendar(random);
        // Small counts for most calendars, the whole 16-bit range for some.
        const int largest = index % 4 == 0 ? 32767 : 400;
        std::vector<int> counts{-32768, -1, 0, 1, 2, largest};
        for (int i = 0; i < 20; ++i)
            counts.push_back(uniform(-100, largest));
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", calendar " + std::to_string(index));
        ExpectSameAsDefinition(c.state, c.start, counts);
        if (HasFatalFailure())
            return;
    }
}

// The same with a region's holidays besides the list: runs of them beside
// the list's days, some on the very dates of the list and some on weekend
// days, so that a date counted twice or a region day that falls on a weekend
// shows in the answers.
TEST(WorkingDays, RandomCalendarsWithARegionSameAsStepping)
{
    constexpr std::uint32_t kSeed = 30;
    std::mt19937 random(kSeed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    constexpr int kCalendars = 200;
    for (int index = 0; index < kCalendars; ++index) {
        RandomCalendar c = MakeRandomCalendar(random);
        std::vector<CalendarDate> dates;
        for (int i = 1; i <= c.state.HolidayCount; ++i)
            if (uniform(0, 2) == 0)
                dates.push_back(c.state.Holidays[i].date);
        const int total = uniform(0, 800);
        while (static_cast<int>(dates.size()) < total) {
            const int centre = uniform(-20, 4000), run = uniform(1, 5);
            for (int i = 0; i < run; ++i)
                if (const CalendarDate h = c.start + days{centre + i}; !h.isNull())
                    dates.push_back(h);
        }
        std::sort(dates.begin(), dates.end());
        dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
        std::vector<RegionHoliday> holidays;
        for (const CalendarDate d : dates)
            holidays.push_back({d, {{"Holiday", false}}});
        c.state.Region.code = "XX";
        c.state.Region.days = std::make_shared<const std::vector<RegionHoliday>>(std::move(holidays));
        std::vector<int> counts{-1, 0, 1, 2, index % 4 == 0 ? 32767 : 600};
        for (int i = 0; i < 10; ++i)
            counts.push_back(uniform(1, 600));
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", calendar " + std::to_string(index));
        ExpectSameAsDefinition(c.state, c.start, counts);
        if (HasFatalFailure())
            return;
    }
}

// Dates near the start: `dates` and runs of days after the start until there
// are `total`, ascending, each once.
std::vector<CalendarDate> DatesNear(std::mt19937& random, CalendarDate start, int total, std::vector<CalendarDate> dates)
{
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    while (static_cast<int>(dates.size()) < total) {
        const int centre = uniform(-30, 3000), run = uniform(1, 6);
        for (int i = 0; i < run; ++i)
            if (const CalendarDate d = start + days{centre + i}; !d.isNull())
                dates.push_back(d);
    }
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

// A random calendar with working dates and a region's holidays and make-up
// days besides the list: runs of each near the start, many on weekend days,
// some on the list's dates and some on the region's holidays.
RandomCalendar MakeRandomCalendarWithWorkingDates(std::mt19937& random)
{
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    RandomCalendar c = MakeRandomCalendar(random);
    std::vector<CalendarDate> fromList;
    for (int i = 1; i <= c.state.HolidayCount; ++i)
        if (uniform(0, 3) == 0)
            fromList.push_back(c.state.Holidays[i].date);
    const std::vector<CalendarDate> regionDays = DatesNear(random, c.start, uniform(0, 300), fromList);
    std::vector<RegionHoliday> holidays;
    for (const CalendarDate d : regionDays)
        holidays.push_back({d, {{"Holiday", false}}});
    std::vector<CalendarDate> seeds = fromList;
    for (const CalendarDate d : regionDays)
        if (uniform(0, 4) == 0)
            seeds.push_back(d);
    std::vector<CalendarDate> worked = DatesNear(random, c.start, uniform(0, 100), seeds);
    std::shuffle(worked.begin(), worked.end(), random);
    const auto split = worked.begin() + uniform(0, static_cast<int>(worked.size()));
    std::vector<CalendarDate> mine(worked.begin(), split), madeUp(split, worked.end());
    std::sort(mine.begin(), mine.end());
    std::sort(madeUp.begin(), madeUp.end());
    c.state.WorkingDates = mine;
    c.state.Region.code = "XX";
    c.state.Region.days = std::make_shared<const std::vector<RegionHoliday>>(std::move(holidays));
    c.state.Region.workdays = std::make_shared<const std::vector<CalendarDate>>(std::move(madeUp));
    return c;
}

// Compares `kCalendars` calendars that `make` draws with the definition,
// each with counts up to 600 and for every fourth one up to the limit.
template <typename Make>
void ExpectRandomCalendarsSameAsStepping(std::uint32_t seed, int calendars, Make make)
{
    std::mt19937 random(seed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int index = 0; index < calendars; ++index) {
        const RandomCalendar c = make(random);
        std::vector<int> counts{-1, 0, 1, 2, index % 4 == 0 ? 32767 : 600};
        for (int i = 0; i < 10; ++i)
            counts.push_back(uniform(1, 600));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", calendar " + std::to_string(index));
        ExpectSameAsDefinition(c.state, c.start, counts);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Working dates and a region's make-up days besides the list and the
// region's holidays, so that a working date counted on a working weekday, a
// worked holiday still taken away, or a make-up day that beats a listed
// holiday shows in the answers.
TEST(WorkingDays, RandomCalendarsWithWorkingDatesSameAsStepping)
{
    ExpectRandomCalendarsSameAsStepping(38, 300, MakeRandomCalendarWithWorkingDates);
}

// The same with two subscriptions besides: their days in runs near the
// start, some on the list's dates, the region's holidays and the working
// dates (which beat them), and some on both subscriptions, so that a
// subscribed day counted twice, one taken away on a weekend day or one that
// beats a working date shows in the answers.
TEST(WorkingDays, RandomCalendarsWithSubscriptionsSameAsStepping)
{
    ExpectRandomCalendarsSameAsStepping(44, 300, [](std::mt19937& random) {
        const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        RandomCalendar c = MakeRandomCalendarWithWorkingDates(random);
        std::vector<CalendarDate> seeds;
        for (const std::span<const CalendarDate> dates : {std::span<const CalendarDate>(c.state.WorkingDates),
                                                          c.state.Region.makeUpDays()})
            for (const CalendarDate d : dates)
                if (uniform(0, 2) == 0)
                    seeds.push_back(d);
        for (const RegionHoliday& h : c.state.Region.holidays())
            if (uniform(0, 5) == 0)
                seeds.push_back(h.date);
        for (int i = 1; i <= c.state.HolidayCount; ++i)
            if (uniform(0, 3) == 0)
                seeds.push_back(c.state.Holidays[i].date);
        std::vector<CalendarDate> shared;
        for (const char* name : {"First", "Second"}) {
            Subscription subscription;
            subscription.name = name;
            std::vector<CalendarDate> own = shared;
            for (const CalendarDate d : seeds)
                if (uniform(0, 1) == 0)
                    own.push_back(d);
            for (const CalendarDate d : DatesNear(random, c.start, uniform(0, 200), own)) {
                subscription.days.emplace_back(d, name);
                if (uniform(0, 3) == 0)
                    shared.push_back(d);
            }
            c.state.Subscriptions.push_back(std::move(subscription));
        }
        return c;
    });
}

} // namespace
} // namespace daytab
