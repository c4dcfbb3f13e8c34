// Working days in calendar files: the events that stand for make-up working
// days, by name, category or Apple's mark; the split of a file's days into
// holidays and working days; the import's plan and its all or nothing; and
// the export's working dates read back as working dates.

#include "calendar.h"
#include "calendar_file_helpers.h"
#include "holiday_calendar.h"
#include "test_printers.h"
#include "working_dates.h"
#include "working_day_events.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace daytab {
namespace {

// Builds small iCalendar texts in memory, reads them with ReadDates and checks what comes out at
// successive stages. The first tests look at a summary alone and at the split of the dates read.
// The fixture tests then plan and apply an import against a CalendarState and compare its lists
// afterwards. The last test feeds the exporter's own output back through the reader into a second
// state, so writer and reader must agree on how a working day is marked.
constexpr CalendarDate Ymd(int y, int m, int d) { return CalendarDate::fromYmd(y, m, d); }

// A whole-day event from `first` (yyyymmdd) for `days` days.
std::string DayEvent(const std::string& uid, const std::string& first, int days, const std::string& more)
{
    const QDate start = QDate::fromString(QString::fromStdString(first), QStringLiteral("yyyyMMdd"));
    // DTEND is exclusive in iCalendar, so a one-day event from 20260214 ends on 20260215. The text
    // in `more` is joined straight to END:VEVENT and must therefore end with a line break.
    return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTART;VALUE=DATE:" + first + "\nDTEND;VALUE=DATE:" +
           start.addDays(days).toString(QStringLiteral("yyyyMMdd")).toStdString() + "\n" + more + "END:VEVENT\n";
}

constexpr YearSpan k2026{2026, 2026};

struct NameCase {
    const char* name;
    const char* summary;
    bool working;
};

class WorkingDayNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(WorkingDayNameTest, TellsAMakeUpDayFromADayOff)
{
    EXPECT_EQ(IsWorkingDayName(QString::fromUtf8(GetParam().summary)), GetParam().working);
}

// The bracketed mark counts at the end of the name, with trailing blanks ignored, but not at the
// front. The first field becomes the test's name, so it must be unique and made of ASCII letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    WorkingDays, WorkingDayNameTest,
    testing::Values(NameCase{"EndsInBan", "元旦(班)", true}, NameCase{"FullWidthBrackets", "春节（班）", true},
                    NameCase{"BlanksAfter", "国庆节(班)  ", true}, NameCase{"HoldsBuban", "春节补班", true},
                    NameCase{"TraditionalBuban", "春節補班", true}, NameCase{"HoldsTiaoxiuShangban", "调休上班日", true},
                    NameCase{"DayOff", "元旦(休)", false}, NameCase{"PlainHoliday", "春节", false},
                    NameCase{"BanInTheMiddle", "(班)春节", false}, NameCase{"TiaoxiuAlone", "调休", false},
                    NameCase{"English", "Working day", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A Chinese feed's shape: days off as multi-day events, make-up days as
// single days, each told by its name, category or Apple's mark.
TEST(WorkingDayEvents, SplitTakesTheMarkedDaysOutOfTheHolidays)
{
    // The event "ban" shares its category with the days off, so its name has to decide. "apple"
    // and "mine" have names that say nothing: one rests on the X-APPLE property, the other on the
    // second entry of a category list in mixed case.
    const QByteArray file = Calendar(
        DayEvent("off", "20260215", 9, "SUMMARY:春节(休)\nCATEGORIES:节假日\n") +
        DayEvent("ban", "20260214", 1, "SUMMARY:春节(班)\nCATEGORIES:节假日\n") +
        DayEvent("apple", "20260228", 1, "SUMMARY:Spring Festival\nX-APPLE-SPECIAL-DAY:ALTERNATE-WORKDAY\n") +
        DayEvent("mine", "20260307", 1, "SUMMARY:Stocktaking\nCATEGORIES:Office,working DAY\n") +
        // A working day inside a run of days off cuts the run in two.
        DayEvent("long", "20260501", 5, "SUMMARY:劳动节(休)\n") +
        DayEvent("inside", "20260503", 1, "SUMMARY:劳动节补班\n"));
    const WorkingDaySplit split = SplitWorkingDays(ReadDates(file, k2026));
    EXPECT_EQ(split.working,
              (std::vector<CalendarDate>{Ymd(2026, 2, 14), Ymd(2026, 2, 28), Ymd(2026, 3, 7), Ymd(2026, 5, 3)}));
    std::vector<CalendarDate> off;
    // Nine days from 15 February run to the 23rd.
    for (int day = 15; day <= 23; ++day)
        off.push_back(Ymd(2026, 2, day));
    // The five days from 1 May lose the 3rd, which leaves two pieces of two days.
    for (int day : {1, 2, 4, 5})
        off.push_back(Ymd(2026, 5, day));
    EXPECT_EQ(DaysOf(split.holidays.runs), off);
    EXPECT_EQ(split.holidays.dateCount, static_cast<std::int64_t>(off.size()));
    for (const NamedRun& named : split.holidays.named)
        EXPECT_FALSE(named.working) << named.name.toStdString();
    // The piece before the cut keeps the name of the whole run.
    EXPECT_EQ(HolidayCalendarName(split.holidays, Ymd(2026, 5, 2)), QStringLiteral("劳动节(休)"));
}

class WorkingDayImportTest : public testing::Test {
protected:
    void SetUp() override { SetStartupDefaults(state, Ymd(2026, 1, 10)); }
    CalendarState state;
};

TEST_F(WorkingDayImportTest, PlanCountsThemApartAndApplyListsThem)
{
    // Listed beforehand, so that event "b" below meets a date already there while "a" is new.
    ASSERT_TRUE(AddWorkingDate(state, Ymd(2026, 2, 28)));
    const HolidayCalendarDates dates = ReadDates(Calendar(DayEvent("off", "20260216", 2, "SUMMARY:春节(休)\n") +
                                                     DayEvent("a", "20260214", 1, "SUMMARY:春节(班)\n") +
                                                     DayEvent("b", "20260228", 1, "SUMMARY:春节(班)\n")),
                                                 k2026);
    const HolidayImportPlan plan = PlanHolidayImport(state, dates);
    EXPECT_EQ(plan.fresh, 2);
    EXPECT_EQ(plan.workingDates, 2);
    EXPECT_EQ(plan.freshWorkingDates, 1);
    // Room is what was free before the import: the capacity less the one date already listed.
    EXPECT_EQ(plan.workingRoom, kWorkingDateCapacity - 1);
    EXPECT_TRUE(plan.fits);
    EXPECT_NE(plan.message.indexOf(QStringLiteral("Working days added: 1")), -1) << plan.message.toStdString();
    EXPECT_NE(plan.message.indexOf(QStringLiteral("Working days already listed: 1")), -1);

    // Planning must have left the state alone, or 14 February would no longer be reported as added
    // here.
    const HolidayImport import = ApplyHolidayCalendar(state, dates);
    EXPECT_TRUE(import.changed);
    EXPECT_EQ(import.addedWorking, std::vector<CalendarDate>{Ymd(2026, 2, 14)});
    // The new date goes in ahead of the one listed earlier, keeping the list in date order.
    EXPECT_EQ(state.WorkingDates, (std::vector<CalendarDate>{Ymd(2026, 2, 14), Ymd(2026, 2, 28)}));
    EXPECT_EQ(ListedHolidays(state).size(), 2u);
    EXPECT_FALSE(IsHoliday(state, Ymd(2026, 2, 14)));
}

TEST_F(WorkingDayImportTest, TooManyWorkingDaysAddNothing)
{
    // These dates start in 2030, so none coincides with the imported 14 February, which really
    // needs a free place.
    for (int i = 0; i < kWorkingDateCapacity; ++i)
        ASSERT_TRUE(AddWorkingDate(state, Ymd(2030, 1, 1) + std::chrono::days{i}));
    const CalendarState before = state;
    const HolidayCalendarDates dates = ReadDates(Calendar(DayEvent("off", "20260216", 2, "SUMMARY:春节(休)\n") +
                                                     DayEvent("a", "20260214", 1, "SUMMARY:春节(班)\n")),
                                                 k2026);
    const HolidayImport import = ApplyHolidayCalendar(state, dates);
    EXPECT_TRUE(import.refused);
    // Comparing the whole state shows that the two days off were held back along with the working
    // day.
    EXPECT_EQ(state, before);
    // The message spells out 100, so a change to kWorkingDateCapacity needs a change here.
    EXPECT_NE(import.message.indexOf(QStringLiteral("Room left in the list of working days: 0 of 100. Nothing was "
                                                    "added.")),
              -1)
        << import.message.toStdString();
}

TEST_F(WorkingDayImportTest, ExportedWorkingDatesComeBackAsWorkingDates)
{
    AddHoliday(state, Ymd(2026, 2, 16), "Spring Festival");
    for (const CalendarDate d : {Ymd(2026, 2, 14), Ymd(2026, 2, 28), Ymd(2026, 10, 10)})
        ASSERT_TRUE(AddWorkingDate(state, d));
    // A region's make-up day goes out as a working day too.
    const ExportedDays region{"XX", {}, {Ymd(2026, 9, 20)}};
    // A fixed UTC time is passed in, so the text does not hang on the clock.
    const QByteArray exported =
        FormatHolidayCalendar(state, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), region);
    // The category brings these days back as working days, since the English name alone is not
    // recognised, as the case "English" above shows.
    EXPECT_NE(exported.indexOf("SUMMARY:Working day\r\nCATEGORIES:Working day\r\n"), -1) << exported.toStdString();
    EXPECT_NE(exported.indexOf("SUMMARY:Working day (XX)\r\nCATEGORIES:Working day\r\n"), -1);

    // A second state makes sure that whatever is found below came from the exported text.
    CalendarState again;
    SetStartupDefaults(again, Ymd(2026, 1, 10));
    const HolidayImport import = ApplyHolidayCalendar(again, ReadDates(exported, k2026));
    EXPECT_FALSE(import.refused) << import.message.toStdString();
    // The region's 20 September now stands among the user's own dates, in order.
    EXPECT_EQ(again.WorkingDates, (std::vector<CalendarDate>{Ymd(2026, 2, 14), Ymd(2026, 2, 28), Ymd(2026, 9, 20),
                                                             Ymd(2026, 10, 10)}));
    // Stops the test here if the list is empty, before its first entry is read; a size of one also
    // shows that no working day came back as a holiday.
    ASSERT_EQ(ListedHolidays(again).size(), 1u);
    EXPECT_EQ(ListedHolidays(again)[0], Holiday(Ymd(2026, 2, 16), "Spring Festival"));
}

} // namespace
} // namespace daytab
