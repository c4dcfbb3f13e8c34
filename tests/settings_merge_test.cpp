// The three-way merge of Save and the account of what a changed file holds,
// without a window: the base is what the window last read or saved.

#include "settings_merge.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {

namespace {

// Settings written compactly: the weekend as seven letters, Sunday first, x
// for a weekend day; the holidays as days of January 2027.
CalendarSettings Settings(const char* weekend, std::initializer_list<int> januaryDays)
{
    CalendarSettings s;
    for (int weekday = 1; weekday <= 7; ++weekday)
        s.WeekendDays[weekday] = weekend[weekday - 1] == 'x' ? Flag::kTrue : Flag::kFalse;
    for (const int day : januaryDays)
        s.Holidays.push_back(CalendarDate::fromYmd(2027, 1, day));
    return s;
}

// `count` holidays, every day from `first` on.
CalendarSettings ManyHolidays(int count, CalendarDate first)
{
    CalendarSettings s = Settings("x.....x", {});
    for (int i = 0; i < count; ++i)
        s.Holidays.push_back(first + std::chrono::days{i});
    return s;
}

std::string WeekendLetters(const CalendarSettings& s)
{
    std::string letters;
    for (int weekday = 1; weekday <= 7; ++weekday)
        letters += s.WeekendDays[weekday] == Flag::kTrue ? 'x' : '.';
    return letters;
}

struct MergeCase {
    const char* name;
    CalendarSettings base, window, file, merged;
    SettingsMerge::Refusal refusal = SettingsMerge::Refusal::None;
    bool windowWins = false;   // the two sides changed the same thing in different ways
};

// The settings with a name for the holiday on `januaryDay`.
CalendarSettings Named(CalendarSettings s, int januaryDay, const char* name)
{
    for (Holiday& h : s.Holidays)
        if (h.date == CalendarDate::fromYmd(2027, 1, januaryDay))
            h.name = name;
    return s;
}

// The settings with a region, and the choices of its days.
CalendarSettings InRegion(CalendarSettings s, const char* code, RegionDayChoices choices = {})
{
    s.Region = code;
    s.RegionChoices = choices;
    return s;
}

void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, MergesAsBothSidesChangedTheBase)
{
    const MergeCase& c = GetParam();
    const SettingsMerge result = MergeSettings(c.base, c.window, c.file);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(WeekendLetters(result.merged), WeekendLetters(c.merged));
    EXPECT_EQ(result.merged.Holidays, c.merged.Holidays);
    EXPECT_EQ(result.merged.Region, c.merged.Region);
    EXPECT_EQ(result.merged.RegionChoices, c.merged.RegionChoices);
    // The merge is the same whichever side is called the window, as long as
    // they did not change the same thing in different ways.
    if (!c.windowWins) {
        EXPECT_EQ(MergeSettings(c.base, c.file, c.window).merged, result.merged);
    }
}

using Refusal = SettingsMerge::Refusal;

INSTANTIATE_TEST_SUITE_P(
    Model, MergeTest,
    ::testing::Values(
        MergeCase{"NothingChangedAnywhere", Settings("x.....x", {1, 6}), Settings("x.....x", {1, 6}),
                  Settings("x.....x", {1, 6}), Settings("x.....x", {1, 6})},
        // Save 26 holidays, start again from the defaults, mark one: the file
        // keeps its 26 and gains the one.
        MergeCase{"NewUserMarksOneOnTheDefaults", Settings("x.....x", {}), Settings("x.....x", {4}),
                  Settings("x.....x", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                       23, 24, 25, 26, 27}),
                  Settings("x.....x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                       22, 23, 24, 25, 26, 27})},
        MergeCase{"WindowAdded", Settings("x.....x", {1}), Settings("x.....x", {1, 3}), Settings("x.....x", {1}),
                  Settings("x.....x", {1, 3})},
        MergeCase{"FileAdded", Settings("x.....x", {1}), Settings("x.....x", {1}), Settings("x.....x", {1, 8}),
                  Settings("x.....x", {1, 8})},
        MergeCase{"SameDateAddedOnBothSides", Settings("x.....x", {}), Settings("x.....x", {7}),
                  Settings("x.....x", {7, 9}), Settings("x.....x", {7, 9})},
        MergeCase{"WindowRemoved", Settings("x.....x", {1, 2}), Settings("x.....x", {1}),
                  Settings("x.....x", {1, 2}), Settings("x.....x", {1})},
        MergeCase{"FileRemoved", Settings("x.....x", {1, 2}), Settings("x.....x", {1, 2}),
                  Settings("x.....x", {2}), Settings("x.....x", {2})},
        MergeCase{"RemovedOnOneSideAddedOnTheOther", Settings("x.....x", {1, 2}), Settings("x.....x", {2, 9}),
                  Settings("x.....x", {1, 2, 8}), Settings("x.....x", {2, 8, 9})},
        MergeCase{"RemovedOnBothSides", Settings("x.....x", {1, 5}), Settings("x.....x", {5}),
                  Settings("x.....x", {5}), Settings("x.....x", {5})},
        MergeCase{"RemovedOnOneSideAndReaddedNowhere", Settings("x.....x", {1}), Settings("x.....x", {}),
                  Settings("x.....x", {1, 20}), Settings("x.....x", {20})},
        // A hand-edited file lists its dates out of order and twice.
        MergeCase{"FileOutOfOrderWithARepeat", Settings("x.....x", {3}), Settings("x.....x", {3, 4}),
                  Settings("x.....x", {9, 3, 9, 2}), Settings("x.....x", {2, 3, 4, 9})},
        MergeCase{"WeekendChangedInTheWindow", Settings("x.....x", {}), Settings("x....xx", {}),
                  Settings("x.....x", {}), Settings("x....xx", {})},
        MergeCase{"WeekendChangedInTheFile", Settings("x.....x", {}), Settings("x.....x", {}),
                  Settings("......x", {}), Settings("......x", {})},
        MergeCase{"EachSideChangedAnotherWeekendDay", Settings("x.....x", {}), Settings("x....xx", {2}),
                  Settings("......x", {}), Settings(".....xx", {2})},
        MergeCase{"BothSidesChangedTheSameWeekendDay", Settings("x.....x", {}), Settings(".x....x", {}),
                  Settings(".x....x", {}), Settings(".x....x", {})},
        MergeCase{"NameFollowsItsDateFromTheFile", Settings("x.....x", {}), Settings("x.....x", {4}),
                  Named(Settings("x.....x", {6, 25}), 6, "Epiphany"),
                  Named(Settings("x.....x", {4, 6, 25}), 6, "Epiphany")},
        MergeCase{"WindowRenamed", Named(Settings("x.....x", {6}), 6, "Three Kings"),
                  Named(Settings("x.....x", {6}), 6, "Epiphany"), Named(Settings("x.....x", {6, 7}), 6, "Three Kings"),
                  Named(Settings("x.....x", {6, 7}), 6, "Epiphany")},
        MergeCase{"FileRenamed", Named(Settings("x.....x", {6}), 6, "Three Kings"),
                  Named(Settings("x.....x", {6, 8}), 6, "Three Kings"), Named(Settings("x.....x", {6}), 6, "Epiphany"),
                  Named(Settings("x.....x", {6, 8}), 6, "Epiphany")},
        MergeCase{"BothRenamedTheWindowWins", Named(Settings("x.....x", {6}), 6, "Three Kings"),
                  Named(Settings("x.....x", {6}), 6, "Epiphany"), Named(Settings("x.....x", {6}), 6, "Reyes"),
                  Named(Settings("x.....x", {6}), 6, "Epiphany"), SettingsMerge::Refusal::None, true},
        MergeCase{"BothAddedTheDateTheWindowsNameWins", Settings("x.....x", {}),
                  Named(Settings("x.....x", {6}), 6, "Epiphany"), Named(Settings("x.....x", {6}), 6, "Reyes"),
                  Named(Settings("x.....x", {6}), 6, "Epiphany"), SettingsMerge::Refusal::None, true},
        MergeCase{"BothAddedTheDateOnlyTheFileNamedIt", Settings("x.....x", {}), Settings("x.....x", {6}),
                  Named(Settings("x.....x", {6}), 6, "Reyes"), Named(Settings("x.....x", {6}), 6, "Reyes")},
        MergeCase{"RemovedOnOneSideRenamedOnTheOther", Named(Settings("x.....x", {6, 9}), 6, "Three Kings"),
                  Settings("x.....x", {9}), Named(Settings("x.....x", {6, 9}), 6, "Epiphany"),
                  Settings("x.....x", {9})},
        MergeCase{"RegionChangedInTheWindow", Settings("x.....x", {1}), InRegion(Settings("x.....x", {1}), "DE-BY"),
                  Settings("x.....x", {1, 2}), InRegion(Settings("x.....x", {1, 2}), "DE-BY")},
        MergeCase{"RegionRemovedInTheFile", InRegion(Settings("x.....x", {}), "FR"),
                  InRegion(Settings("x.....x", {3}), "FR"), Settings("x.....x", {}), Settings("x.....x", {3})},
        MergeCase{"RegionChangedOnBothSides", InRegion(Settings("x.....x", {}), "FR"),
                  InRegion(Settings("x.....x", {}), "DE"), InRegion(Settings("x.....x", {}), "US-CA"),
                  InRegion(Settings("x.....x", {}), "DE"), SettingsMerge::Refusal::None, true},
        // The region's choices of days go with the region.
        MergeCase{"BankHolidaysChosenInTheWindow", InRegion(Settings("x.....x", {}), "DE"),
                  InRegion(Settings("x.....x", {}), "DE", {true, false}), InRegion(Settings("x.....x", {4}), "DE"),
                  InRegion(Settings("x.....x", {4}), "DE", {true, false})},
        MergeCase{"ChoicesChangedInTheFileRegionInTheWindow", InRegion(Settings("x.....x", {}), "DE"),
                  InRegion(Settings("x.....x", {}), "FR"), InRegion(Settings("x.....x", {}), "DE", {true, true}),
                  InRegion(Settings("x.....x", {}), "FR"), SettingsMerge::Refusal::None, true},
        MergeCase{"OptionalDaysDroppedInTheFile", InRegion(Settings("x.....x", {}), "BR", {false, true}),
                  InRegion(Settings("x.....x", {5}), "BR", {false, true}), InRegion(Settings("x.....x", {}), "BR"),
                  InRegion(Settings("x.....x", {5}), "BR")},
        MergeCase{"ExactlyAFullList", ManyHolidays(50, CalendarDate::fromYmd(2027, 1, 1)),
                  ManyHolidays(75, CalendarDate::fromYmd(2027, 1, 1)),
                  ManyHolidays(75, CalendarDate::fromYmd(2026, 12, 7)),
                  ManyHolidays(100, CalendarDate::fromYmd(2026, 12, 7))},
        MergeCase{"MoreThanAFullList", Settings("x.....x", {}), ManyHolidays(60, CalendarDate::fromYmd(2027, 1, 1)),
                  ManyHolidays(60, CalendarDate::fromYmd(2027, 6, 1)),
                  [] {
                      CalendarSettings s = ManyHolidays(60, CalendarDate::fromYmd(2027, 1, 1));
                      const CalendarSettings june = ManyHolidays(60, CalendarDate::fromYmd(2027, 6, 1));
                      s.Holidays.insert(s.Holidays.end(), june.Holidays.begin(), june.Holidays.end());
                      return s;
                  }(),
                  Refusal::TooManyHolidays},
        MergeCase{"SevenWeekendDays", Settings("x.....x", {}), Settings("xxx...x", {}), Settings("x..xxxx", {}),
                  Settings("xxxxxxx", {}), Refusal::NoWorkingDay}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

struct DifferenceCase {
    const char* name;
    CalendarSettings base, window, file;
    SettingsDifference difference;
};

void PrintTo(const DifferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class DifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(DifferenceTest, CountsWhatTheWindowDoesNotShow)
{
    const DifferenceCase& c = GetParam();
    const SettingsDifference d = CompareSettings(c.base, c.window, c.file);
    EXPECT_EQ(d.holidaysNotShown, c.difference.holidaysNotShown);
    EXPECT_EQ(d.holidaysDropped, c.difference.holidaysDropped);
    EXPECT_EQ(d.holidaysRenamed, c.difference.holidaysRenamed);
    EXPECT_EQ(d.weekendDiffers, c.difference.weekendDiffers);
    EXPECT_EQ(d.regionDiffers, c.difference.regionDiffers);
}

INSTANTIATE_TEST_SUITE_P(
    Model, DifferenceTest,
    ::testing::Values(
        DifferenceCase{"Same", Settings("x.....x", {1}), Settings("x.....x", {1}), Settings("x.....x", {1}),
                       {0, 0, 0, false}},
        DifferenceCase{"HolidaysAndAWeekendNotRead", Settings("x.....x", {}), Settings("x.....x", {4}),
                       Settings("......x", {1, 2, 3, 4, 5}), {4, 0, 0, true}},
        DifferenceCase{"OnlyTheWindowsOwnMarks", Settings("x.....x", {1}), Settings("x.....x", {1, 2}),
                       Settings("x.....x", {}), {0, 1, 0, false}},
        DifferenceCase{"TheFileRepeatsADate", Settings("x.....x", {}), Settings("x.....x", {}),
                       Settings("x.....x", {6, 6}), {1, 0, 0, false}},
        DifferenceCase{"NamesTheFileChanged", Named(Settings("x.....x", {1, 2, 3}), 1, "Old"),
                       Named(Named(Settings("x.....x", {1, 2, 3}), 1, "Mine"), 3, "Mine"),
                       Named(Named(Named(Settings("x.....x", {1, 2, 3}), 1, "Old"), 2, "Theirs"), 3, "Theirs"),
                       {0, 0, 2, false}},
        DifferenceCase{"ARegionNotRead", Settings("x.....x", {}), Settings("x.....x", {}),
                       InRegion(Settings("x.....x", {}), "DE"), {0, 0, 0, false, true}},
        DifferenceCase{"ChoicesOfTheRegionNotRead", InRegion(Settings("x.....x", {}), "DE"),
                       InRegion(Settings("x.....x", {}), "DE"), InRegion(Settings("x.....x", {}), "DE", {true, false}),
                       {0, 0, 0, false, true}}),
    [](const ::testing::TestParamInfo<DifferenceCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace daytab
