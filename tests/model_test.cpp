// Tests of the calendar model: the date type, the month grid, the holiday
// list, the working-day arithmetic, a day's status, the calculator's count
// and the month turns.
//
// Divisions, in the order of the suites:
//   CalendarDate                   known days, validity, stepping, years
//   BuildMonthGrid                 the grid of a month, rebuilt, edge months
//   StartupDefaults
//   HolidayList, HolidayNames      the ordered list and its names
//   WorkingDays, DayStatuses       the arithmetic and a day's status
//   WorkDayCounts, MonthTurns      the calculator's count, turning the month
//   WeekendDays                    the six-weekend cap

#include "model/calendar.h"
#include "model/month_turns.h"
#include "model/working_calendar.h"
#include "reference_working_day.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace daytab {
using std::chrono::days;

// Readable dates in failure messages.
namespace {

// Table rows print as their names.
template <typename Case>
    requires requires(const Case& c) { c.name; }
// The constraint admits just types with a name member, so gtest, which looks PrintTo up through
// the argument's namespace, picks it for the case structs below. Without it a failing row would be
// shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Shorthand for the tables. It is constexpr so that the static_asserts can use it, and an
// impossible date such as D(2023, 2, 29) gives the null date and no error.
constexpr CalendarDate D(int year, int month, int day) { return CalendarDate::fromYmd(year, month, day); }

// Goes through PrintTo, the hook gtest itself calls, so a date in a hand-written message reads the
// same as one in a failed EXPECT_EQ.
std::string Show(CalendarDate d)
{
    std::ostringstream os;
    PrintTo(d, &os);
    return os.str();
}

// The two ends of the 64-bit range feed fromSerial and the stepping table, where an unchecked sum
// would overflow.
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Weekdays count from Sunday = 1 to Saturday = 7. The same numbers are the grid's columns and the
// indexes into WeekendDays, and 0 is left for the null date's weekday, so changing them here
// breaks several suites at once.
constexpr int kSunday = 1, kMonday = 2, kTuesday = 3, kWednesday = 4, kThursday = 5, kFriday = 6, kSaturday = 7;

// ---------------------------------------------------------------------------
// CalendarDate

// Evaluated by the compiler: any overflow on the way is a compile error.
static_assert(CalendarDate().isNull());
// Null owns serial 0, directly below the first day's serial 1. Comparing serials therefore puts
// null before any real date without a special case.
static_assert(CalendarDate().serial() == 0);
static_assert(CalendarDate::first() == D(1, 1, 1));
static_assert(CalendarDate::first().serial() == 1);
static_assert(CalendarDate::last() == D(9999, 12, 31));
// The last serial is the number of days in the years 1 to 9999: 9999 * 365 = 3649635, plus 2499 -
// 99 + 24 = 2424 leap days, makes 3652059.
static_assert(CalendarDate::last().serial() == 3652059);
// 1969 full years come before this day: 1969 * 365 = 718685, plus 492 - 19 + 4 = 477 leap days, is
// 719162, and the day itself makes 719163.
static_assert(D(1970, 1, 1).serial() == 719163);
// A default sys_days is the system clock's epoch, 1 January 1970, so this line ties the date
// type's serials to std::chrono's day count.
static_assert(CalendarDate::fromSysDays(std::chrono::sys_days{}) == D(1970, 1, 1));
static_assert(CalendarDate::fromSysDays(std::chrono::sys_days{std::chrono::year{1} / 1 / 1}) == CalendarDate::first());
// The day before 1 January 0001 and the day after 31 December 9999 are ordinary values for
// sys_days. The conversion has to turn them into null, not into a serial outside 1..3652059.
static_assert(CalendarDate::fromSysDays(std::chrono::sys_days{std::chrono::year{1} / 1 / 1} - days{1}).isNull());
static_assert(CalendarDate::fromSysDays(std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}).isNull());
// A serial gives its weekday as serial % 7 + 1: 738886 % 7 is 1, so this day is 2, a Monday. The
// next line's day has serial 735630, which 7 divides, so it is 1, a Sunday.
static_assert(D(2024, 1, 1).weekday() == kMonday);
static_assert(D(2015, 2, 1).weekday() == kSunday);
static_assert((CalendarDate::first() - days{1}).isNull());
static_assert((CalendarDate::last() + days{1}).isNull());
// From here the step itself is the largest or smallest that days can hold. Subtracting days::min()
// is the hardest of them: its negation does not exist in a two's complement type, so minus cannot
// simply negate the step and add it.
static_assert((CalendarDate::last() + days::max()).isNull());
static_assert((CalendarDate::first() + days::min()).isNull());
static_assert((CalendarDate::last() - days::min()).isNull());
static_assert((CalendarDate::first() - days::max()).isNull());
static_assert(CalendarDate::fromSerial(kInt64Max).isNull());
static_assert(CalendarDate::fromSerial(kInt64Min).isNull());
static_assert(CalendarDate() < CalendarDate::first());

// One day described from both sides: the fields build the date, and the serial and weekday are
// what must come out of it. The name also becomes part of the test's name.
struct KnownDay {
    const char* name;
    int year, month, day;
    CalendarDate::Serial serial;
    int weekday;
};

class KnownDays : public ::testing::TestWithParam<KnownDay> {};

// Checks both directions, fields to serial and serial to date. The null check is an ASSERT because
// the comparisons after it mean nothing for a date that was not built.
TEST_P(KnownDays, SerialWeekdayAndFields)
{
    const KnownDay& k = GetParam();
    const CalendarDate d = D(k.year, k.month, k.day);
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d.serial(), k.serial);
    EXPECT_EQ(d.weekday(), k.weekday);
    EXPECT_EQ(d.year(), k.year);
    EXPECT_EQ(d.month(), k.month);
    EXPECT_EQ(d.day(), k.day);
    EXPECT_EQ(CalendarDate::fromSerial(k.serial), d);
}

// The rows hold both ends of the range, leap days and a few days with well-known weekdays.
// December9999 is the Monday from which the working-day table later walks to the end of the range.
// The lambda's result becomes the test name, so gtest needs each name to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CalendarDate, KnownDays,
    ::testing::Values(
        KnownDay{"FirstDay", 1, 1, 1, 1, kMonday},
        KnownDay{"LastDay", 9999, 12, 31, 3652059, kFriday},
        KnownDay{"Epoch1970", 1970, 1, 1, 719163, kThursday},
        KnownDay{"NewYear2000", 2000, 1, 1, 730120, kSaturday},
        KnownDay{"LeapDay2000", 2000, 2, 29, 730179, kTuesday},
        KnownDay{"NewYear2024", 2024, 1, 1, 738886, kMonday},
        KnownDay{"LeapDay2024", 2024, 2, 29, 738945, kThursday},
        KnownDay{"February2015", 2015, 2, 1, 735630, kSunday},
        KnownDay{"GregorianStart", 1582, 10, 15, 577736, kFriday},
        KnownDay{"July1776", 1776, 7, 4, 648491, kThursday},
        KnownDay{"September2001", 2001, 9, 11, 730739, kTuesday},
        KnownDay{"LeapDay2400", 2400, 2, 29, 876276, kTuesday},
        KnownDay{"August2020", 2020, 8, 1, 737638, kSaturday},
        KnownDay{"December9999", 9999, 12, 20, 3652048, kMonday}),
    [](const auto& info) { return std::string(info.param.name); });

// Written apart from the date type, so that the expectations do not lean on the code under test.
// 2000 is a leap year because 400 divides it, 1900 is not because only 100 does.
bool IsLeapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Expects a month from 1 to 12, as it indexes the table unchecked. The 0 in front lets the month
// number be the index, and February's 29 is decided before the table is read.
int DaysInMonth(int y, int m)
{
    static constexpr int kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m];
}

// Walks every day of the range with a calendar counted by hand and compares
// serial, fields, the round trip through fromYmd, the order and the weekday
// cycle with the date type.
TEST(CalendarDate, EveryDayOfTheRangeRoundTrips)
{
    // The hand-kept calendar y, m, dd and the serial start on the same day, 1 January 0001 with
    // serial 1, and must move together. The null in previous makes the first pass skip the
    // comparisons with a neighbour.
    int y = 1, m = 1, dd = 1;
    CalendarDate previous;
    CalendarDate::Serial serial = 1;
    for (;; ++serial) {
        const CalendarDate d = CalendarDate::fromSerial(serial);
        // ASSERT and not EXPECT: the loop visits 3652059 days, and one wrong carry would otherwise
        // report a failure for each day after it.
        ASSERT_FALSE(d.isNull()) << "serial " << serial;
        ASSERT_EQ(d.serial(), serial);
        ASSERT_EQ(d.year(), y) << Show(d);
        ASSERT_EQ(d.month(), m) << Show(d);
        ASSERT_EQ(d.day(), dd) << Show(d);
        ASSERT_EQ(D(y, m, dd), d) << y << '-' << m << '-' << dd;
        ASSERT_NE(d, CalendarDate()) << Show(d);
        ASSERT_GT(d, CalendarDate()) << Show(d);
        // Neighbours must be ordered, one step apart in both directions and one weekday apart.
        // previous % 7 + 1 wraps the week: Friday 6 gives 7, Saturday 7 gives 1.
        if (!previous.isNull()) {
            ASSERT_LT(previous, d) << Show(d);
            ASSERT_EQ(previous + days{1}, d) << Show(d);
            ASSERT_EQ(d - days{1}, previous) << Show(d);
            ASSERT_EQ(d.weekday(), previous.weekday() % 7 + 1) << Show(d);
        }
        // The bounds also cover the first day, which has no neighbour for the cycle check above.
        ASSERT_GE(d.weekday(), 1);
        ASSERT_LE(d.weekday(), 7);
        previous = d;
        // Leaves before the loop's ++serial, so serial still belongs to the last day and serial +
        // 1 after the loop is the first one past the range, 3652060.
        if (y == 9999 && m == 12 && dd == 31)
            break;
        // Carries by hand, day into month and month into year: after 29 February 2024 dd becomes
        // 30, which is more than 29, so the next pass expects 1 March.
        if (++dd > DaysInMonth(y, m)) {
            dd = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    // The hand count stops on 9999-12-31 by its fields. Comparing that day with last() shows that
    // the type's upper bound is the same day.
    EXPECT_EQ(previous, CalendarDate::last());
    EXPECT_TRUE(CalendarDate::fromSerial(serial + 1).isNull());
}

// Raw fields and whether such a day exists. The fields are plain ints because many rows hold
// values that no CalendarDate can carry.
struct YmdCase {
    const char* name;
    int year, month, day;
    bool exists;
};

class DateValidity : public ::testing::TestWithParam<YmdCase> {};

TEST_P(DateValidity, ExistsOrIsNull)
{
    const YmdCase& c = GetParam();
    const CalendarDate d = D(c.year, c.month, c.day);
    // For a day that does not exist, null is the whole expectation, and there are no fields to
    // compare, so the test ends here.
    if (!c.exists) {
        EXPECT_TRUE(d.isNull()) << Show(d);
        return;
    }
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d.year(), c.year);
    EXPECT_EQ(d.month(), c.month);
    EXPECT_EQ(d.day(), c.day);
}

// Field values far outside any calendar. They have to be refused before arithmetic on them can
// overflow.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The rows go through the leap-year rule (1900 and 2100 have no 29 February, 2000 and 2400 have
// one), the months of 30 days, each field just outside its range, and then the extremes of int.
// Year 0 and year 10000 are the direct neighbours of the supported range.
INSTANTIATE_TEST_SUITE_P(CalendarDate, DateValidity,
    ::testing::Values(
        YmdCase{"LeapDay2000", 2000, 2, 29, true},
        YmdCase{"LeapDay2024", 2024, 2, 29, true},
        YmdCase{"LeapDay2400", 2400, 2, 29, true},
        YmdCase{"LeapDayYear4", 4, 2, 29, true},
        YmdCase{"NoLeapDay1900", 1900, 2, 29, false},
        YmdCase{"NoLeapDay2023", 2023, 2, 29, false},
        YmdCase{"NoLeapDay2100", 2100, 2, 29, false},
        YmdCase{"NoLeapDayYear1", 1, 2, 29, false},
        YmdCase{"February30", 2000, 2, 30, false},
        YmdCase{"April30", 2024, 4, 30, true},
        YmdCase{"April31", 2024, 4, 31, false},
        YmdCase{"June31", 2024, 6, 31, false},
        YmdCase{"September31", 2024, 9, 31, false},
        YmdCase{"November31", 2024, 11, 31, false},
        YmdCase{"January31", 2024, 1, 31, true},
        YmdCase{"December31", 2024, 12, 31, true},
        YmdCase{"Day0", 2024, 1, 0, false},
        YmdCase{"Day32", 2024, 1, 32, false},
        YmdCase{"NegativeDay", 2024, 1, -1, false},
        YmdCase{"Month0", 2024, 0, 1, false},
        YmdCase{"Month13", 2024, 13, 1, false},
        YmdCase{"NegativeMonth", 2024, -1, 1, false},
        YmdCase{"Year0", 0, 12, 31, false},
        YmdCase{"Year10000", 10000, 1, 1, false},
        YmdCase{"NegativeYear", -1, 1, 1, false},
        YmdCase{"HugeYear", kIntMax, 1, 1, false},
        YmdCase{"HugeNegativeYear", kIntMin, 1, 1, false},
        YmdCase{"HugeMonth", 2024, kIntMax, 1, false},
        YmdCase{"HugeDay", 2024, 1, kIntMax, false},
        YmdCase{"HugeNegativeDay", 2024, 1, kIntMin, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A step of offset days from start. The expected date is null when the step leaves the range or
// when the start is already null.
struct StepCase {
    const char* name;
    CalendarDate start;
    std::int64_t offset;
    CalendarDate expected;
};

class DateStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(DateStepping, PlusAndMinus)
{
    // One row checks three spellings of the same step: operator+, plusDays, and operator- with the
    // offset negated.
    const StepCase& c = GetParam();
    EXPECT_EQ(c.start + days{c.offset}, c.expected);
    EXPECT_EQ(c.start.plusDays(days{c.offset}), c.expected);
    // The smallest 64-bit number has no positive counterpart, and negating it is undefined
    // behaviour, so that offset is checked with plus alone.
    if (c.offset != kInt64Min) {
        EXPECT_EQ(c.start - days{-c.offset}, c.expected);
    }
}

constexpr CalendarDate kFirst = CalendarDate::first();
constexpr CalendarDate kLast = CalendarDate::last();
// 3652058 steps lead from the first day to the last. One more in either direction must give null,
// as the rows built from kSpan + 1 and -kSpan - 1 ask.
constexpr std::int64_t kSpan = 3652059 - 1;   // last serial - first serial

// Two groups deserve care when the stepping code changes. LastBeforeFirst and BeforeFirstByOne
// land exactly on serial 0, which is null anyway, while FirstPastLast reaches 3652060 and needs
// the upper check. NullForward would turn 0 + 1 into serial 1, a real day, if null were stepped
// like other dates; null has to stay null for any offset.
INSTANTIATE_TEST_SUITE_P(CalendarDate, DateStepping,
    ::testing::Values(
        StepCase{"NextDay", D(2024, 2, 28), 1, D(2024, 2, 29)},
        StepCase{"OverLeapDay", D(2024, 2, 28), 2, D(2024, 3, 1)},
        StepCase{"OverYearEnd", D(2023, 12, 31), 1, D(2024, 1, 1)},
        StepCase{"BackOverYearEnd", D(2024, 1, 1), -1, D(2023, 12, 31)},
        StepCase{"Zero", D(2024, 5, 5), 0, D(2024, 5, 5)},
        StepCase{"FirstToLast", kFirst, kSpan, kLast},
        StepCase{"LastToFirst", kLast, -kSpan, kFirst},
        StepCase{"PastLastByOne", kLast, 1, CalendarDate()},
        StepCase{"BeforeFirstByOne", kFirst, -1, CalendarDate()},
        StepCase{"FirstPastLast", kFirst, kSpan + 1, CalendarDate()},
        StepCase{"LastBeforeFirst", kLast, -kSpan - 1, CalendarDate()},
        StepCase{"Int32MaxForward", D(2024, 1, 1), std::numeric_limits<std::int32_t>::max(), CalendarDate()},
        StepCase{"Int32MinBackward", D(2024, 1, 1), std::numeric_limits<std::int32_t>::min(), CalendarDate()},
        StepCase{"Int64MaxForward", kLast, kInt64Max, CalendarDate()},
        StepCase{"Int64MinBackward", kFirst, kInt64Min, CalendarDate()},
        StepCase{"Int64MaxFromFirst", kFirst, kInt64Max, CalendarDate()},
        StepCase{"Int64MinFromLast", kLast, kInt64Min, CalendarDate()},
        StepCase{"NullForward", CalendarDate(), 1, CalendarDate()},
        StepCase{"NullBackward", CalendarDate(), -1, CalendarDate()},
        StepCase{"NullByZero", CalendarDate(), 0, CalendarDate()}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins down what other code may rely on when it sorts or searches dates: null compares less than
// real days, equals none of them, and has weekday 0, which matches none of the numbers 1 to 7.
TEST(CalendarDate, NullIsUnequalToEveryRealDayAndEarlierThanAll)
{
    const CalendarDate null;
    for (const CalendarDate d : {kFirst, kFirst + days{1}, D(1970, 1, 1), D(2024, 2, 29), kLast - days{1}, kLast}) {
        SCOPED_TRACE(Show(d));
        EXPECT_FALSE(null == d);
        EXPECT_TRUE(null != d);
        EXPECT_LT(null, d);
        EXPECT_EQ(null.weekday(), 0);
    }
    // Null made from serial 0 and null made from an impossible date equal the default one, so
    // there is a single null value and no trace of how it came about.
    EXPECT_EQ(null, CalendarDate::fromSerial(0));
    EXPECT_EQ(null, D(2023, 2, 29));
}

// ---------------------------------------------------------------------------
// Year steps

struct YearStepCase {
    // A step of whole years, forward or backward. As in the day steps, null is the expected result
    // for a step out of the range.
    const char* name;
    CalendarDate start;
    int years;
    CalendarDate expected;
};

class YearStep : public ::testing::TestWithParam<YearStepCase> {};

TEST_P(YearStep, KeepsTheDayWhereItExists)
{
    const YearStepCase& c = GetParam();
    EXPECT_EQ(StepYears(c.start, c.years), c.expected);
}

// The day and month stay the same, and only 29 February gives way, to the 28th, when the target
// year has none: 2096 + 4 is 2100, a common year. It does not work the other way round: 28
// February 2023 plus one year is the 28th, not the 29th. A year outside 1 to 9999 gives null, for
// int's extremes too.
INSTANTIATE_TEST_SUITE_P(StepYears, YearStep,
    ::testing::Values(
        YearStepCase{"Forward", D(2024, 3, 15), 1, D(2025, 3, 15)},
        YearStepCase{"Backward", D(2024, 3, 15), -1, D(2023, 3, 15)},
        YearStepCase{"Zero", D(2024, 3, 15), 0, D(2024, 3, 15)},
        YearStepCase{"EndOfJanuary", D(2024, 1, 31), 1, D(2025, 1, 31)},
        YearStepCase{"LeapDayToCommonYear", D(2024, 2, 29), 1, D(2025, 2, 28)},
        YearStepCase{"LeapDayBackToCommonYear", D(2024, 2, 29), -1, D(2023, 2, 28)},
        YearStepCase{"LeapDayToLeapYear", D(2024, 2, 29), 4, D(2028, 2, 29)},
        YearStepCase{"LeapDayToCenturyYear", D(2096, 2, 29), 4, D(2100, 2, 28)},
        YearStepCase{"IntoTheLeapYear", D(2023, 2, 28), 1, D(2024, 2, 28)},
        YearStepCase{"ToTheLastYear", D(9998, 12, 31), 1, kLast},
        YearStepCase{"PastTheLastYear", D(9999, 1, 1), 1, CalendarDate()},
        YearStepCase{"PastTheLastYearAtMonthEnd", D(9999, 12, 31), 1, CalendarDate()},
        YearStepCase{"ToTheFirstYear", D(2, 1, 1), -1, kFirst},
        YearStepCase{"BeforeTheFirstYear", D(1, 6, 30), -1, CalendarDate()},
        YearStepCase{"HugeForward", D(2024, 3, 15), std::numeric_limits<int>::max(), CalendarDate()},
        YearStepCase{"HugeBackward", D(2024, 3, 15), std::numeric_limits<int>::min(), CalendarDate()},
        YearStepCase{"Null", CalendarDate(), 1, CalendarDate()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Month grid

using Grid = decltype(CalendarState::MonthGrid);

// Builds in a new state, so the result depends on the month alone. The rebuild test compares a
// reused state with it.
Grid BuildFresh(CalendarDate month)
{
    CalendarState state;
    BuildMonthGrid(state, month);
    return state.MonthGrid;
}

// Prints the unused row 0 and column 0 too, so that a stray date there shows up in the message. A
// blank cell is a dash, other cells are month/day, such as 7/28; the year is left out.
std::string Describe(const Grid& grid)
{
    std::ostringstream os;
    for (int r = 0; r <= 6; ++r) {
        os << "row " << r << ":";
        for (int c = 0; c <= 7; ++c)
            os << ' ' << (grid[r][c].isNull() ? std::string("-") : std::to_string(grid[r][c].month()) + "/" + std::to_string(grid[r][c].day()));
        os << '\n';
    }
    return os.str();
}

// Needs a year and month inside the range; the day comes from the hand-written month table, not
// from the date type.
CalendarDate LastDayOfMonth(int y, int m) { return D(y, m, DaysInMonth(y, m)); }

// Cell (r, c) for a grid whose filled run starts at `firstCell` and has
// `rows` rows; blank elsewhere.
CalendarDate ExpectedCell(CalendarDate firstCell, int rows, int r, int c)
{
    // Row 0 and column 0 are never filled, and rows after the last filled one stay blank.
    if (r < 1 || c < 1 || r > rows)
        return CalendarDate();
    // Seven days for each row and one for each column. For August 2024 the first cell is 28 July,
    // and row 5, column 7 is 7 * 4 + 6 = 34 days later, 31 August.
    return firstCell + days{(7 * (r - 1) + (c - 1))};
}

// The row count and the two corner cells are written out separately although any two give the
// third, so a slip in a table row makes its own test fail.
struct GridCase {
    const char* name;
    int year, month;
    CalendarDate firstCell;   // row 1, column 1
    CalendarDate lastCell;    // the last filled cell, a column-7 cell
    int rows;                 // filled rows
};

class MonthGridOf : public ::testing::TestWithParam<GridCase> {};

TEST_P(MonthGridOf, HoldsTheWholeWeeksOfTheMonth)
{
    const GridCase& g = GetParam();
    // The grid is asked for with a day, and which day of the month it is must not matter. The
    // first, a middle and the last day stand for the others.
    for (const int day : {1, 15, DaysInMonth(g.year, g.month)}) {
        SCOPED_TRACE("built from day " + std::to_string(day));
        const Grid grid = BuildFresh(D(g.year, g.month, day));
        SCOPED_TRACE(Describe(grid));
        EXPECT_EQ(grid[1][1], g.firstCell);
        EXPECT_EQ(grid[g.rows][7], g.lastCell);
        for (int r = 0; r <= 6; ++r)
            for (int c = 0; c <= 7; ++c)
                EXPECT_EQ(grid[r][c], ExpectedCell(g.firstCell, g.rows, r, c)) << "row " << r << " column " << c;
    }
}

// The number of rows follows from the blank weekdays before the 1st plus the month's days, divided
// by 7 and rounded up. March 2024 starts on a Friday: 5 + 31 = 36, so six rows. August 2024 starts
// on a Thursday: 4 + 31 = 35, so five. January 2024 and December 2023 also borrow days across the
// year's end.
INSTANTIATE_TEST_SUITE_P(BuildMonthGrid, MonthGridOf,
    ::testing::Values(
        // The 1st a Sunday, 28 days: exactly four rows, nothing of another month.
        GridCase{"February2015", 2015, 2, D(2015, 2, 1), D(2015, 2, 28), 4},
        GridCase{"February2026", 2026, 2, D(2026, 2, 1), D(2026, 2, 28), 4},
        // The 1st a Sunday, 29 days: the 29th opens a fifth row.
        GridCase{"February2032", 2032, 2, D(2032, 2, 1), D(2032, 3, 6), 5},
        // The 31st a Saturday: five rows, no September date.
        GridCase{"August2024", 2024, 8, D(2024, 7, 28), D(2024, 8, 31), 5},
        // The 1st a Friday, 31 days: six rows.
        GridCase{"March2024", 2024, 3, D(2024, 2, 25), D(2024, 4, 6), 6},
        // The 1st a Saturday, 31 days: six rows.
        GridCase{"August2020", 2020, 8, D(2020, 7, 26), D(2020, 9, 5), 6},
        GridCase{"January2024", 2024, 1, D(2023, 12, 31), D(2024, 2, 3), 5},
        GridCase{"December2023", 2023, 12, D(2023, 11, 26), D(2024, 1, 6), 6},
        GridCase{"February2024", 2024, 2, D(2024, 1, 28), D(2024, 3, 2), 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares with dates written out in the test, without ExpectedCell, so that an error shared by
// the grid code and the helper would still be noticed.
TEST(BuildMonthGrid, February2015AndAugust2024ExactRows)
{
    const Grid feb = BuildFresh(D(2015, 2, 10));
    // With the 1st in column 1, the day number is the cell's position: row 4, column 7 is 7 * 3 +
    // 7 = 28, the last day.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(feb[r][c], D(2015, 2, 7 * (r - 1) + c)) << "row " << r << " column " << c;
    // The month is used up after four rows. The last two must be blank, not filled with March.
    for (int r = 5; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_TRUE(feb[r][c].isNull()) << "row " << r << " column " << c;

    const Grid aug = BuildFresh(D(2024, 8, 20));
    // The empty entry in front stands for the unused column 0, so the column number can index both
    // arrays.
    const CalendarDate row1[8] = {{}, D(2024, 7, 28), D(2024, 7, 29), D(2024, 7, 30), D(2024, 7, 31),
                                  D(2024, 8, 1), D(2024, 8, 2), D(2024, 8, 3)};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(aug[1][c], row1[c]) << "column " << c;
    EXPECT_EQ(aug[5][7], D(2024, 8, 31));
    // 31 August 2024 is a Saturday and closes row 5. A sixth row would hold nothing but September,
    // so no cell may belong to month 9.
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 7; ++c)
            EXPECT_FALSE(!aug[r][c].isNull() && aug[r][c].month() == 9) << "row " << r << " column " << c;
}

// Checks a grid built for the month y-m against what the view needs.
::testing::AssertionResult GridIsWholeWeeksOf(const Grid& grid, int y, int m)
{
    const CalendarDate first = D(y, m, 1);
    const CalendarDate last = LastDayOfMonth(y, m);
    // Walks back at most six days. January 0001 must not be passed in: its Sunday does not exist,
    // the step gives null, null minus a day is null again, its weekday is 0, and the loop would
    // not end.
    CalendarDate sunday = first;
    while (sunday.weekday() != kSunday)
        sunday = sunday - days{1};
    // The same walk forwards, with the same limit: from 31 December 9999, a Friday, it would reach
    // null and stay there.
    CalendarDate saturday = last;
    while (saturday.weekday() != kSaturday)
        saturday = saturday + days{1};
    // Both ends are counted, hence the + 1: from Sunday 28 July to Saturday 31 August 2024 there
    // are 35 days, five rows. The checks that follow test this expectation itself before the grid
    // is measured against it.
    const long long span = saturday.serial() - sunday.serial() + 1;
    if (span % 7 != 0)
        return ::testing::AssertionFailure() << "bad expectation";
    const int rows = static_cast<int>(span / 7);
    if (rows < 4 || rows > 6)
        return ::testing::AssertionFailure() << "expected " << rows << " rows";
    // Four rows hold exactly 28 days, so a month fits in them only when it has 28 days and starts
    // on a Sunday. Both directions are checked, since such a February must not have five rows
    // either.
    const bool fourRowFebruary = m == 2 && DaysInMonth(y, m) == 28 && first.weekday() == kSunday;
    if ((rows == 4) != fourRowFebruary)
        return ::testing::AssertionFailure() << "four rows for a month that is not a Sunday-first 28-day February";

    // The corners come first because a grid shifted by a week or with a wrong number of rows is
    // easier to recognise from them. The loop below would find the same error cell by cell.
    if (grid[1][1] != sunday)
        return ::testing::AssertionFailure() << "first cell " << Show(grid[1][1]) << ", expected " << Show(sunday);
    if (grid[rows][7] != saturday)
        return ::testing::AssertionFailure() << "last cell " << Show(grid[rows][7]) << ", expected " << Show(saturday);
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 7; ++c) {
            // The whole 7 by 8 array is compared, so a date in row 0, in column 0 or in a row
            // after the last week fails as well.
            const CalendarDate want = ExpectedCell(sunday, rows, r, c);
            if (grid[r][c] != want)
                return ::testing::AssertionFailure() << "row " << r << " column " << c << " holds " << Show(grid[r][c])
                                                     << ", expected " << Show(want);
        }
    return ::testing::AssertionSuccess();
}

// Every month whose weeks lie wholly inside the date range, built from its
// first, 15th and last day.
TEST(BuildMonthGrid, EveryMonthShowsItsWholeWeeksFromAnyDay)
{
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            // Skipping them is required, not a convenience: GridIsWholeWeeksOf would loop without
            // end on a month whose first Sunday or last Saturday does not exist.
            if ((y == 1 && m == 1) || (y == 9999 && m == 12))
                continue;   // the two edge months, tested on their own
            // Three builds for each of the 119986 months left. The ASSERT stops at the first bad
            // grid and prints it, with the day it was built from.
            for (const int day : {1, 15, DaysInMonth(y, m)}) {
                const Grid grid = BuildFresh(D(y, m, day));
                ASSERT_TRUE(GridIsWholeWeeksOf(grid, y, m)) << y << '-' << m << " built from day " << day << '\n'
                                                            << Describe(grid);
            }
        }
}

// A grid left over from a longer month, or filled with junk, is replaced as
// a whole: unused rows and the unused row 0 and column 0 come out blank.
struct RebuildCase {
    // The month built first and the one built over it. A null before means that only the junk is
    // there.
    const char* name;
    CalendarDate before;
    CalendarDate after;
};

class MonthGridRebuild : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(MonthGridRebuild, ClearsWhatThePreviousMonthUsed)
{
    const RebuildCase& c = GetParam();
    CalendarState state;
    // The junk goes into all cells, row 0 and column 0 included. 31 December 1999 lies in none of
    // the grids the table asks for, so one cell left over is enough to fail.
    for (auto& row : state.MonthGrid)
        row.fill(D(1999, 12, 31));
    // A null month blanks the grid, so building it here would wipe the junk that the
    // JunkOnlyThenFour row is about.
    if (!c.before.isNull())
        BuildMonthGrid(state, c.before);
    BuildMonthGrid(state, c.after);
    SCOPED_TRACE(Describe(state.MonthGrid));
    EXPECT_TRUE(GridIsWholeWeeksOf(state.MonthGrid, c.after.year(), c.after.month()));
    // Comparing the whole array with a fresh build shows that nothing of the earlier contents has
    // any influence.
    EXPECT_EQ(state.MonthGrid, BuildFresh(c.after));
}

// Mostly from a longer month to a shorter one, where leftovers would show: March 2024 uses six
// rows, February 2015 four, so rows 5 and 6 have to be cleared. NextMonth is the ordinary step
// from five rows to six.
INSTANTIATE_TEST_SUITE_P(BuildMonthGrid, MonthGridRebuild,
    ::testing::Values(
        RebuildCase{"SixRowsThenFour", D(2024, 3, 31), D(2015, 2, 1)},
        RebuildCase{"SixRowsThenFive", D(2024, 3, 15), D(2024, 8, 15)},
        RebuildCase{"FiveRowsThenFour", D(2024, 8, 31), D(2015, 2, 28)},
        RebuildCase{"JunkOnlyThenFour", CalendarDate(), D(2026, 2, 14)},
        RebuildCase{"NextMonth", D(2024, 2, 29), D(2024, 3, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// The weeks around 1 January 0001 and 31 December 9999 reach outside the date
// range; those cells are blank and the rest is as usual.
struct EdgeMonthCase {
    // The grid is described by the places of the first and last real day, because here the filled
    // run need not start in column 1 or end in column 7.
    const char* name;
    int year, month;
    int firstRow, firstColumn;   // where the first real day stands
    int lastRow, lastColumn;     // where the last real day stands
    CalendarDate firstShown, lastShown;
};

class EdgeMonth : public ::testing::TestWithParam<EdgeMonthCase> {};

TEST_P(EdgeMonth, CellsOutsideTheRangeAreBlank)
{
    const EdgeMonthCase& e = GetParam();
    for (const int day : {1, 15, DaysInMonth(e.year, e.month)}) {
        const Grid grid = BuildFresh(D(e.year, e.month, day));
        SCOPED_TRACE("built from day " + std::to_string(day) + "\n" + Describe(grid));
        // Cells are numbered through the grid from 1, row after row. January 0001 starts in row 1,
        // column 2, so at 2, and ends in row 5, column 7, at 35; 33 days after 1 January is 3
        // February, the last day shown.
        const int firstIndex = 7 * (e.firstRow - 1) + e.firstColumn;
        const int lastIndex = 7 * (e.lastRow - 1) + e.lastColumn;
        for (int r = 0; r <= 6; ++r)
            for (int c = 0; c <= 7; ++c) {
                const int index = 7 * (r - 1) + c;
                // The test for c >= 1 is needed because column 0 would share a number with the row
                // above: row 2, column 0 gives 7, the same as row 1, column 7.
                const bool filled = r >= 1 && c >= 1 && index >= firstIndex && index <= lastIndex;
                const CalendarDate want = filled ? e.firstShown + days{(index - firstIndex) }: CalendarDate();
                EXPECT_EQ(grid[r][c], want) << "row " << r << " column " << c;
            }
        EXPECT_EQ(grid[e.lastRow][e.lastColumn], e.lastShown);
    }
}

INSTANTIATE_TEST_SUITE_P(BuildMonthGrid, EdgeMonth,
    ::testing::Values(
        // 1 January 0001 is a Monday: the Sunday before it does not exist.
        EdgeMonthCase{"January0001", 1, 1, 1, 2, 5, 7, kFirst, D(1, 2, 3)},
        // 31 December 9999 is a Friday: the Saturday after it does not exist.
        EdgeMonthCase{"December9999", 9999, 12, 1, 1, 5, 6, D(9999, 11, 28), kLast}),
    [](const auto& info) { return std::string(info.param.name); });

// A filled grid is built first, so the blank cells must have been written; on a new state the test
// would pass even if the call did nothing.
TEST(BuildMonthGrid, NullMonthGivesABlankGrid)
{
    CalendarState state;
    BuildMonthGrid(state, D(2024, 3, 1));
    BuildMonthGrid(state, CalendarDate());
    EXPECT_EQ(state.MonthGrid, Grid{});
}

// ---------------------------------------------------------------------------
// Start-up values

TEST(StartupDefaults, ResetWeekendAndHolidaysOfAUsedState)
{
    // The selection starts at 0, 0, which is outside the grid's rows 1 to 6 and columns 1 to 7. It
    // is read before SetStartupDefaults, so these zeros come from the state's own construction.
    CalendarState state;
    EXPECT_EQ(state.SelectedColumn, 0);
    EXPECT_EQ(state.SelectedRow, 0);

    // Each value is set to something other than its default before the call, so a field the reset
    // forgets is noticed.
    state.WeekendDays.fill(Flag::kTrue);
    state.SelectionActive = Flag::kTrue;
    state.HolidayCount = 3;
    state.HolidayCapacity = 7;
    state.Holidays.fill(D(2020, 1, 1));
    SetStartupDefaults(state, D(2024, 6, 12));

    EXPECT_EQ(state.CurrentMonth, D(2024, 6, 12));
    EXPECT_EQ(state.SelectionActive, Flag::kFalse);
    // Index 0 belongs to no weekday and stays false; index 1 is Sunday and index 7 Saturday, the
    // two days set at start-up.
    const std::array<Flag, 8> weekend{Flag::kFalse, Flag::kTrue, Flag::kFalse, Flag::kFalse, Flag::kFalse, Flag::kFalse, Flag::kFalse, Flag::kTrue};
    EXPECT_EQ(state.WeekendDays, weekend);
    EXPECT_EQ(CountWeekendDays(state), 2);
    EXPECT_EQ(state.HolidayCount, 0);
    EXPECT_EQ(state.HolidayCapacity, 100);
    // A count of 0 alone would hide old entries. The slots themselves have to be emptied, the
    // unused slot 0 too.
    for (std::size_t i = 0; i < state.Holidays.size(); ++i)
        EXPECT_TRUE(state.Holidays[i].date.isNull()) << "slot " << i;
    // 100 usable slots plus slot 0, so that the holidays can be numbered from 1.
    EXPECT_EQ(state.Holidays.size(), 101u);
}

// ---------------------------------------------------------------------------
// Holiday list

std::vector<CalendarDate> Listed(const CalendarState& state)
{
    return ListedDates(state);
}

// n days in a row starting with first; an n of 0 gives an empty list. A run past the end of the
// date range would fill up with nulls.
std::vector<CalendarDate> DaysFrom(CalendarDate first, int n)
{
    std::vector<CalendarDate> v;
    for (int i = 0; i < n; ++i)
        v.push_back(first + days{i});
    return v;
}

std::vector<CalendarDate> Concat(std::vector<CalendarDate> a, const std::vector<CalendarDate>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The list tests use March 2024 throughout, so a plain day number is enough to show the order in
// the table.
constexpr CalendarDate Mar(int day) { return D(2024, 3, day); }

// One call on the list. A case is a sequence of these, since several of the rules depend on what
// the earlier calls left in the slots.
struct HolidayStep {
    enum Kind { Add, Remove } kind;
    CalendarDate date;
};

// Keeps the order given, which matters: the tables add dates out of order to see the list sort
// them.
std::vector<HolidayStep> Adds(const std::vector<CalendarDate>& dates)
{
    std::vector<HolidayStep> steps;
    for (const CalendarDate d : dates)
        steps.push_back({HolidayStep::Add, d});
    return steps;
}

std::vector<HolidayStep> Then(std::vector<HolidayStep> steps, const std::vector<HolidayStep>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// asks is checked apart from expected because IsHoliday does its own lookup. A date left in a slot
// behind the count would not show in the list, yet might still be found.
struct HolidayCase {
    std::string name;
    std::vector<HolidayStep> steps;
    std::vector<CalendarDate> expected;                 // Holidays[1..HolidayCount] afterwards
    std::vector<std::pair<CalendarDate, bool>> asks;    // IsHoliday afterwards
};

class HolidayList : public ::testing::TestWithParam<HolidayCase> {};

TEST_P(HolidayList, KeepsAscendingOrderAndCount)
{
    const HolidayCase& c = GetParam();
    CalendarState state;
    // Needed before the first step: it sets the count to 0 and the capacity to 100, and the steps
    // build on both.
    SetStartupDefaults(state, Mar(1));
    for (const HolidayStep& s : c.steps) {
        if (s.kind == HolidayStep::Add)
            AddHoliday(state, s.date);
        else
            RemoveHoliday(state, s.date);
    }
    EXPECT_EQ(state.HolidayCount, static_cast<std::int16_t>(c.expected.size()));
    // A count outside 0 to 100 ends the test here, before its slots are compared.
    ASSERT_GE(state.HolidayCount, 0);
    ASSERT_LE(state.HolidayCount, 100);
    EXPECT_EQ(Listed(state), c.expected);
    // Slot 0 must stay empty through all inserts and shifts; the list begins at slot 1.
    EXPECT_TRUE(state.Holidays[0].date.isNull());
    EXPECT_EQ(state.HolidayCapacity, 100);
    for (const auto& [date, listed] : c.asks)
        EXPECT_EQ(IsHoliday(state, date), listed) << Show(date);
    // Slot 0 holds a null date, so a lookup that read it would call null a holiday. Asked after
    // each sequence, full and empty lists included.
    EXPECT_FALSE(IsHoliday(state, CalendarDate()));
}

// Fills the list to its capacity with consecutive days, 1 January to 10 April 2030.
const auto kHundred = DaysFrom(D(2030, 1, 1), 100);
// Also 100 dates, but every second day, which leaves room between them. Entry 10 is 21 January
// 2030, and the 22nd is unlisted, so a full list can be asked to take a date in its middle.
const auto kHundredEven = [] {
    std::vector<CalendarDate> v;
    for (int i = 0; i < 100; ++i)
        v.push_back(D(2030, 1, 1) + days{2 * i});
    return v;
}();

// The later rows work at the capacity. RepeatDoesNotUseASlot lists 99 dates, repeats one, and
// still has room for 1 January 2031 as the 100th. FullListAfterRemoveTakesOneMore goes from 100 to
// 99 and back to 100, so 1 January 2031 gets in and the next day does not. A refused date must
// leave the list as it was, whether it belongs at the front, in the middle or at the end.
INSTANTIATE_TEST_SUITE_P(HolidayList, HolidayList,
    ::testing::Values(
        HolidayCase{"Empty", {}, {}, {{Mar(5), false}, {kFirst, false}, {kLast, false}}},
        HolidayCase{"RemoveOnEmpty", {{HolidayStep::Remove, Mar(5)}}, {}, {{Mar(5), false}}},
        HolidayCase{"FirstAdd", Adds({Mar(10)}), {Mar(10)}, {{Mar(10), true}, {Mar(9), false}, {Mar(11), false}}},
        HolidayCase{"InsertsInOrder", Adds({Mar(10), Mar(5), Mar(20)}), {Mar(5), Mar(10), Mar(20)},
                    {{Mar(4), false}, {Mar(5), true}, {Mar(7), false}, {Mar(10), true}, {Mar(15), false},
                     {Mar(20), true}, {Mar(25), false}}},
        HolidayCase{"DescendingAdds", Adds({Mar(20), Mar(15), Mar(10), Mar(5), Mar(1)}),
                    {Mar(1), Mar(5), Mar(10), Mar(15), Mar(20)}, {{Mar(1), true}, {Mar(2), false}}},
        HolidayCase{"AcrossYears", Adds({D(2025, 1, 1), D(2023, 12, 31), D(2024, 6, 1)}),
                    {D(2023, 12, 31), D(2024, 6, 1), D(2025, 1, 1)}, {{D(2024, 1, 1), false}, {D(2025, 1, 1), true}}},
        HolidayCase{"EndsOfTheRange", Adds({kLast, kFirst, Mar(1)}), {kFirst, Mar(1), kLast},
                    {{kFirst, true}, {kLast, true}, {kLast - days{1}, false}}},
        HolidayCase{"RemoveMiddle", Then(Adds({Mar(10), Mar(5), Mar(20)}), {{HolidayStep::Remove, Mar(10)}}),
                    {Mar(5), Mar(20)}, {{Mar(10), false}, {Mar(20), true}, {Mar(5), true}}},
        HolidayCase{"RemoveFirst", Then(Adds({Mar(10), Mar(5), Mar(20)}), {{HolidayStep::Remove, Mar(5)}}),
                    {Mar(10), Mar(20)}, {{Mar(5), false}, {Mar(10), true}}},
        // The slot that falls out of use still holds 20 March; it must not count.
        HolidayCase{"RemoveLast", Then(Adds({Mar(10), Mar(5), Mar(20)}), {{HolidayStep::Remove, Mar(20)}}),
                    {Mar(5), Mar(10)}, {{Mar(20), false}, {Mar(25), false}, {Mar(10), true}}},
        HolidayCase{"RemoveUnlisted", Then(Adds({Mar(10), Mar(5), Mar(20)}), {{HolidayStep::Remove, Mar(15)}}),
                    {Mar(5), Mar(10), Mar(20)}, {{Mar(15), false}}},
        HolidayCase{"RemoveBeyondAll", Then(Adds({Mar(10), Mar(5), Mar(20)}), {{HolidayStep::Remove, Mar(31)}}),
                    {Mar(5), Mar(10), Mar(20)}, {}},
        HolidayCase{"RemoveTwice", Then(Adds({Mar(10), Mar(5), Mar(20)}),
                                        {{HolidayStep::Remove, Mar(20)}, {HolidayStep::Remove, Mar(20)}}),
                    {Mar(5), Mar(10)}, {{Mar(20), false}}},
        HolidayCase{"RemoveAll", Then(Adds({Mar(10), Mar(5)}), {{HolidayStep::Remove, Mar(5)}, {HolidayStep::Remove, Mar(10)}}),
                    {}, {{Mar(5), false}, {Mar(10), false}}},
        HolidayCase{"ReAddAfterRemove", Then(Adds({Mar(10), Mar(5), Mar(20)}),
                                             {{HolidayStep::Remove, Mar(20)}, {HolidayStep::Add, Mar(15)}}),
                    {Mar(5), Mar(10), Mar(15)}, {{Mar(15), true}, {Mar(20), false}}},
        // A date is listed once, whoever adds it again.
        HolidayCase{"RepeatedAddListsOnce", Adds({Mar(10), Mar(10)}), {Mar(10)}, {{Mar(10), true}}},
        HolidayCase{"RepeatAmongOthers", Adds({Mar(5), Mar(10), Mar(20), Mar(10)}), {Mar(5), Mar(10), Mar(20)},
                    {{Mar(10), true}, {Mar(11), false}}},
        HolidayCase{"RepeatOfTheFirst", Adds({Mar(5), Mar(10), Mar(20), Mar(5)}), {Mar(5), Mar(10), Mar(20)}, {}},
        HolidayCase{"RepeatOfTheLast", Adds({Mar(5), Mar(10), Mar(20), Mar(20), Mar(20)}), {Mar(5), Mar(10), Mar(20)},
                    {}},
        HolidayCase{"RepeatAtTheEndsOfTheRange", Adds({kLast, kFirst, kLast, kFirst}), {kFirst, kLast}, {}},
        HolidayCase{"OneRemoveUndoesARepeatedAdd",
                    Then(Adds({Mar(10), Mar(5), Mar(10)}), {{HolidayStep::Remove, Mar(10)}}), {Mar(5)},
                    {{Mar(10), false}, {Mar(5), true}}},
        HolidayCase{"RepeatAfterRemoveListsAgain",
                    Then(Adds({Mar(10), Mar(10)}), {{HolidayStep::Remove, Mar(10)}, {HolidayStep::Add, Mar(10)},
                                                    {HolidayStep::Add, Mar(10)}}),
                    {Mar(10)}, {{Mar(10), true}}},
        HolidayCase{"RepeatDoesNotUseASlot",
                    Then(Adds(DaysFrom(D(2030, 1, 1), 99)), {{HolidayStep::Add, D(2030, 1, 1)}, {HolidayStep::Add, D(2031, 1, 1)}}),
                    Concat(DaysFrom(D(2030, 1, 1), 99), {D(2031, 1, 1)}), {{D(2031, 1, 1), true}}},
        HolidayCase{"NullAddIgnored", Adds({CalendarDate(), Mar(5), CalendarDate()}), {Mar(5)}, {{Mar(5), true}}},
        HolidayCase{"NullRemoveIgnored", Then(Adds({Mar(10), Mar(5)}), {{HolidayStep::Remove, CalendarDate()}}),
                    {Mar(5), Mar(10)}, {}},
        HolidayCase{"FullListTakes100", Adds(kHundred), kHundred, {{kHundred.front(), true}, {kHundred.back(), true}}},
        HolidayCase{"FullListRefusesEarlier", Then(Adds(kHundred), {{HolidayStep::Add, D(2029, 1, 1)}}), kHundred,
                    {{D(2029, 1, 1), false}}},
        HolidayCase{"FullListRefusesLater", Then(Adds(kHundred), {{HolidayStep::Add, D(2031, 1, 1)}}), kHundred,
                    {{D(2031, 1, 1), false}, {kHundred.back(), true}}},
        HolidayCase{"FullListRefusesDuplicate", Then(Adds(kHundred), {{HolidayStep::Add, kHundred[50]}}), kHundred, {}},
        HolidayCase{"FullListRefusesBetween", Then(Adds(kHundredEven), {{HolidayStep::Add, kHundredEven[10] + days{1}}}),
                    kHundredEven, {{kHundredEven[10] + days{1}, false}, {kHundredEven[10], true}}},
        HolidayCase{"FullListAfterRemoveTakesOneMore",
                    Then(Adds(kHundred), {{HolidayStep::Remove, kHundred[0]}, {HolidayStep::Add, D(2031, 1, 1)},
                                          {HolidayStep::Add, D(2031, 1, 2)}}),
                    Concat(DaysFrom(kHundred[1], 99), {D(2031, 1, 1)}), {{D(2031, 1, 2), false}, {kHundred[0], false}}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Holiday names: each goes where its date goes

struct NameStep {
    // Like HolidayStep, with the name an entry carries and the calls that report something back.
    enum Kind { Add, Remove, Rename, RemoveBefore } kind;
    CalendarDate date;
    std::string name;   // Add, Rename
    int result = -1;    // Rename: 1 when done, 0 when refused; RemoveBefore: how many; -1: not asked
};

// Expected entries are compared with their names, so a date moved without its name fails even
// though the dates alone are right.
struct NameCase {
    std::string name;
    std::vector<NameStep> steps;
    std::vector<Holiday> expected;   // Holidays[1..HolidayCount] afterwards, names and all
};

// Names the dates prefix0, prefix1 and so on in the order given, so each name tells which date it
// belongs to after the list has moved.
std::vector<NameStep> NamedAdds(const std::vector<CalendarDate>& dates, const std::string& prefix)
{
    std::vector<NameStep> steps;
    for (std::size_t i = 0; i < dates.size(); ++i)
        steps.push_back({NameStep::Add, dates[i], prefix + std::to_string(i)});
    return steps;
}

std::vector<NameStep> ThenNames(std::vector<NameStep> steps, const std::vector<NameStep>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// The expected side of NamedAdds. from sets the first number: once n0 has been removed, the
// remaining entries must still be n1 to n99 and not be numbered anew.
std::vector<Holiday> NamedDays(const std::vector<CalendarDate>& dates, const std::string& prefix, int from = 0)
{
    std::vector<Holiday> holidays;
    for (std::size_t i = 0; i < dates.size(); ++i)
        holidays.emplace_back(dates[i], prefix + std::to_string(static_cast<int>(i) + from));
    return holidays;
}

class HolidayNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(HolidayNames, FollowTheirDates)
{
    const NameCase& c = GetParam();
    CalendarState state;
    SetStartupDefaults(state, Mar(1));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const NameStep& step = c.steps[i];
        int result = -1;
        switch (step.kind) {
        case NameStep::Add: AddHoliday(state, step.date, step.name); break;
        case NameStep::Remove: RemoveHoliday(state, step.date); break;
        case NameStep::Rename: result = SetHolidayName(state, step.date, step.name) ? 1 : 0; break;
        case NameStep::RemoveBefore:
            // The count has to be asked for before the removal, since afterwards nothing earlier
            // would be left. It must announce exactly what the removal then reports.
            EXPECT_EQ(CountHolidaysBefore(state, step.date), step.result) << "step " << i;
            result = RemoveHolidaysBefore(state, step.date);
            break;
        }
        // Add and Remove leave result at -1 and are not compared here; their effect is judged by
        // the final list. Only rows that state a result of 0 or more take part.
        if (step.result >= 0) {
            EXPECT_EQ(result, step.result) << "step " << i;
        }
    }
    // Slots 1 to HolidayCount, hence the + 1 on both ends. The count is used unchecked, so it must
    // lie within 0 to 100.
    const std::vector<Holiday> listed(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + state.HolidayCount);
    EXPECT_EQ(listed, c.expected);
    for (const Holiday& h : c.expected) {
        // The lookup must lead to the same entry as the slots do. A null pointer ends the test
        // before it is read through.
        const Holiday* found = FindHoliday(state, h.date);
        ASSERT_NE(found, nullptr) << Show(h.date);
        EXPECT_EQ(found->name, h.name);
    }
}

// Written as escapes so that the source stays plain ASCII. In UTF-8 these letters take two bytes
// each, the Japanese ones below three and the emoji four, so a name cut or copied by characters
// would be damaged.
const std::string kArabic = "\u0639\u064A\u062F \u0627\u0644\u0641\u0637\u0631";   // Eid al-Fitr
const std::string kJapanese = "\u5143\u65E5";                                           // New Year's Day
const std::string kEmoji = "Party \U0001F389\U0001F1EF\U0001F1F5";

// Two rules are easy to break here. Adding a listed date again changes nothing, not even its name;
// only a rename does that. RemoveBefore is strict: with 1 January 2026 as the limit, 25 December
// 2025 goes and New Year's Day itself stays, so a limit equal to the first entry removes nothing.
INSTANTIATE_TEST_SUITE_P(HolidayNames, HolidayNames,
    ::testing::Values(
        NameCase{"InsertsBeforeAndAfterCarryTheirNames",
                 {{NameStep::Add, Mar(10), "B"}, {NameStep::Add, Mar(5), "A"}, {NameStep::Add, Mar(20), "C"}},
                 {{Mar(5), "A"}, {Mar(10), "B"}, {Mar(20), "C"}}},
        NameCase{"RemovingADateTakesItsNameOnly",
                 {{NameStep::Add, Mar(10), "B"}, {NameStep::Add, Mar(5), "A"}, {NameStep::Add, Mar(20), "C"},
                  {NameStep::Remove, Mar(5), ""}},
                 {{Mar(10), "B"}, {Mar(20), "C"}}},
        NameCase{"ADateAddedAgainKeepsItsOwnName",
                 {{NameStep::Add, Mar(10), "Own"}, {NameStep::Add, Mar(10), "Other"}}, {{Mar(10), "Own"}}},
        NameCase{"ADateAddedAgainWithoutANameKeepsItsOwn",
                 {{NameStep::Add, Mar(10), "Own"}, {NameStep::Add, Mar(10), ""}}, {{Mar(10), "Own"}}},
        // The slot that fell out of use still holds the old entry.
        NameCase{"ARemovedDateComesBackWithoutItsOldName",
                 {{NameStep::Add, Mar(5), "A"}, {NameStep::Add, Mar(10), "B"}, {NameStep::Remove, Mar(10), ""},
                  {NameStep::Add, Mar(10), ""}},
                 {{Mar(5), "A"}, {Mar(10), ""}}},
        NameCase{"ADateMarkedByHandHasNoName", {{NameStep::Add, Mar(10), ""}}, {{Mar(10), ""}}},
        NameCase{"RenameAListedDate",
                 {{NameStep::Add, Mar(5), "A"}, {NameStep::Add, Mar(10), "B"}, {NameStep::Rename, Mar(10), "Bee", 1},
                  {NameStep::Rename, Mar(5), "", 1}},
                 {{Mar(5), ""}, {Mar(10), "Bee"}}},
        NameCase{"ANameOnAnUnlistedDateIsRefused",
                 {{NameStep::Add, Mar(10), "B"}, {NameStep::Rename, Mar(11), "X", 0},
                  {NameStep::Rename, CalendarDate(), "X", 0}},
                 {{Mar(10), "B"}}},
        NameCase{"UnicodeNamesKeepEveryByte",
                 {{NameStep::Add, Mar(20), kEmoji}, {NameStep::Add, Mar(10), kArabic}, {NameStep::Add, Mar(1), kJapanese},
                  {NameStep::Remove, Mar(10), ""}, {NameStep::Add, Mar(15), kArabic}},
                 {{Mar(1), kJapanese}, {Mar(15), kArabic}, {Mar(20), kEmoji}}},
        NameCase{"AFullListRefusesTheNameWithItsDate",
                 ThenNames(NamedAdds(kHundredEven, "n"), {{NameStep::Add, kHundredEven[10] + days{1}, "late"}}),
                 NamedDays(kHundredEven, "n")},
        NameCase{"AFullListShiftsEveryNameOnARemoval",
                 ThenNames(NamedAdds(kHundred, "n"), {{NameStep::Remove, kHundred[0], ""}, {NameStep::Add, D(2029, 1, 1), "first"}}),
                 [] {
                     // The removal of n0 moves 99 entries one slot down, and adding 1 January 2029
                     // moves them all up again, as it is earlier than the rest. The result is
                     // "first", then n1 to n99, each still on its own date.
                     std::vector<Holiday> v{{D(2029, 1, 1), "first"}};
                     const std::vector<Holiday> rest = NamedDays(DaysFrom(kHundred[1], 99), "n", 1);
                     v.insert(v.end(), rest.begin(), rest.end());
                     return v;
                 }()},
        NameCase{"RemoveBeforeKeepsTheLaterNames",
                 {{NameStep::Add, D(2025, 12, 25), "Old"}, {NameStep::Add, D(2026, 1, 1), "New Year"},
                  {NameStep::Add, D(2026, 12, 25), "Christmas"}, {NameStep::RemoveBefore, D(2026, 1, 1), "", 1}},
                 {{D(2026, 1, 1), "New Year"}, {D(2026, 12, 25), "Christmas"}}},
        NameCase{"RemoveBeforeTheFirstRemovesNothing",
                 {{NameStep::Add, Mar(5), "A"}, {NameStep::RemoveBefore, Mar(5), "", 0}}, {{Mar(5), "A"}}},
        NameCase{"RemoveBeforeAfterTheLastRemovesAll",
                 ThenNames(NamedAdds(kHundred, "n"), {{NameStep::RemoveBefore, kLast, "", 100}}), {}},
        NameCase{"RemoveBeforeOnAnEmptyList", {{NameStep::RemoveBefore, Mar(5), "", 0}}, {}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Working days

enum class Call { Next, Add };

// One call with the calendar it runs on. For Next the count is not used and stands as 0.
struct WorkCase {
    const char* name;
    std::vector<int> weekend;              // weekday numbers whose flag is set
    std::vector<CalendarDate> holidays;
    Call call;
    CalendarDate start;
    std::int16_t count;                    // for Add only
    CalendarDate expected;
};

const std::vector<int> kSatSun{kSunday, kSaturday};
// Six weekend days: Wednesday is the only working weekday.
const std::vector<int> kAllButWednesday = [] {
    // Collects the weekday numbers 1, 2, 3, 5, 6 and 7. With a single working day a week, each
    // step has to cross six days off in a row.
    std::vector<int> v;
    for (int w = kSunday; w <= kSaturday; ++w)
        if (w != kWednesday)
            v.push_back(w);
    return v;
}();

// January 2024: Monday the 1st, Friday the 5th, Saturday the 6th, Sunday the 7th.
constexpr CalendarDate Jan(int day) { return D(2024, 1, day); }

CalendarState StateWith(const std::vector<int>& weekend, const std::vector<CalendarDate>& holidays)
{
    CalendarState state;
    SetStartupDefaults(state, Jan(1));
    // The start-up values already mark Saturday and Sunday. They are cleared so that exactly the
    // listed weekdays count, and an empty list means a week without a weekend. Nothing limits the
    // number here, so a test can set all seven.
    state.WeekendDays.fill(Flag::kFalse);
    for (const int w : weekend)
        state.WeekendDays[w] = Flag::kTrue;
    for (const CalendarDate d : holidays)
        AddHoliday(state, d);
    return state;
}

class WorkingDays : public ::testing::TestWithParam<WorkCase> {};

TEST_P(WorkingDays, Arithmetic)
{
    const WorkCase& c = GetParam();
    const CalendarState state = StateWith(c.weekend, c.holidays);
    const CalendarDate got = c.call == Call::Next ? NextWorkingDay(state, c.start) : AddWorkingDays(state, c.start, c.count);
    EXPECT_EQ(got, c.expected);
    // A count of 0 or less returns the start as it is, and that may be a Saturday or a holiday.
    // Only results reached by moving have to be working days.
    if (!got.isNull() && (c.call == Call::Next || c.count > 0)) {
        EXPECT_TRUE(WorkingCalendar(state).isWorkingDay(got));
    }
}

// The start is not counted: Friday the 5th plus 5 counts the 8th to the 12th. Days off are passed
// without counting: from Wednesday the 10th with only Wednesdays working and the 17th a holiday,
// two steps are the 24th and the 31st. A holiday on a Saturday must not be skipped twice: Thursday
// the 4th plus 2 is the 5th, then the 8th.
INSTANTIATE_TEST_SUITE_P(WorkingDays, WorkingDays,
    ::testing::Values(
        WorkCase{"NextOfFridayIsFriday", kSatSun, {}, Call::Next, Jan(5), 0, Jan(5)},
        WorkCase{"NextOfSaturdayIsMonday", kSatSun, {}, Call::Next, Jan(6), 0, Jan(8)},
        WorkCase{"NextOfSundayIsMonday", kSatSun, {}, Call::Next, Jan(7), 0, Jan(8)},
        WorkCase{"NextOfHolidayIsDayAfter", kSatSun, {Jan(8)}, Call::Next, Jan(8), 0, Jan(9)},
        WorkCase{"NextSkipsWeekendAndHolidayRun", kSatSun, {Jan(8), Jan(9)}, Call::Next, Jan(6), 0, Jan(10)},
        WorkCase{"NextWithoutWeekend", {}, {}, Call::Next, Jan(6), 0, Jan(6)},
        WorkCase{"FridayPlusOneIsMonday", kSatSun, {}, Call::Add, Jan(5), 1, Jan(8)},
        WorkCase{"MondayPlusFiveIsNextMonday", kSatSun, {}, Call::Add, Jan(1), 5, Jan(8)},
        WorkCase{"FridayPlusFiveIsNextFriday", kSatSun, {}, Call::Add, Jan(5), 5, Jan(12)},
        WorkCase{"FridayPlusOneMondayHoliday", kSatSun, {Jan(8)}, Call::Add, Jan(5), 1, Jan(9)},
        WorkCase{"SaturdayPlusOneIsMonday", kSatSun, {}, Call::Add, Jan(6), 1, Jan(8)},
        WorkCase{"SaturdayPlusZeroIsSaturday", kSatSun, {}, Call::Add, Jan(6), 0, Jan(6)},
        WorkCase{"HolidayStartNotCounted", kSatSun, {Jan(8)}, Call::Add, Jan(8), 1, Jan(9)},
        WorkCase{"HolidayPlusZeroIsItself", kSatSun, {Jan(8)}, Call::Add, Jan(8), 0, Jan(8)},
        WorkCase{"NegativeCountGivesStart", kSatSun, {}, Call::Add, Jan(3), -3, Jan(3)},
        WorkCase{"MostNegativeCountGivesStart", kSatSun, {}, Call::Add, Jan(3), -32768, Jan(3)},
        WorkCase{"FourWeeks", kSatSun, {}, Call::Add, Jan(1), 20, D(2024, 1, 29)},
        WorkCase{"OnlyWednesdayNextOfThursday", kAllButWednesday, {}, Call::Next, Jan(11), 0, Jan(17)},
        WorkCase{"OnlyWednesdayHolidaySkipsAWeek", kAllButWednesday, {Jan(17)}, Call::Next, Jan(11), 0, Jan(24)},
        WorkCase{"OnlyWednesdayPlusTwo", kAllButWednesday, {Jan(17)}, Call::Add, Jan(10), 2, D(2024, 1, 31)},
        WorkCase{"SaturdayHolidayNext", kSatSun, {Jan(6)}, Call::Next, Jan(6), 0, Jan(8)},
        WorkCase{"SaturdayHolidayFridayPlusOne", kSatSun, {Jan(6)}, Call::Add, Jan(5), 1, Jan(8)},
        WorkCase{"SaturdayHolidayThursdayPlusTwo", kSatSun, {Jan(6)}, Call::Add, Jan(4), 2, Jan(8)},
        WorkCase{"SaturdayHolidayMondayPlusFive", kSatSun, {Jan(6)}, Call::Add, Jan(1), 5, Jan(8)},
        WorkCase{"HolidayOutsideStepsIgnored", kSatSun, {D(2023, 12, 1), D(2025, 1, 1)}, Call::Add, Jan(1), 5, Jan(8)},
        // Near the ends of the date range; 31 December 9999 is a Friday.
        WorkCase{"FirstDayIsWorking", kSatSun, {}, Call::Next, kFirst, 0, kFirst},
        WorkCase{"LastDayIsWorking", kSatSun, {}, Call::Next, kLast, 0, kLast},
        WorkCase{"LastDayOnWeekend", {kFriday, kSaturday}, {}, Call::Next, kLast, 0, CalendarDate()},
        WorkCase{"LastDayHoliday", kSatSun, {kLast}, Call::Next, kLast, 0, CalendarDate()},
        WorkCase{"LastWeekendOfRange", kSatSun, {}, Call::Next, D(9999, 12, 25), 0, D(9999, 12, 27)},
        WorkCase{"NineStepsReachTheLastDay", kSatSun, {}, Call::Add, D(9999, 12, 20), 9, kLast},
        WorkCase{"TenStepsPassTheEnd", kSatSun, {}, Call::Add, D(9999, 12, 20), 10, CalendarDate()},
        WorkCase{"HundredStepsPassTheEnd", kSatSun, {}, Call::Add, D(9999, 12, 20), 100, CalendarDate()},
        WorkCase{"MaxStepsPassTheEnd", kSatSun, {}, Call::Add, D(9999, 12, 20), 32767, CalendarDate()},
        WorkCase{"StepFromTheLastDay", {}, {}, Call::Add, kLast, 1, CalendarDate()},
        WorkCase{"ZeroStepsFromTheLastDay", kSatSun, {}, Call::Add, kLast, 0, kLast},
        WorkCase{"NextOfNull", kSatSun, {}, Call::Next, CalendarDate(), 0, CalendarDate()},
        WorkCase{"AddToNull", kSatSun, {}, Call::Add, CalendarDate(), 5, CalendarDate()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A day's status

struct StatusCase {
    // A calendar, one day and the kind that day must have. The kinds tell a weekend from a
    // holiday, which plain working-day arithmetic does not.
    const char* name;
    std::vector<int> weekend;
    std::vector<CalendarDate> holidays;
    CalendarDate day;
    DayKind expected;
};

class DayStatuses : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DayStatuses, KindOfTheDay)
{
    const StatusCase& c = GetParam();
    const CalendarState state = StateWith(c.weekend, c.holidays);
    const WorkingCalendar calendar(state);
    // The status, its working() and isWorkingDay are three ways to ask the same question. They are
    // checked together so that they cannot drift apart.
    const DayStatus status = calendar.status(c.day);
    EXPECT_EQ(status.kind, c.expected);
    EXPECT_EQ(status.working(), c.expected == DayKind::Working);
    EXPECT_EQ(calendar.isWorkingDay(c.day), c.expected == DayKind::Working);
}

// When a day is both, the holiday wins over the weekend. Null gets a kind of its own, NoDate, and
// counts as not working.
INSTANTIATE_TEST_SUITE_P(DayStatuses, DayStatuses,
    ::testing::Values(
        StatusCase{"FridayWorks", kSatSun, {}, Jan(5), DayKind::Working},
        StatusCase{"SaturdayIsWeekend", kSatSun, {}, Jan(6), DayKind::Weekend},
        StatusCase{"SundayIsWeekend", kSatSun, {}, Jan(7), DayKind::Weekend},
        StatusCase{"ListedMondayIsHoliday", kSatSun, {Jan(8)}, Jan(8), DayKind::Holiday},
        StatusCase{"DayAfterAHolidayWorks", kSatSun, {Jan(8)}, Jan(9), DayKind::Working},
        // Listed, a weekend date is told as the holiday it was listed as.
        StatusCase{"ListedSaturdayIsHoliday", kSatSun, {Jan(6)}, Jan(6), DayKind::Holiday},
        StatusCase{"NoWeekendSaturdayWorks", {}, {}, Jan(6), DayKind::Working},
        StatusCase{"WednesdayWeekend", {kWednesday}, {}, Jan(10), DayKind::Weekend},
        StatusCase{"LastDayListed", kSatSun, {kLast}, kLast, DayKind::Holiday},
        StatusCase{"FirstDayWorks", kSatSun, {}, kFirst, DayKind::Working},
        StatusCase{"NullIsNoDate", kSatSun, {Jan(8)}, CalendarDate(), DayKind::NoDate}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a set flag makes a weekend: a stray value read from somewhere leaves
// the weekday working, in the status and in the arithmetic alike.
TEST(DayStatuses, OnlyASetFlagMakesAWeekendDay)
{
    CalendarState state = StateWith(kSatSun, {});
    // Stands for a flag value that is neither of the two named ones. The calendar is built after
    // the change, so it sees the value, and 10 January 2024 is a Wednesday that must still work.
    state.WeekendDays[kWednesday] = static_cast<Flag>(1);
    const WorkingCalendar calendar(state);
    EXPECT_EQ(calendar.weekdayStatus(kWednesday).kind, DayKind::Working);
    EXPECT_EQ(calendar.weekdayStatus(kSaturday).kind, DayKind::Weekend);
    EXPECT_EQ(calendar.status(Jan(10)).kind, DayKind::Working);
    EXPECT_EQ(calendar.nextWorkingDay(Jan(10)), Jan(10));
}

// The count's range, as the window's calculator and the command line take it.
struct CountCase {
    // The number arrives as a double; an empty expected value means that it is refused.
    const char* name;
    double number;
    std::optional<std::int16_t> expected;
};

class WorkDayCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(WorkDayCounts, RangeAndWholePart)
{
    EXPECT_EQ(WorkDayCount(GetParam().number), GetParam().expected);
}

// The range is applied to the number before its fraction is dropped. 32767.5 is refused although
// cutting it would give 32767, while -2.7 is inside the range and becomes -2, towards zero and not
// down to -3. NaN compares false with any bound, so a check written as "too small or too large"
// would let it through.
INSTANTIATE_TEST_SUITE_P(WorkDayCounts, WorkDayCounts,
    ::testing::Values(
        CountCase{"Zero", 0.0, 0},
        CountCase{"Largest", 32767.0, 32767},
        CountCase{"FractionAboveTheLargest", 32767.5, std::nullopt},
        CountCase{"OnePastTheLargest", 32768.0, std::nullopt},
        CountCase{"Smallest", -32768.0, -32768},
        CountCase{"FractionBelowTheSmallest", -32768.5, std::nullopt},
        CountCase{"FractionTowardsZero", -2.7, -2},
        CountCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        CountCase{"Infinite", std::numeric_limits<double>::infinity(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Turning the month

struct TurnCase {
    // One turn from a date. When the turn is not allowed, the expected date is the start itself,
    // not null.
    const char* name;
    CalendarDate from;
    MonthTurn turn;
    CalendarDate expected;
};

class MonthTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MonthTurns, StepAndLimits)
{
    EXPECT_EQ(TurnMonth(GetParam().from, GetParam().turn), GetParam().expected);
}

// A month's turn is 28 or 35 days, so the weekday stays: 27 March minus 28 is 28 February, and 7
// March plus 35 is 11 April. The limits look at the date turned from and not at the result: 1
// January 1991 stays put, but 2 January goes back 28 days to 5 December 1990. A year forward stops
// earlier than a month forward, at 1 January 2049.
INSTANTIATE_TEST_SUITE_P(MonthTurns, MonthTurns,
    ::testing::Values(
        TurnCase{"BackFromThe27thIsFourWeeks", D(2024, 3, 27), MonthTurn::MonthBack, D(2024, 2, 28)},
        TurnCase{"BackFromThe28thIsFiveWeeks", D(2024, 3, 28), MonthTurn::MonthBack, D(2024, 2, 22)},
        TurnCase{"ForwardFromThe7thIsFiveWeeks", D(2024, 3, 7), MonthTurn::MonthForward, D(2024, 4, 11)},
        TurnCase{"ForwardFromThe8thIsFourWeeks", D(2024, 3, 8), MonthTurn::MonthForward, D(2024, 4, 5)},
        TurnCase{"YearBackFromALeapDay", D(2024, 2, 29), MonthTurn::YearBack, D(2023, 2, 28)},
        TurnCase{"YearForward", D(2024, 3, 15), MonthTurn::YearForward, D(2025, 3, 15)},
        TurnCase{"NoTurnBackOnTheLowerLimit", D(1991, 1, 1), MonthTurn::MonthBack, D(1991, 1, 1)},
        TurnCase{"NoYearBackOnTheLowerLimit", D(1991, 1, 1), MonthTurn::YearBack, D(1991, 1, 1)},
        TurnCase{"ADayInsideTheLimitStepsPastIt", D(1991, 1, 2), MonthTurn::MonthBack, D(1990, 12, 5)},
        TurnCase{"NoMonthForwardOnTheUpperLimit", D(2050, 12, 1), MonthTurn::MonthForward, D(2050, 12, 1)},
        TurnCase{"NoYearForwardOnItsLimit", D(2049, 1, 1), MonthTurn::YearForward, D(2049, 1, 1)},
        TurnCase{"YearForwardJustInsideItsLimit", D(2048, 12, 31), MonthTurn::YearForward, D(2049, 12, 31)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeekendDays, ASeventhIsRefused)
{
    // Five weekend days leave room for a sixth, and with six the answer turns to no. The limit
    // keeps at least one weekday working, without which no search for a working day could succeed.
    CalendarState state = StateWith({kSunday, kMonday, kTuesday, kWednesday, kThursday}, {});
    EXPECT_TRUE(MayAddWeekendDay(state));
    state.WeekendDays[kFriday] = Flag::kTrue;
    EXPECT_FALSE(MayAddWeekendDay(state));
}

// Runs f on a thread of its own and gives its result, or nothing when it has
// not finished within the limit.  A thread that does not finish is left
// behind; the test process ends it.
template <typename F>
std::optional<std::invoke_result_t<F>> FinishedWithin(std::chrono::seconds limit, F f)
{
    using R = std::invoke_result_t<F>;
    // The task is shared with the thread, so it lives on there after this function has given up
    // waiting and returned.
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
    std::future<R> result = task->get_future();
    // Detached, because a thread that hangs can never be joined. std::async would not do here: the
    // destructor of its future waits for the task, and the test would hang after all.
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    // The result is ready, so this does not wait. An exception thrown by f comes out here, in the
    // test's own thread.
    return result.get();
}

TEST(WorkingDays, SevenWeekendDaysGiveNoDateAndDoNotHang)
{
    const CalendarState state = StateWith({1, 2, 3, 4, 5, 6, 7}, {});
    // Confirms that all seven flags are set; with one weekday left the calls below would find a
    // date and the test would ask nothing.
    ASSERT_EQ(CountWeekendDays(state), 7);
    const CalendarDate start = Jan(3);
    // The state and the start are captured by value: if the limit runs out, the thread goes on
    // using them after this test's variables are gone.
    const auto next = FinishedWithin(std::chrono::seconds(10), [state, start] { return NextWorkingDay(state, start); });
    ASSERT_TRUE(next.has_value()) << "NextWorkingDay did not return";
    EXPECT_TRUE(next->isNull()) << Show(*next);
    // The largest count there is. With no working day at all, the search must give up with null,
    // not run on or return the start.
    const auto added = FinishedWithin(std::chrono::seconds(10), [state, start] { return AddWorkingDays(state, start, 32767); });
    ASSERT_TRUE(added.has_value()) << "AddWorkingDays did not return";
    EXPECT_TRUE(added->isNull()) << Show(*added);
    EXPECT_FALSE(WorkingCalendar(state).isWorkingDay(start));
}

// Puts a whole random case into one line, so that it can be set up by hand from the failure
// message. With an empty holiday list the first holiday shows as the null date.
std::string DescribeCase(std::uint32_t seed, int index, const CalendarState& state, CalendarDate start, int n)
{
    std::ostringstream os;
    os << "seed " << seed << ", case " << index << ": weekend";
    for (int w = 1; w <= 7; ++w)
        if (state.WeekendDays[w] == Flag::kTrue)
            os << ' ' << w;
    os << ", " << state.HolidayCount << " holidays from " << Show(state.Holidays[1].date) << ", start " << Show(start)
       << ", count " << n;
    return os.str();
}

// Random weekend sets (one to six days), holiday lists and starts: the moved
// start is the first working day on or after the start, and the result of
// AddWorkingDays is a working day with exactly `count` working days after
// the moved start up to and including it.
TEST(WorkingDays, RandomCalendarsCountExactly)
{
    // A fixed seed repeats the same cases on each run. std::uniform_int_distribution and
    // std::shuffle may give other values with another standard library, which is why the messages
    // carry the case as well as the seed.
    constexpr std::uint32_t kSeed = 20240101;
    std::mt19937 random(kSeed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Leaves room to the end of the range. The longest walk is 32767 steps with one working day a
    // week, about 628 years, and 100 holidays add at most 100 weeks. From the year 9000 that ends
    // well before 9999, so a null result is an error here.
    const int lastStartSerial = D(9000, 12, 31).serial();

    // The large cases walk tens of thousands of days or more, one by one, so only a few are run.
    constexpr int kSmallCases = 400;
    constexpr int kLargeCases = 16;
    for (int index = 0; index < kSmallCases + kLargeCases; ++index) {
        CalendarState state;
        SetStartupDefaults(state, Jan(1));
        // Shuffling the seven numbers and taking the first few gives distinct weekdays; drawing
        // them one at a time could repeat one and leave fewer weekend days than intended.
        std::array<int, 7> weekdays{1, 2, 3, 4, 5, 6, 7};
        std::shuffle(weekdays.begin(), weekdays.end(), random);
        state.WeekendDays.fill(Flag::kFalse);
        // At most six, because the search for moved below ends only if some weekday works.
        const int weekendCount = uniform(1, 6);
        for (int i = 0; i < weekendCount; ++i)
            state.WeekendDays[weekdays[i]] = Flag::kTrue;

        const CalendarDate start = CalendarDate::fromSerial(uniform(1, lastStartSerial));
        const int holidayCount = uniform(0, 100);
        for (int i = 0; i < holidayCount; ++i) {
            // From two years before the start to four years after it, so many holidays lie on the
            // path and some behind it. Near the year 1 the sum can fall before the first day and
            // is null; near-by draws can repeat a date, which is listed once, so the list may be
            // shorter than holidayCount.
            const CalendarDate h = start + days{uniform(-730, 1460)};
            if (!h.isNull())
                AddHoliday(state, h);
        }
        // The upper limit is the largest std::int16_t, so the cast at the call below keeps the
        // value.
        const int n = index < kSmallCases ? uniform(0, 2000) : uniform(20000, 32767);
        const std::string what = DescribeCase(kSeed, index, state, start, n);

        // Finds the answer the slow way with ReferenceWorking, day by day. One free weekday and at
        // most 100 holidays mean that the walk comes to an end.
        CalendarDate moved = start;
        while (!ReferenceWorking(state, moved))
            moved = moved + days{1};
        ASSERT_EQ(NextWorkingDay(state, start), moved) << what;

        const CalendarDate result = AddWorkingDays(state, moved, static_cast<std::int16_t>(n));
        // Checked first: null is less than any date, so without this line the comparison below
        // would fail with a misleading message.
        ASSERT_FALSE(result.isNull()) << what;
        ASSERT_GE(result, moved) << what;
        ASSERT_TRUE(ReferenceWorking(state, result)) << what << ", result " << Show(result);
        const WorkingCalendar calendar(state);
        ASSERT_TRUE(calendar.isWorkingDay(result)) << what << ", result " << Show(result);

        int counted = 0;
        // Starts on the day after moved, since the start is not counted, and includes the result.
        // For n = 0 the result is moved itself, the loop does not run and the count stays 0.
        for (CalendarDate d = moved + days{1}; d <= result; d = d + days{1}) {
            const bool working = ReferenceWorking(state, d);
            // Besides the count, the calendar's verdict is compared with the reference on each day
            // of the walk, so two errors that cancel out in the sum are still found.
            ASSERT_EQ(calendar.isWorkingDay(d), working) << what << ", day " << Show(d);
            counted += working;
        }
        // The right number of working days, with a result that is itself one, leaves a single
        // possible date: a day earlier or later would change the count or fall on a day off.
        ASSERT_EQ(counted, n) << what << ", result " << Show(result);
    }
}

} // namespace

} // namespace daytab
