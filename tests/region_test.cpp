// A region's public holidays in the working-day rules, beside the weekend
// days and the user's own list, and the built-in data as the loader reads
// it.

#include "model/calendar.h"
#include "model/region_holidays.h"
#include "model/working_calendar.h"
#include "region_data.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daytab {
namespace {

constexpr CalendarDate D(int year, int month, int day) { return CalendarDate::fromYmd(year, month, day); }

// A region "XX" of the given holidays, or of the given days each named
// "Holiday".
RegionCalendar Region(std::vector<RegionHoliday> holidays, int firstYear = 2024, int lastYear = 2024)
{
    RegionCalendar region;
    region.code = "XX";
    region.firstYear = firstYear;
    region.lastYear = lastYear;
    region.days = std::make_shared<const std::vector<RegionHoliday>>(std::move(holidays));
    return region;
}

RegionCalendar Region(const std::vector<CalendarDate>& dates, int firstYear = 2024, int lastYear = 2024)
{
    std::vector<RegionHoliday> holidays;
    for (const CalendarDate d : dates)
        holidays.push_back({d, {{"Holiday", false}}});
    return Region(std::move(holidays), firstYear, lastYear);
}

// Saturday and Sunday off, the list and the region given.
CalendarState StateWith(const std::vector<CalendarDate>& list, RegionCalendar region)
{
    CalendarState state;
    SetStartupDefaults(state, D(2024, 1, 1));
    for (const CalendarDate d : list)
        AddHoliday(state, d);
    state.Region = std::move(region);
    return state;
}

// --- The working-day rule with a region -----------------------------------------------

// January 2024: Monday the 1st, Saturdays the 6th, 13th, 20th, 27th.
struct RuleCase {
    const char* name;
    std::vector<CalendarDate> list;
    std::vector<CalendarDate> region;
    CalendarDate start;
    int count;
    CalendarDate expectedAdd;     // addWorkingDays(nextWorkingDay(start), count)
    CalendarDate countTo;
    int expectedCount;            // countWorkingDays(start, countTo)
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RegionRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RegionRule, CountsListRegionAndWeekend)
{
    const RuleCase& c = GetParam();
    const CalendarState state = StateWith(c.list, Region(c.region));
    const WorkingCalendar calendar(state);
    EXPECT_EQ(calendar.addWorkingDays(calendar.nextWorkingDay(c.start), c.count), c.expectedAdd);
    EXPECT_EQ(AddWorkingDays(state, NextWorkingDay(state, c.start), static_cast<std::int16_t>(c.count)),
              c.expectedAdd);
    EXPECT_EQ(calendar.countWorkingDays(c.start, c.countTo), c.expectedCount);
    for (const CalendarDate d : c.region) {
        EXPECT_FALSE(calendar.isWorkingDay(d)) << ::testing::PrintToString(d);
        // A listed date is the user's holiday first; the region is not the
        // list, and nothing of it is listed.
        const bool listed = std::find(c.list.begin(), c.list.end(), d) != c.list.end();
        const DayStatus status = calendar.status(d);
        EXPECT_EQ(status.kind, listed ? DayKind::Holiday : DayKind::RegionHoliday) << ::testing::PrintToString(d);
        EXPECT_EQ(status.name, listed ? "" : "Holiday");
        EXPECT_EQ(IsHoliday(state, d), listed);
    }
    EXPECT_EQ(state.HolidayCount, static_cast<int>(c.list.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionRule,
    ::testing::Values(
        RuleCase{"RegionDayIsSkipped", {}, {D(2024, 1, 1)}, D(2024, 1, 1), 0, D(2024, 1, 2), D(2024, 1, 5), 4},
        RuleCase{"ListRegionAndWeekendTogether",
                 {D(2024, 1, 3)}, {D(2024, 1, 1), D(2024, 1, 8)}, D(2023, 12, 29), 3, D(2024, 1, 5),
                 D(2024, 1, 12), 7},
        RuleCase{"DateOnBothCountsOnce",
                 {D(2024, 1, 3)}, {D(2024, 1, 3)}, D(2024, 1, 1), 4, D(2024, 1, 8), D(2024, 1, 7), 3},
        RuleCase{"RegionDayOnASaturdayTakesNothing",
                 {}, {D(2024, 1, 6)}, D(2024, 1, 5), 1, D(2024, 1, 8), D(2024, 1, 12), 5},
        RuleCase{"BackwardsAcrossARegionDay", {}, {D(2024, 1, 10)}, D(2024, 1, 12), 0, D(2024, 1, 12),
                 D(2024, 1, 5), -4},
        RuleCase{"NoRegion", {D(2024, 1, 2)}, {}, D(2024, 1, 1), 1, D(2024, 1, 3), D(2024, 1, 5), 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Past its years the region has no holidays: the days there count as the
// weekend and the list say, and the region tells that its data ends.
TEST(Regions, AnswersAcrossTheEndOfTheDataCountOnlyWhatIsKnown)
{
    const RegionCalendar region = Region(std::vector<CalendarDate>{D(2023, 12, 25), D(2023, 12, 26)}, 2018, 2023);
    const CalendarState state = StateWith({D(2024, 1, 2)}, region);
    const WorkingCalendar calendar(state);
    // Fri 22 Dec 2023 + 5: 25, 26 off; 27, 28, 29, 1 Jan (no data: works), 3 (2 Jan listed).
    EXPECT_EQ(calendar.addWorkingDays(D(2023, 12, 22), 5), D(2024, 1, 3));
    EXPECT_TRUE(calendar.isWorkingDay(D(2024, 1, 1)));
    EXPECT_TRUE(region.covers(D(2023, 12, 31)));
    EXPECT_FALSE(region.covers(D(2024, 1, 1)));
    EXPECT_FALSE(region.covers(D(2017, 12, 31)));
    EXPECT_FALSE(RegionCalendar{}.covers(D(2020, 1, 1)));
}

TEST(Regions, FindBetweenAndNames)
{
    const RegionCalendar region = Region(std::vector<RegionHoliday>{
        {D(2024, 1, 1), {{"New Year's Day", false}}},
        {D(2024, 3, 29), {{"Good Friday", true}}},
        {D(2024, 12, 25), {{"Christmas Day", false}, {"Boxing Day", true}}}});
    ASSERT_NE(region.find(D(2024, 3, 29)), nullptr);
    EXPECT_TRUE(region.find(D(2024, 3, 29))->observed());
    EXPECT_EQ(region.find(D(2024, 3, 28)), nullptr);
    EXPECT_EQ(region.find(CalendarDate()), nullptr);
    EXPECT_FALSE(region.find(D(2024, 12, 25))->observed());   // one of its names is the day itself
    // The day's status carries the names and the flag.
    const WorkingCalendar calendar(std::array<Flag, 8>{}, {}, region);
    EXPECT_EQ(calendar.status(D(2024, 3, 29)), (DayStatus{DayKind::RegionHoliday, "Good Friday", true}));
    EXPECT_EQ(calendar.status(D(2024, 12, 25)),
              (DayStatus{DayKind::RegionHoliday, "Christmas Day / Boxing Day", false}));
    EXPECT_EQ(calendar.status(D(2024, 12, 24)).kind, DayKind::Working);
    EXPECT_EQ(region.find(D(2024, 12, 25))->joinedNames(), "Christmas Day / Boxing Day");
    const std::span<const RegionHoliday> spring = region.between(D(2024, 1, 2), D(2024, 12, 25));
    ASSERT_EQ(spring.size(), 2u);
    EXPECT_EQ(spring.front().date, D(2024, 3, 29));
    EXPECT_EQ(spring.back().date, D(2024, 12, 25));
    EXPECT_TRUE(region.between(D(2024, 1, 2), D(2024, 3, 28)).empty());
}

TEST(Regions, StartupDefaultsHaveNoRegion)
{
    CalendarState state = StateWith({}, Region({D(2024, 1, 1)}));
    SetStartupDefaults(state, D(2024, 1, 1));
    EXPECT_TRUE(state.Region.isNone());
    EXPECT_EQ(WorkingCalendar(state).status(D(2024, 1, 1)).kind, DayKind::Working);
}

// --- The built-in data ------------------------------------------------------------------

TEST(RegionData, LoadsACalendarByItsCodeInAnyCase)
{
    const std::optional<RegionCalendar> bavaria = LoadRegion(u"de-by");
    ASSERT_TRUE(bavaria);
    EXPECT_EQ(bavaria->code, "DE-BY");
    EXPECT_EQ(bavaria->firstYear, 1990);
    EXPECT_EQ(bavaria->lastYear, 2050);
    const RegionHoliday* easterMonday = bavaria->find(D(2027, 3, 29));
    ASSERT_NE(easterMonday, nullptr);
    EXPECT_EQ(easterMonday->joinedNames(), "Easter Monday");
    EXPECT_FALSE(easterMonday->observed());
    EXPECT_NE(bavaria->find(D(2027, 5, 27)), nullptr);               // Corpus Christi: Bavaria's, not Berlin's
    EXPECT_EQ(LoadRegion(u"DE-BE")->find(D(2027, 5, 27)), nullptr);
    EXPECT_EQ(bavaria->weekendDays[1], Flag::kTrue);
    EXPECT_EQ(bavaria->weekendDays[7], Flag::kTrue);
    EXPECT_EQ(bavaria->weekendDays[6], Flag::kFalse);
}

struct KnownCalendar {
    const char* code;
    int firstYear;
    int lastYear;
    std::vector<int> weekend;    // 1 = Sunday .. 7 = Saturday
};

void PrintTo(const KnownCalendar& c, std::ostream* os) { *os << c.code; }

class RegionIndex : public ::testing::TestWithParam<KnownCalendar> {};

TEST_P(RegionIndex, YearsAndWeekend)
{
    const KnownCalendar& c = GetParam();
    const RegionInfo* info = FindRegion(QString::fromLatin1(c.code));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->firstYear, c.firstYear);
    EXPECT_EQ(info->lastYear, c.lastYear);
    std::vector<int> weekend;
    for (int w = 1; w <= 7; ++w)
        if (info->weekendDays[static_cast<std::size_t>(w)] == Flag::kTrue)
            weekend.push_back(w);
    EXPECT_EQ(weekend, c.weekend);
}

INSTANTIATE_TEST_SUITE_P(RegionData, RegionIndex,
                         ::testing::Values(KnownCalendar{"CN", 2018, 2023, {1, 7}},
                                           KnownCalendar{"MY", 2010, 2024, {1, 7}},
                                           KnownCalendar{"SG", 2000, 2030, {1, 7}},
                                           KnownCalendar{"JP", 1991, 2050, {1, 7}},
                                           KnownCalendar{"HK", 1991, 2050, {1}},
                                           KnownCalendar{"IL", 1990, 2050, {6, 7}},
                                           KnownCalendar{"DZ", 1990, 2050, {6, 7}},
                                           KnownCalendar{"US-CA", 1990, 2050, {1, 7}}),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(RegionData, ObservedDaysAndTheJuneteenthCorrection)
{
    const std::optional<RegionCalendar> us = LoadRegion(u"US");
    ASSERT_TRUE(us);
    // 4 July 2027 is a Sunday, observed on Monday the 5th.
    const RegionHoliday* observed = us->find(D(2027, 7, 5));
    ASSERT_NE(observed, nullptr);
    EXPECT_EQ(observed->joinedNames(), "Independence Day");
    EXPECT_TRUE(observed->observed());
    // 19 June 2027 is a Saturday: observed on Friday the 18th.
    ASSERT_NE(us->find(D(2027, 6, 19)), nullptr);
    ASSERT_NE(us->find(D(2027, 6, 18)), nullptr);
    EXPECT_TRUE(us->find(D(2027, 6, 18))->observed());
    EXPECT_EQ(us->find(D(2020, 6, 19)), nullptr);   // not yet a federal holiday
}

TEST(RegionData, UnknownCodesHaveNoCalendar)
{
    for (const char16_t* code : {u"", u"XX", u"none", u"DE-", u"DE-BY ", u"de_by"}) {
        EXPECT_EQ(FindRegion(code), nullptr) << QString::fromUtf16(code).toStdString();
        EXPECT_FALSE(LoadRegion(code)) << QString::fromUtf16(code).toStdString();
    }
    EXPECT_GE(KnownRegions().size(), 200u);
}

TEST(RegionData, NoteOfTheYearsWithData)
{
    EXPECT_EQ(RegionYearsNote(*LoadRegion(u"CN")), QStringLiteral("Public holidays of CN are known for 2018–2023 only"));
}

} // namespace
} // namespace daytab
