// A region's public holidays in the working-day rules, beside the weekend
// days and the user's own list, and the built-in data as the loader reads
// it.
//
// Divisions:
//   The working-day rule with a region   the region's days beside the user's
//   The built-in data                    the regions as the loader reads them

#include "model/calendar.h"
#include "model/region_holidays.h"
#include "model/working_calendar.h"
#include "region_data.h"
#include "test_printers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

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

// Names in `language` for the test's length; English again afterwards.
class NameLanguage {
public:
    explicit NameLanguage(const char* language) { SetRegionNameLanguage(QString::fromLatin1(language)); }
    ~NameLanguage() { SetRegionNameLanguage(QString()); }
    NameLanguage(const NameLanguage&) = delete;
    NameLanguage& operator=(const NameLanguage&) = delete;
};

TEST(RegionData, LoadsARegionByItsCodeInAnyCase)
{
    const std::optional<RegionCalendar> bavaria = LoadRegion(u"de-by");
    ASSERT_TRUE(bavaria);
    EXPECT_EQ(bavaria->code, "DE-BY");
    EXPECT_EQ(bavaria->firstYear, 1990);
    EXPECT_EQ(bavaria->lastYear, 2060);
    EXPECT_FALSE(bavaria->hasEstimates());
    const RegionHoliday* easterMonday = bavaria->find(D(2027, 3, 29));
    ASSERT_NE(easterMonday, nullptr);
    EXPECT_EQ(easterMonday->joinedNames(), "Easter Monday");
    EXPECT_FALSE(easterMonday->observed());
    EXPECT_EQ(easterMonday->type(), RegionDayType::Public);
    EXPECT_NE(bavaria->find(D(2027, 5, 27)), nullptr);               // Corpus Christi: Bavaria's, not Berlin's
    EXPECT_EQ(LoadRegion(u"DE-BE")->find(D(2027, 5, 27)), nullptr);
    EXPECT_EQ(bavaria->weekendDays[1], Flag::kTrue);
    EXPECT_EQ(bavaria->weekendDays[7], Flag::kTrue);
    EXPECT_EQ(bavaria->weekendDays[6], Flag::kFalse);
}

struct KnownRegion {
    const char* code;
    int firstYear;
    int lastYear;
    int officialUntil;
    std::vector<int> weekend;    // 1 = Sunday .. 7 = Saturday
};

void PrintTo(const KnownRegion& c, std::ostream* os) { *os << c.code; }

class RegionIndex : public ::testing::TestWithParam<KnownRegion> {};

TEST_P(RegionIndex, YearsAndWeekend)
{
    const KnownRegion& c = GetParam();
    const RegionInfo* info = FindRegion(QString::fromLatin1(c.code));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->firstYear, c.firstYear);
    EXPECT_EQ(info->lastYear, c.lastYear);
    EXPECT_EQ(info->officialUntil, c.officialUntil);
    std::vector<int> weekend;
    for (int w = 1; w <= 7; ++w)
        if (info->weekendDays[static_cast<std::size_t>(w)] == Flag::kTrue)
            weekend.push_back(w);
    EXPECT_EQ(weekend, c.weekend);
}

// The weekends are CLDR's: Friday and Saturday in Israel, Saudi Arabia and
// Egypt, Sunday alone in India.
INSTANTIATE_TEST_SUITE_P(RegionData, RegionIndex,
                         ::testing::Values(KnownRegion{"CN", 1990, 2060, 2026, {1, 7}},
                                           KnownRegion{"MY", 1990, 2060, 2060, {1, 7}},
                                           KnownRegion{"JP", 1990, 2060, 2060, {1, 7}},
                                           KnownRegion{"IL", 1990, 2060, 2060, {6, 7}},
                                           KnownRegion{"SA", 1990, 2060, 2060, {6, 7}},
                                           KnownRegion{"EG", 1990, 2060, 2060, {6, 7}},
                                           KnownRegion{"IN", 1990, 2060, 2060, {1}},
                                           KnownRegion{"AE", 1990, 2060, 2060, {1, 7}},
                                           KnownRegion{"US-CA", 1990, 2060, 2060, {1, 7}}),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(RegionData, EveryCountryOfTheSourceWithItsSubdivisions)
{
    EXPECT_GE(KnownRegions().size(), 600u);
    for (const char16_t* code : {u"IN", u"ID", u"PK", u"BD", u"EG", u"VN", u"TH", u"SA", u"AE", u"DE-BY-A"})
        EXPECT_NE(FindRegion(code), nullptr) << QString::fromUtf16(code).toStdString();
    EXPECT_TRUE(RegionDataSources().startsWith(u"date-holidays 3.")) << RegionDataSources().toStdString();
}

// What the law of each country gives, where the program's earlier data
// was wrong: `off` says whether the date is a day off of the region.
struct LawCase {
    const char* name;
    const char* code;
    CalendarDate date;
    bool off;
    bool observed = false;
};

void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

class RegionLaw : public ::testing::TestWithParam<LawCase> {};

TEST_P(RegionLaw, DayOffOrNot)
{
    const LawCase& c = GetParam();
    const std::optional<RegionCalendar> region = LoadRegion(QString::fromLatin1(c.code));
    ASSERT_TRUE(region);
    const RegionHoliday* h = region->find(c.date);
    EXPECT_EQ(h != nullptr, c.off);
    if (h && c.off) {
        EXPECT_EQ(h->observed(), c.observed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RegionData, RegionLaw,
    ::testing::Values(
        // Japan, national holidays law art. 3(2): the substitute for Constitution
        // Day on a Sunday; art. 3(3): a day between two holidays.
        LawCase{"JP_SubstituteHoliday", "JP", D(2026, 5, 6), true, true},
        LawCase{"JP_CitizensHoliday", "JP", D(2026, 9, 22), true},
        // Italy, Law 151/2025: 4 October from 2026.
        LawCase{"IT_StFrancis2026", "IT", D(2026, 10, 4), true},
        LawCase{"IT_StFrancis2027", "IT", D(2027, 10, 4), true},
        LawCase{"IT_NoStFrancisBefore", "IT", D(2025, 10, 4), false},
        // Brazil: Good Friday, and Law 14.759/2023's Black Consciousness Day,
        // in the states too.
        LawCase{"BR_GoodFriday", "BR", D(2026, 4, 3), true},
        LawCase{"BR_BlackConsciousness", "BR", D(2026, 11, 20), true},
        LawCase{"BR_SP_BlackConsciousness", "BR-SP", D(2026, 11, 20), true},
        LawCase{"BR_RJ_GoodFriday", "BR-RJ", D(2027, 3, 26), true},
        // The United States' Juneteenth in a state too; observed on the
        // Friday before a Saturday.
        LawCase{"US_TX_Juneteenth", "US-TX", D(2026, 6, 19), true},
        LawCase{"US_NY_JuneteenthObserved", "US-NY", D(2027, 6, 18), true, true},
        LawCase{"US_NoJuneteenthBefore2021", "US", D(2020, 6, 19), false},
        // Korea: the Lunar New Year by Korea's own calendar, three days, and
        // the substitute for the one on a Sunday.
        LawCase{"KR_Seollal2027Eve", "KR", D(2027, 2, 6), true},
        LawCase{"KR_Seollal2027Last", "KR", D(2027, 2, 8), true},
        LawCase{"KR_Seollal2027Substitute", "KR", D(2027, 2, 9), true, true},
        LawCase{"KR_NotADayEarly2027", "KR", D(2027, 2, 5), false},
        LawCase{"KR_Seollal2028Eve", "KR", D(2028, 1, 26), true},
        LawCase{"KR_Seollal2028Last", "KR", D(2028, 1, 28), true},
        LawCase{"KR_NotADayEarly2028", "KR", D(2028, 1, 25), false},
        // Cyprus keeps the Orthodox Easter.
        LawCase{"CY_OrthodoxEasterMonday", "CY", D(2026, 4, 13), true},
        LawCase{"CY_NoWesternEasterMonday", "CY", D(2026, 4, 6), false},
        // Israel: the holiday, not its eve.
        LawCase{"IL_YomKippur", "IL", D(2026, 9, 21), true},
        LawCase{"IL_NoEveOfYomKippur", "IL", D(2026, 9, 20), false},
        LawCase{"IL_NoEveOfRoshHashana", "IL", D(2026, 9, 11), false},
        // Ukraine, Law 3059-IX of 2023: Christmas on 25 December only,
        // Statehood Day on 15 July, Defenders' Day on 1 October.
        LawCase{"UA_NoJanuaryChristmas", "UA", D(2025, 1, 7), false},
        LawCase{"UA_StatehoodDay", "UA", D(2025, 7, 15), true},
        LawCase{"UA_DefendersDay", "UA", D(2025, 10, 1), true},
        LawCase{"UA_NoOctober14", "UA", D(2025, 10, 14), false},
        // China 2026, the State Council's arrangement: the Spring Festival
        // from 15 to 23 February, and 2 January off in exchange for Sunday
        // 4 January.
        LawCase{"CN_SpringFestivalFirst", "CN", D(2026, 2, 16), true},
        LawCase{"CN_SpringFestivalLast", "CN", D(2026, 2, 23), true, true},
        LawCase{"CN_InLieuOfAWorkingSunday", "CN", D(2026, 1, 2), true, true},
        LawCase{"CN_NoHalfDayForWomen2026", "CN", D(2026, 3, 9), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionData, ChinaHasItsMakeUpWorkingDaysAndEstimatesAfterTheLastNotice)
{
    const std::optional<RegionCalendar> china = LoadRegion(u"CN");
    ASSERT_TRUE(china);
    // 2026: Sunday 4 January, Saturday 14 and 28 February, Sunday 20
    // September and Saturday 10 October are working days.
    for (const CalendarDate d : {D(2026, 1, 4), D(2026, 2, 14), D(2026, 2, 28), D(2026, 9, 20), D(2026, 10, 10)})
        EXPECT_TRUE(china->isMakeUpDay(d)) << d.year() << '-' << d.month() << '-' << d.day();
    EXPECT_FALSE(china->isMakeUpDay(D(2026, 2, 21)));
    // The 2018 ones, which the program once had, and the first of the data.
    EXPECT_TRUE(china->isMakeUpDay(D(2018, 2, 11)));
    EXPECT_TRUE(china->isMakeUpDay(D(2004, 1, 17)));
    EXPECT_EQ(china->makeUpDays().front(), D(2004, 1, 17));
    EXPECT_FALSE(china->estimated(D(2026, 12, 31)));
    EXPECT_TRUE(china->estimated(D(2027, 1, 1)));
    EXPECT_TRUE(china->hasEstimates());
    // No make-up days are known for the estimated years.
    EXPECT_LT(china->makeUpDays().back(), D(2027, 1, 1));
    const CalendarDate in2026[] = {D(2026, 10, 8)}, in2027[] = {D(2027, 10, 8)}, in2061[] = {D(2061, 1, 3)};
    EXPECT_EQ(RegionYearsNoteFor(*china, in2026), std::nullopt);
    EXPECT_EQ(RegionYearsNoteFor(*china, in2027),
              QStringLiteral("The public holidays of CN after 2026 are estimated: the official list for those years "
                             "is not published yet"));
    EXPECT_EQ(RegionYearsNoteFor(*china, in2061), QStringLiteral("Public holidays of CN are known for 1990–2060 only"));
    // Its estimated days say so to the working-day rules.
    const WorkingCalendar calendar(StateWith({}, *china));
    EXPECT_TRUE(calendar.status(D(2027, 10, 1)).estimated);
    EXPECT_FALSE(calendar.status(D(2026, 10, 1)).estimated);
}

// Each row of regions/corrections.tsv, by what it does to the data.
struct CorrectionCase {
    const char* name;
    const char* row;          // the row's CODE, ACTION and RULE, as the table has them
    const char* code;
    CalendarDate date;
    bool off;                 // a day off whatever the choices
};

void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

const CorrectionCase kCorrectionCases[] = {
    {"CN_FourthDayOfTheSpringFestival", "CN\tadd\tchinese 01-0-03 since 2025", "CN", D(2027, 2, 8), true},
    {"CN_FourthDayNotBefore2025", "CN\tadd\tchinese 01-0-03 since 2025", "CN", D(2003, 2, 4), false},
    {"CN_SecondOfMay", "CN\tadd\t05-02 since 2025", "CN", D(2028, 5, 2), true},
    {"CN_WomensDayHalfDay", "CN\ttype\t03-08 12:00", "CN", D(2027, 3, 8), false},
    {"CN_YouthDayHalfDay", "CN\ttype\t05-04 12:00", "CN", D(2027, 5, 4), false},
    {"CN_ChildrensDay", "CN\ttype\t06-01", "CN", D(2027, 6, 1), false},
    {"CN_ArmyDay", "CN\ttype\t08-01 12:00", "CN", D(2030, 8, 1), false},
    {"BR_AM_BlackConsciousness", "BR-AM\tadd\t11-20 since 2024", "BR-AM", D(2026, 11, 20), true},
    {"BR_MT_BlackConsciousness", "BR-MT\tadd\t11-20 since 2024", "BR-MT", D(2027, 11, 20), true},
    {"BR_RJ_BlackConsciousness", "BR-RJ\tadd\t11-20 since 2024", "BR-RJ", D(2026, 11, 20), true},
    {"BR_RJ_RJ_BlackConsciousness", "BR-RJ\tadd\t11-20 since 2024", "BR-RJ-RJ", D(2026, 11, 20), true},
    {"BR_RJ_AStateHolidayBefore", "BR-RJ\tadd\t11-20 since 2024", "BR-RJ", D(2020, 11, 20), true},
    {"BR_SP_BlackConsciousness", "BR-SP\tadd\t11-20 since 2024", "BR-SP", D(2026, 11, 20), true},
    {"BR_SP_NotBeforeTheStateLaw", "BR-SP\tadd\t11-20 since 2024", "BR-SP", D(2022, 11, 20), false},
    {"RU_ThirdOfJanuaryOnFriday9th", "RU\tadd\t2026-01-09", "RU", D(2026, 1, 9), true},
    {"RU_FourthOfJanuaryOnThe31st", "RU\tadd\t2026-12-31", "RU", D(2026, 12, 31), true},
    {"RU_VictoryDayOnSaturday2026", "RU\tadd\t2026-05-11", "RU", D(2026, 5, 11), true},
    {"RU_LabourDayOnSaturday2027", "RU\tadd\t2027-05-03", "RU", D(2027, 5, 3), true},
    {"RU_VictoryDayOnSunday2027", "RU\tadd\t2027-05-10", "RU", D(2027, 5, 10), true},
    {"RU_RussiaDayOnSaturday2027", "RU\tadd\t2027-06-14", "RU", D(2027, 6, 14), true},
};

class RegionCorrections : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(RegionCorrections, TheDayIsAsTheLawSays)
{
    const CorrectionCase& c = GetParam();
    const std::optional<RegionCalendar> region = LoadRegion(QString::fromLatin1(c.code), {true, true});
    ASSERT_TRUE(region);
    EXPECT_EQ(region->find(c.date) != nullptr, c.off);
}

INSTANTIATE_TEST_SUITE_P(RegionData, RegionCorrections, ::testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The weekend rows of the corrections: the region's weekend days, and a
// region beside it that keeps its country's.
struct WeekendCase {
    const char* name;
    const char* row;           // the row's CODE, ACTION and RULE, as the table has them
    const char* code;
    std::array<int, 2> days;   // the weekend weekdays, 1 = Sunday .. 7 = Saturday
};

void PrintTo(const WeekendCase& c, std::ostream* os) { *os << c.name; }

const WeekendCase kWeekendCases[] = {
    {"BD_FridayAndSaturday", "BD\tweekend\t67", "BD", {6, 7}},
    {"MY_Kedah", "MY-02\tweekend\t67", "MY-02", {6, 7}},
    {"MY_Kelantan", "MY-03\tweekend\t67", "MY-03", {6, 7}},
    {"MY_Terengganu", "MY-11\tweekend\t67", "MY-11", {6, 7}},
    {"MY_SelangorKeepsTheCountrys", "", "MY-10", {1, 7}},
    {"MY_JohorKeepsTheCountrys", "", "MY-01", {1, 7}},
};

class RegionWeekends : public ::testing::TestWithParam<WeekendCase> {};

TEST_P(RegionWeekends, TheWeekendIsAsTheLawSays)
{
    const WeekendCase& c = GetParam();
    const RegionInfo* region = FindRegion(QString::fromLatin1(c.code));
    ASSERT_NE(region, nullptr);
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(region->weekendDays[day] == Flag::kTrue, day == c.days[0] || day == c.days[1]) << "weekday " << day;
}

INSTANTIATE_TEST_SUITE_P(RegionData, RegionWeekends, ::testing::ValuesIn(kWeekendCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegionCorrectionsTable, EveryRowHasACase)
{
    QFile table(QStringLiteral(DAYTAB_CORRECTIONS));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    for (const QByteArray& line : table.readAll().split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        ++rows;
        const QByteArray row = line.split('\t').mid(0, 3).join('\t');
        EXPECT_TRUE(std::any_of(std::begin(kCorrectionCases), std::end(kCorrectionCases),
                                [&](const CorrectionCase& c) { return row == c.row; })
                    || std::any_of(std::begin(kWeekendCases), std::end(kWeekendCases),
                                   [&](const WeekendCase& c) { return row == c.row; }))
            << "no case in kCorrectionCases for the correction " << row.toStdString();
    }
    EXPECT_GT(rows, 0);
}

TEST(RegionData, BankHolidaysAndOptionalDaysCountOnlyWhenChosen)
{
    const CalendarDate christmasEve = D(2026, 12, 24), carnival = D(2026, 2, 16), ashWednesday = D(2026, 2, 18);
    EXPECT_EQ(LoadRegion(u"DE")->find(christmasEve), nullptr);
    const std::optional<RegionCalendar> withBankHolidays = LoadRegion(u"DE", {true, false});
    const RegionHoliday* eve = withBankHolidays->find(christmasEve);
    ASSERT_NE(eve, nullptr);
    EXPECT_EQ(eve->type(), RegionDayType::Bank);
    EXPECT_EQ(LoadRegion(u"DE", {false, true})->find(christmasEve), nullptr);
    // Brazil: Carnival a bank holiday, Ash Wednesday an optional day.
    EXPECT_EQ(LoadRegion(u"BR")->find(ashWednesday), nullptr);
    EXPECT_EQ(LoadRegion(u"BR", {true, false})->find(ashWednesday), nullptr);
    ASSERT_NE(LoadRegion(u"BR", {false, true})->find(ashWednesday), nullptr);
    EXPECT_EQ(LoadRegion(u"BR", {false, true})->find(ashWednesday)->type(), RegionDayType::Optional);
    ASSERT_NE(LoadRegion(u"BR", {true, false})->find(carnival), nullptr);
    EXPECT_EQ(LoadRegion(u"BR", {true, true})->choices, (RegionDayChoices{true, true}));
    // Public holidays count whatever the choices.
    EXPECT_NE(LoadRegion(u"DE", {true, true})->find(D(2026, 12, 25)), nullptr);
}

struct NameCase {
    const char* language;   // the interface language, as the translation names it
    const char* code;
    CalendarDate date;
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.language << ' ' << c.code; }

class RegionNamesIn : public ::testing::TestWithParam<NameCase> {};

TEST_P(RegionNamesIn, TheInterfaceLanguageElseTheRegionsElseEnglish)
{
    const NameCase& c = GetParam();
    const NameLanguage language(c.language);
    const std::optional<RegionCalendar> region = LoadRegion(QString::fromLatin1(c.code));
    ASSERT_TRUE(region);
    const RegionHoliday* h = region->find(c.date);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->joinedNames(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    RegionData, RegionNamesIn,
    ::testing::Values(NameCase{"de_DE", "DE-BY", D(2026, 12, 26), "2. Weihnachtstag"},
                      NameCase{"ja_JP", "JP", D(2026, 1, 12), "成人の日"},
                      NameCase{"zh_CN", "CN", D(2026, 10, 1), "国庆节"},
                      NameCase{"fr_FR", "FR", D(2026, 7, 14), "Fête Nationale de la France"},
                      NameCase{"ar", "EG", D(2026, 7, 23), "يوم الثورة"},
                      // English for Japan; the US form of English for the US.
                      NameCase{"", "JP", D(2026, 1, 12), "Coming of Age Day"},
                      NameCase{"", "US", D(2026, 9, 7), "Labor Day"},
                      // A German holiday in Japanese: none, so German.
                      NameCase{"ja_JP", "DE-BY", D(2026, 6, 4), "Fronleichnam"},
                      // A French name for Japan's day: none, so Japanese.
                      NameCase{"fr_FR", "JP", D(2026, 1, 12), "成人の日"}),
    [](const auto& info) {
        std::string name = std::string(*info.param.language ? info.param.language : "en") + "_" + info.param.code;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(RegionData, RegionNamesFollowTheInterfaceLanguage)
{
    const RegionInfo* bavaria = FindRegion(u"DE-BY");
    ASSERT_NE(bavaria, nullptr);
    EXPECT_EQ(bavaria->englishName(), QStringLiteral("Bavaria"));
    EXPECT_EQ(bavaria->nativeName(), QStringLiteral("Bayern"));
    EXPECT_EQ(bavaria->name(), QStringLiteral("Bavaria"));
    {
        const NameLanguage german("de_DE");
        EXPECT_EQ(bavaria->name(), QStringLiteral("Bayern"));
        EXPECT_EQ(FindRegion(u"JP")->name(), QStringLiteral("Japan"));
    }
    const NameLanguage japanese("ja_JP");
    EXPECT_EQ(FindRegion(u"JP")->name(), QStringLiteral("日本"));
    EXPECT_EQ(FindRegion(u"DE")->name(), QStringLiteral("ドイツ"));
    EXPECT_EQ(bavaria->name(), QStringLiteral("Bayern"));   // no Japanese name: its own
}

TEST(RegionData, UnknownCodesHaveNoRegion)
{
    for (const char16_t* code : {u"", u"XX", u"none", u"DE-", u"DE-BY ", u"de_by"}) {
        EXPECT_EQ(FindRegion(code), nullptr) << QString::fromUtf16(code).toStdString();
        EXPECT_FALSE(LoadRegion(code)) << QString::fromUtf16(code).toStdString();
        EXPECT_FALSE(ReadRegionData(code)) << QString::fromUtf16(code).toStdString();
    }
}

TEST(RegionData, NoteOfTheYearsWithData)
{
    EXPECT_EQ(RegionYearsNote(*LoadRegion(u"DE")), QStringLiteral("Public holidays of DE are known for 1990–2060 only"));
}

} // namespace
} // namespace daytab
