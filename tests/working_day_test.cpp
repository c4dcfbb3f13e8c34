// The working-day arithmetic against its definition: NextWorkingDay and
// AddWorkingDays jump by whole weeks and search the holiday list, and must
// give exactly what stepping one day at a time gives, for every weekend set,
// holiday list, start and count.

#include "calendar.h"
#include "reference_working_day.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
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

// The answers of AddWorkingDays(start, n) for n = 0 .. maxCount, by n steps
// of ReferenceNext(d + 1), all in one walk.
std::vector<CalendarDate> ReferenceAnswers(const CalendarState& state, CalendarDate start, int maxCount)
{
    std::vector<CalendarDate> answers{start};
    CalendarDate d = start;
    for (int n = 1; n <= maxCount; ++n) {
        if (!d.isNull())
            d = ReferenceNext(state, d + days{1});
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
    // Straight into the list, as the data file reader does, so that repeated
    // entries stay in.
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
        os << ' ' << Show(state.Holidays[i]);
    os << " }, start " << Show(start);
    return os.str();
}

// Compares both routines with the definition for one calendar and start, for
// the counts given (any count below 0 must give the start).
void ExpectSameAsDefinition(const CalendarState& state, CalendarDate start, const std::vector<int>& counts)
{
    const int maxCount = std::max(0, *std::max_element(counts.begin(), counts.end()));
    const std::vector<CalendarDate> reference = ReferenceAnswers(state, start, maxCount);
    ASSERT_EQ(NextWorkingDay(state, start), ReferenceNext(state, start)) << Describe(state, start);
    for (const int n : counts) {
        const CalendarDate expected = n <= 0 ? start : reference[static_cast<std::size_t>(n)];
        ASSERT_EQ(AddWorkingDays(state, start, static_cast<std::int16_t>(n)), expected)
            << Describe(state, start) << ", count " << n << ": expected " << Show(expected);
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

// One calendar changed between answers, in the ways the window and the data
// file change it: each answer must follow the settings of its own moment.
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
    AddHoliday(state, D(2024, 3, 5));   // a repeated entry
    ExpectSameAsDefinition(state, start, counts);
    RemoveHoliday(state, D(2024, 3, 4));
    ExpectSameAsDefinition(state, start, counts);
    state.WeekendDays[4] = Flag::kFalse;
    ExpectSameAsDefinition(state, start, counts);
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

} // namespace
} // namespace daytab
