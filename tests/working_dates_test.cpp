// Working dates in the model: the one status every part asks, the list and
// its capacity, and Save's three-way merge of them.

#include "calendar.h"
#include "settings_merge.h"
#include "working_calendar.h"
#include "working_dates.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {

// Stands in daytab itself, beside DayStatus, because googletest finds PrintTo by
// argument-dependent lookup, which would not see it in the unnamed namespace below. The kind
// prints as its number.
inline void PrintTo(const DayStatus& s, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(s.kind) << ", \"" << s.name << "\", observed " << s.observed << ", made up "
        << s.madeUp << ", source \"" << s.source << "\"}";
}

namespace {

constexpr CalendarDate D(int year, int month, int day) { return CalendarDate::fromYmd(year, month, day); }

// February 2026 with Saturday and Sunday off: a region "XX" with a holiday
// on Monday 16 February and one on Saturday 21 February, and make-up days
// on Saturday 14 and Saturday 28 February.
CalendarState February2026()
{
    CalendarState state;
    SetStartupDefaults(state, D(2026, 2, 1));
    state.Region.code = "XX";
    state.Region.firstYear = state.Region.lastYear = 2026;
    state.Region.days = std::make_shared<const std::vector<RegionHoliday>>(std::vector<RegionHoliday>{
        {D(2026, 2, 16), {{"Spring Festival", false}}}, {D(2026, 2, 21), {{"Lantern Day", false}}}});
    state.Region.workdays =
        std::make_shared<const std::vector<CalendarDate>>(std::vector<CalendarDate>{D(2026, 2, 14), D(2026, 2, 28)});
    return state;
}

struct StatusCase {
    const char* name;
    CalendarDate date;
    std::vector<CalendarDate> workingDates;
    std::vector<CalendarDate> holidays;
    DayStatus expected;
    std::vector<CalendarDate> subscribed{};   // the days of a subscription "ACME", each named "Closed"
};

void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

class DayStatusOfWorkingDates : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DayStatusOfWorkingDates, TellsTheKindsApart)
{
    const StatusCase& c = GetParam();
    CalendarState state = February2026();
    state.WorkingDates = c.workingDates;
    for (const CalendarDate h : c.holidays)
        AddHoliday(state, h, "Mine");
    if (!c.subscribed.empty()) {
        Subscription acme;
        acme.name = "ACME";
        for (const CalendarDate d : c.subscribed)
            acme.days.emplace_back(d, "Closed");
        state.Subscriptions.push_back(acme);
    }
    const WorkingCalendar calendar(state);
    EXPECT_EQ(calendar.status(c.date), c.expected);
    EXPECT_EQ(calendar.isWorkingDay(c.date), c.expected.working());
}

// Together the rows fix which source wins on a shared date: the user's own holiday, then the
// user's working date, then the region's make-up day or holiday, then a subscribed day, and last
// the weekend. What a working date gives depends on what it overrides: on the region's holiday it
// is WorkedHoliday and keeps the holiday's name, even on Saturday the 21st; on a plain Saturday it
// is WorkedWeekend; on a weekday that was off only through a subscription it is plain Working,
// with no name left.
INSTANTIATE_TEST_SUITE_P(
    WorkingDates, DayStatusOfWorkingDates,
    ::testing::Values(
        StatusCase{"PlainSaturday", D(2026, 2, 7), {}, {}, {.kind = DayKind::Weekend}},
        StatusCase{"MySaturday", D(2026, 2, 7), {D(2026, 2, 7)}, {}, {.kind = DayKind::WorkedWeekend}},
        StatusCase{"RegionMakeUpSaturday", D(2026, 2, 14), {}, {}, {.kind = DayKind::WorkedWeekend, .madeUp = true}},
        StatusCase{"MakeUpDayThatIsMineToo", D(2026, 2, 14), {D(2026, 2, 14)}, {},
                   {.kind = DayKind::WorkedWeekend, .madeUp = true}},
        StatusCase{"RegionHolidayOnMonday", D(2026, 2, 16), {}, {}, {.kind = DayKind::RegionHoliday, .name = "Spring Festival"}},
        StatusCase{"WorkedRegionHolidayOnMonday", D(2026, 2, 16), {D(2026, 2, 16)}, {},
                   {.kind = DayKind::WorkedHoliday, .name = "Spring Festival"}},
        StatusCase{"WorkedRegionHolidayOnSaturday", D(2026, 2, 21), {D(2026, 2, 21)}, {},
                   {.kind = DayKind::WorkedHoliday, .name = "Lantern Day"}},
        StatusCase{"MyHolidayBeatsMyWorkingDate", D(2026, 2, 7), {D(2026, 2, 7)}, {D(2026, 2, 7)},
                   {.kind = DayKind::Holiday, .name = "Mine"}},
        StatusCase{"MyHolidayBeatsTheRegionsMakeUpDay", D(2026, 2, 28), {}, {D(2026, 2, 28)},
                   {.kind = DayKind::Holiday, .name = "Mine"}},
        StatusCase{"WorkingDateOnAWorkingWeekdayIsPlain", D(2026, 2, 10), {D(2026, 2, 10)}, {}, {.kind = DayKind::Working}},
        StatusCase{"SubscribedDayOnAWednesday", D(2026, 2, 18), {}, {},
                   {.kind = DayKind::SubscribedHoliday, .name = "Closed", .source = "ACME"}, {D(2026, 2, 18)}},
        StatusCase{"SubscribedDayOnASaturday", D(2026, 2, 7), {}, {},
                   {.kind = DayKind::SubscribedHoliday, .name = "Closed", .source = "ACME"}, {D(2026, 2, 7)}},
        StatusCase{"MyHolidayBeatsASubscribedDay", D(2026, 2, 18), {}, {D(2026, 2, 18)},
                   {.kind = DayKind::Holiday, .name = "Mine"}, {D(2026, 2, 18)}},
        StatusCase{"MyWorkingDateBeatsASubscribedDay", D(2026, 2, 18), {D(2026, 2, 18)}, {}, {.kind = DayKind::Working},
                   {D(2026, 2, 18)}},
        StatusCase{"MyWorkingSaturdayBeatsASubscribedDay", D(2026, 2, 7), {D(2026, 2, 7)}, {},
                   {.kind = DayKind::WorkedWeekend}, {D(2026, 2, 7)}},
        StatusCase{"MakeUpDayBeatsASubscribedDay", D(2026, 2, 14), {}, {},
                   {.kind = DayKind::WorkedWeekend, .madeUp = true}, {D(2026, 2, 14)}},
        StatusCase{"RegionHolidayBeatsASubscribedDay", D(2026, 2, 16), {}, {},
                   {.kind = DayKind::RegionHoliday, .name = "Spring Festival"}, {D(2026, 2, 16)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The make-up days and the user's working dates move the answers as working
// weekdays do, and a listed holiday on a make-up day takes it away again.
TEST(WorkingDates, CountInTheArithmetic)
{
    CalendarState state = February2026();
    const WorkingCalendar region(state);
    // Friday 13 February: Saturday 14 is worked, Monday 16 is off.
    EXPECT_EQ(region.addWorkingDays(D(2026, 2, 13), 1), D(2026, 2, 14));
    // Saturday 14 is the first day; Sunday 15 and the holiday on the 16th are passed over; Tuesday
    // 17 is the second.
    EXPECT_EQ(region.addWorkingDays(D(2026, 2, 13), 2), D(2026, 2, 17));
    EXPECT_EQ(region.subtractWorkingDays(D(2026, 2, 17), 1), D(2026, 2, 14));
    // The start date itself is the answer when it works; the search does not begin on the day
    // after.
    EXPECT_EQ(region.nextWorkingDay(D(2026, 2, 14)), D(2026, 2, 14));
    EXPECT_EQ(region.previousWorkingDay(D(2026, 2, 15)), D(2026, 2, 14));
    // February 2026: 20 weekdays, less the 16th, plus the 14th and the 28th.
    EXPECT_EQ(region.countWorkingDays(D(2026, 1, 31), D(2026, 2, 28)), 21);

    state.WorkingDates = {D(2026, 2, 7), D(2026, 2, 16)};
    AddHoliday(state, D(2026, 2, 28));
    const WorkingCalendar mine(state);
    // From the region's 21: plus the 7th and the 16th, less the 28th, which is now a listed
    // holiday. 31 January is a Saturday off, so counting or leaving out the start gives the same
    // number.
    EXPECT_EQ(mine.countWorkingDays(D(2026, 1, 31), D(2026, 2, 28)), 22);
    EXPECT_EQ(mine.addWorkingDays(D(2026, 2, 6), 1), D(2026, 2, 7));
    // Saturday 28 is no longer worked and 1 March is a Sunday, so Friday 27 plus one lands on
    // Monday 2 March.
    EXPECT_EQ(mine.addWorkingDays(D(2026, 2, 27), 1), D(2026, 3, 2));
}

TEST(WorkingDates, ListKeepsOrderAndItsCapacity)
{
    CalendarState state;
    SetStartupDefaults(state, D(2026, 1, 1));
    EXPECT_TRUE(AddWorkingDate(state, D(2026, 3, 7)));
    EXPECT_TRUE(AddWorkingDate(state, D(2026, 1, 3)));
    // True does not mean that a date was added: a date listed already and, next, a default-made
    // date both give true and leave the list as it was.
    EXPECT_TRUE(AddWorkingDate(state, D(2026, 3, 7)));
    EXPECT_TRUE(AddWorkingDate(state, CalendarDate()));
    EXPECT_EQ(state.WorkingDates, (std::vector<CalendarDate>{D(2026, 1, 3), D(2026, 3, 7)}));
    EXPECT_TRUE(IsWorkingDate(state, D(2026, 1, 3)));
    RemoveWorkingDate(state, D(2026, 1, 3));
    RemoveWorkingDate(state, D(2030, 1, 1));
    EXPECT_EQ(state.WorkingDates, std::vector<CalendarDate>{D(2026, 3, 7)});

    // One date is left from above, so this adds kWorkingDateCapacity - 1 more. The loop ends on
    // the list's size and not on i, so a refused date has to stop the test at once; the loop would
    // otherwise run on.
    for (int i = 0; static_cast<int>(state.WorkingDates.size()) < kWorkingDateCapacity; ++i)
        ASSERT_TRUE(AddWorkingDate(state, D(2030, 1, 1) + std::chrono::days{i}));
    EXPECT_EQ(WorkingDateRoom(state), 0);
    EXPECT_FALSE(AddWorkingDate(state, D(2040, 1, 1)));
    EXPECT_FALSE(IsWorkingDate(state, D(2040, 1, 1)));
    // Being listed counts before room does: on a full list this still gives true, where the new
    // date in 2040 gives false.
    EXPECT_TRUE(AddWorkingDate(state, D(2026, 3, 7)));   // listed already: nothing to add
    EXPECT_EQ(static_cast<int>(state.WorkingDates.size()), kWorkingDateCapacity);
}

CalendarSettings WithWorkingDates(std::vector<CalendarDate> dates)
{
    CalendarSettings s;
    s.WeekendDays[1] = s.WeekendDays[7] = Flag::kTrue;
    s.WorkingDates = std::move(dates);
    return s;
}

TEST(WorkingDates, MergeKeepsBothSidesChanges)
{
    // The arguments below are base, window, file. a and b were in the base and each was removed by
    // one side, so both go, though the other side still lists them; c and d are new on one side
    // each, so both stay. The result is in date order although the file's list was not.
    const CalendarDate a = D(2026, 2, 7), b = D(2026, 2, 14), c = D(2026, 2, 21), d = D(2026, 2, 28);
    // Base {a, b}; the window removed a and added c; the file removed b and
    // added d, listed out of order.
    const SettingsMerge merge =
        MergeSettings(WithWorkingDates({a, b}), WithWorkingDates({b, c}), WithWorkingDates({d, a}));
    EXPECT_EQ(merge.refusal, SettingsMerge::Refusal::None);
    EXPECT_EQ(merge.merged.WorkingDates, (std::vector<CalendarDate>{c, d}));

    const SettingsDifference difference =
        CompareSettings(WithWorkingDates({a, b}), WithWorkingDates({b, c}), WithWorkingDates({d, a}));
    // Not shown counts the dates the file has and the window lacks; dropped counts the base dates
    // the window still has and the file lacks. c is missing from the file too but is not counted,
    // as the window added it.
    EXPECT_EQ(difference.workingDatesNotShown, 2u);   // d, and a which the window removed
    EXPECT_EQ(difference.workingDatesDropped, 1u);    // b
}

TEST(WorkingDates, MergeRefusesMoreThanTheListHolds)
{
    // Each side is full by itself and shares no date with the other, so against an empty base
    // every date counts as an addition.
    std::vector<CalendarDate> window, file;
    for (int i = 0; i < kWorkingDateCapacity; ++i) {
        window.push_back(D(2030, 1, 1) + std::chrono::days{i});
        file.push_back(D(2031, 1, 1) + std::chrono::days{i});
    }
    const SettingsMerge merge = MergeSettings(WithWorkingDates({}), WithWorkingDates(window), WithWorkingDates(file));
    EXPECT_EQ(merge.refusal, SettingsMerge::Refusal::TooManyWorkingDates);
    // A refused merge still carries the joined list, past what a calendar may hold, so the refusal
    // must be looked at before the merged settings are used.
    EXPECT_EQ(merge.merged.WorkingDates.size(), 2u * kWorkingDateCapacity);
}

} // namespace
} // namespace daytab
