// Holidays from iCalendar files in the shapes calendar programs export them,
// files that must be refused, the all-or-nothing import into the list, and
// the export read back.
//
// Divisions:
//   The shapes that calendar programs export   one row each, and the years
//   Files that give no dates                   each refusal and its words
//   Into the holiday list                      all or nothing, progress
//   Names                                      each SUMMARY with its days
//   The export                                 written, folded and read back

#include "calendar.h"
#include "calendar_file_helpers.h"
#include "calendar_reader_process.h"
#include "date_text.h"
#include "holiday_name.h"
#include "holiday_calendar.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace daytab {

namespace {

// The importer starts the program to read calendar files.
const bool kReaderProgramSet = (SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM)), true);

using Kind = HolidayCalendarProblem::Kind;

CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

// yyyy-mm-dd for each day of the runs, in order.
std::vector<std::string> Days(const HolidayCalendarDates& dates)
{
    std::vector<std::string> days;
    for (const CalendarDate d : DaysOf(dates.runs)) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        days.emplace_back(text);
    }
    return days;
}

QByteArray Event(const std::string& lines)
{
    return Calendar("BEGIN:VEVENT\nUID:test-event\nDTSTAMP:20260101T000000Z\n" + lines + "END:VEVENT\n");
}

// Europe/Berlin as calendar programs write it into their files.
const std::string kBerlinZone = "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\n"
                                "BEGIN:DAYLIGHT\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nTZNAME:CEST\n"
                                "DTSTART:19700329T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\n"
                                "BEGIN:STANDARD\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nTZNAME:CET\n"
                                "DTSTART:19701025T030000\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
                                "END:VTIMEZONE\n";

const YearSpan k2027To2028{2027, 2028};

// --- The shapes that calendar programs export ----------------------------------

struct ShapeCase {
    const char* name;
    QByteArray file;
    std::vector<std::string> days;   // what the import gives for 2027-2028
    int timed = 0;
    int cancelled = 0;
    int undated = 0;
    std::int64_t outOfRange = 0;
    std::int64_t outside = 0;   // days outside the span
    int unreadable = 0;         // properties libical could not read, left out
    int endBeforeStart = 0;
    int negativeLength = 0;
    int outsideComponents = 0;
    YearSpan span = k2027To2028;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray WithLf(const QByteArray& crlf)
{
    QByteArray lf = crlf;
    return lf.replace("\r\n", "\n");
}

const QByteArray kChristmasEvent =
    "BEGIN:VEVENT\nUID:c\nSUMMARY:Christmas Day\nDTSTART;VALUE=DATE:20271225\nEND:VEVENT\n";
const QByteArray kChristmas = Event("SUMMARY:Christmas Day\nDTSTART;VALUE=DATE:20271225\nDTEND;VALUE=DATE:20271226\n");

// A calendar with `depth` components inside one another around one event:
// depth + 2 levels with the calendar and the event.
QByteArray Nested(int depth, const char* begin, const char* end = "END:X\n")
{
    QByteArray inner = kChristmasEvent;
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += begin;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += end;
    return "BEGIN:VCALENDAR\nVERSION:2.0\n" + text + "END:VCALENDAR\n";
}

// One-off New Year's Days from `first` to `last`, one event each.
QByteArray OneOffNewYears(int first, int last)
{
    std::string body;
    for (int year = first; year <= last; ++year) {
        body += "BEGIN:VEVENT\nUID:ny" + std::to_string(year) + "\nSUMMARY:New Year\nDTSTART;VALUE=DATE:" +
                std::to_string(year) + "0101\nEND:VEVENT\n";
    }
    return Calendar(body);
}

std::vector<ShapeCase> ShapeCases()
{
    return {
        {"YearlyRuleWithExdate",
         Event("SUMMARY:Christmas\nDTSTART;VALUE=DATE:20201225\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20271225\n"),
         {"2028-12-25"}},
        {"YearlyRuleFromLongAgo", Event("SUMMARY:New Year\nDTSTART;VALUE=DATE:19000101\nRRULE:FREQ=YEARLY\n"),
         {"2027-01-01", "2028-01-01"}},
        {"ThreeDaysWithExclusiveEnd",
         Event("SUMMARY:Closed\nDTSTART;VALUE=DATE:20271224\nDTEND;VALUE=DATE:20271227\n"),
         {"2027-12-24", "2027-12-25", "2027-12-26"}},
        {"TwoDaysByDuration", Event("SUMMARY:Closed\nDTSTART;VALUE=DATE:20270801\nDURATION:P2D\n"),
         {"2027-08-01", "2027-08-02"}},
        {"DateWithoutEnd", Event("SUMMARY:Holiday\nDTSTART;VALUE=DATE:20270501\n"), {"2027-05-01"}},
        {"EndBeforeStartIsTheStartDay",
         Event("SUMMARY:Holiday\nDTSTART;VALUE=DATE:20270501\nDTEND;VALUE=DATE:20270501\n"), {"2027-05-01"}},
        {"TimedMeetingBesideAHoliday",
         Calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:Meeting\nDTSTART:20270310T090000Z\nDTEND:20270310T100000Z\n"
                  "END:VEVENT\nBEGIN:VEVENT\nUID:b\nSUMMARY:Holiday\nDTSTART;VALUE=DATE:20270311\nEND:VEVENT\n"),
         {"2027-03-11"}, 1},
        {"MidnightWithoutEndIsTimed", Event("SUMMARY:Reminder\nDTSTART:20270101T000000\n"), {}, 1},
        {"MidnightToNoonIsTimed", Event("SUMMARY:Half day\nDTSTART:20270101T000000\nDTEND:20270101T120000\n"), {},
         1},
        {"BerlinMidnightToMidnight",
         Calendar(kBerlinZone + "BEGIN:VEVENT\nUID:b\nSUMMARY:Closed\nDTSTART;TZID=Europe/Berlin:20271227T000000\n"
                                "DTEND;TZID=Europe/Berlin:20271228T000000\nEND:VEVENT\n"),
         {"2027-12-27"}},
        // libical hands the occurrences over in UTC, where they start on the
        // day before.
        {"BerlinMidnightYearly",
         Calendar(kBerlinZone + "BEGIN:VEVENT\nUID:b\nSUMMARY:Closed\nDTSTART;TZID=Europe/Berlin:20201227T000000\n"
                                "DTEND;TZID=Europe/Berlin:20201229T000000\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"),
         {"2027-12-27", "2027-12-28", "2028-12-27", "2028-12-28"}},
        {"BerlinMidnightInSummerTime",
         Calendar(kBerlinZone + "BEGIN:VEVENT\nUID:b\nSUMMARY:Closed\nDTSTART;TZID=Europe/Berlin:20270701T000000\n"
                                "DTEND;TZID=Europe/Berlin:20270702T000000\nRRULE:FREQ=WEEKLY;COUNT=2\nEND:VEVENT\n"),
         {"2027-07-01", "2027-07-08"}},
        // Clocks that go forward at midnight, as in Brazil until 2019: the
        // day starts at 01:00.
        {"MidnightThatDoesNotExist",
         Calendar("BEGIN:VTIMEZONE\nTZID:America/Sao_Paulo\nBEGIN:STANDARD\nTZOFFSETFROM:-0200\nTZOFFSETTO:-0300\n"
                  "DTSTART:19700215T000000\nRRULE:FREQ=YEARLY;BYMONTH=2;BYDAY=3SU\nEND:STANDARD\nBEGIN:DAYLIGHT\n"
                  "TZOFFSETFROM:-0300\nTZOFFSETTO:-0200\nDTSTART:19701101T000000\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\n"
                  "END:DAYLIGHT\nEND:VTIMEZONE\nBEGIN:VEVENT\nUID:s\nSUMMARY:Closed\n"
                  "DTSTART;TZID=America/Sao_Paulo:20261101T000000\nDTEND;TZID=America/Sao_Paulo:20261102T000000\n"
                  "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:VEVENT\n"),
         {"2027-11-07", "2028-11-05"}},
        {"UtcMidnightToMidnight", Event("SUMMARY:Closed\nDTSTART:20270501T000000Z\nDTEND:20270502T000000Z\n"),
         {"2027-05-01"}},
        {"FloatingMidnightYearly",
         Event("SUMMARY:Closed\nDTSTART:20250704T000000\nDTEND:20250705T000000\nRRULE:FREQ=YEARLY\n"),
         {"2027-07-04", "2028-07-04"}},
        {"CrLfLineEnds", kChristmas, {"2027-12-25"}},
        {"LfLineEnds", WithLf(kChristmas), {"2027-12-25"}},
        {"FoldedLines",
         Event("SUMMARY:A very long name for a day on which the whole company is closed for the end of\n "
               "the year\nDTSTART;VALUE=DA\n TE:20271231\n"),
         {"2027-12-31"}},
        {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + kChristmas, {"2027-12-25"}},
        {"CancelledEvent",
         Calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:Off\nSTATUS:CANCELLED\nDTSTART;VALUE=DATE:20270102\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:b\nSUMMARY:On\nDTSTART;VALUE=DATE:20270103\nEND:VEVENT\n"),
         {"2027-01-03"}, 0, 1},
        {"CancelledOccurrence",
         Calendar("BEGIN:VEVENT\nUID:x\nSUMMARY:Christmas\nDTSTART;VALUE=DATE:20201225\nRRULE:FREQ=YEARLY\n"
                  "END:VEVENT\nBEGIN:VEVENT\nUID:x\nRECURRENCE-ID;VALUE=DATE:20271225\nSTATUS:CANCELLED\n"
                  "DTSTART;VALUE=DATE:20271225\nEND:VEVENT\n"),
         {"2028-12-25"}, 0, 1},
        {"MovedOccurrence",
         Calendar("BEGIN:VEVENT\nUID:x\nSUMMARY:Christmas\nDTSTART;VALUE=DATE:20201225\nRRULE:FREQ=YEARLY\n"
                  "END:VEVENT\nBEGIN:VEVENT\nUID:x\nRECURRENCE-ID;VALUE=DATE:20271225\n"
                  "DTSTART;VALUE=DATE:20271227\nEND:VEVENT\nBEGIN:VEVENT\nUID:x\nRECURRENCE-ID;VALUE=DATE:20191225\n"
                  "DTSTART;VALUE=DATE:20191227\nEND:VEVENT\n"),
         {"2027-12-27", "2028-12-25"}, 0, 0, 0, 0, /* the stand-in of 2019 */ 1},
        {"WeeklyRuleWithCount",
         Event("SUMMARY:Fridays\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=WEEKLY;BYDAY=FR,MO;COUNT=4\n"),
         {"2027-01-01", "2027-01-04", "2027-01-08", "2027-01-11"}},
        {"RuleEndingAtUntil",
         Event("SUMMARY:Days\nDTSTART;VALUE=DATE:20271229\nRRULE:FREQ=DAILY;UNTIL=20280102\n"),
         {"2027-12-29", "2027-12-30", "2027-12-31", "2028-01-01", "2028-01-02"}},
        {"ExtraDates", Event("SUMMARY:Days\nDTSTART;VALUE=DATE:20270105\nRDATE;VALUE=DATE:20270401,20270301\n"),
         {"2027-01-05", "2027-03-01", "2027-04-01"}},
        {"RuleOutsideTheYears", Event("SUMMARY:Old\nDTSTART;VALUE=DATE:20100101\nRRULE:FREQ=YEARLY;COUNT=3\n"), {}},
        {.name = "SingleDateOutsideTheYearsIsCountedApart",
         .file = Event("SUMMARY:Later\nDTSTART;VALUE=DATE:20300315\n"),
         .days = {},
         .outside = 1},
        {"OverlappingEventsGiveEachDayOnce",
         Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270101\nDTEND;VALUE=DATE:20270104\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20270102\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:c\nDTSTART;VALUE=DATE:20270104\nEND:VEVENT\n"),
         {"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04"}},
        {"EventWithoutStart", Event("SUMMARY:Someday\n"), {}, 0, 0, 1},
        {.name = "DaysBeforeTheYearOne",
         .file = Event("SUMMARY:Long ago\nDTSTART;VALUE=DATE:00001230\nDTEND;VALUE=DATE:00010103\n"),
         .days = {"0001-01-01", "0001-01-02"},
         .outOfRange = 2,
         .span = kAllYears},
        {"EventWithAlarm",
         Event("SUMMARY:Holiday\nDTSTART;VALUE=DATE:20270501\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Off\n"
               "TRIGGER:-PT15M\nEND:VALARM\n"),
         {"2027-05-01"}},
        {"TwoCalendarsInOneFile",
         kChristmas + Calendar("BEGIN:VEVENT\nUID:n\nDTSTART;VALUE=DATE:20280101\nEND:VEVENT\n"),
         {"2027-12-25", "2028-01-01"}},
        // --- The span applies to every event.
        {.name = "OneOffListOverTenYearsForOneYear",
         .file = OneOffNewYears(2020, 2029),
         .days = {"2027-01-01"},
         .outside = 9,
         .span = {2027, 2027}},
        {.name = "OneOffAcrossTheSpansStart",
         .file = Event("SUMMARY:Break\nDTSTART;VALUE=DATE:20261230\nDTEND;VALUE=DATE:20270103\n"),
         .days = {"2027-01-01", "2027-01-02"},
         .outside = 2},
        // Each occurrence runs from 31 December to 2 January: the one that
        // starts before the span gives its days in it.
        {.name = "YearlyBreakAcrossTheNewYear",
         .file = Event("SUMMARY:Break\nDTSTART;VALUE=DATE:20201231\nDTEND;VALUE=DATE:20210103\nRRULE:FREQ=YEARLY\n"),
         .days = {"2027-01-01", "2027-01-02", "2027-12-31", "2028-01-01", "2028-01-02", "2028-12-31"},
         .outside = 3},
        {.name = "MovedOccurrenceOutsideTheSpan",
         .file = Calendar("BEGIN:VEVENT\nUID:x\nSUMMARY:Christmas\nDTSTART;VALUE=DATE:20201225\nRRULE:FREQ=YEARLY\n"
                          "END:VEVENT\nBEGIN:VEVENT\nUID:x\nRECURRENCE-ID;VALUE=DATE:20281225\n"
                          "DTSTART;VALUE=DATE:20290102\nEND:VEVENT\n"),
         .days = {"2027-12-25"},
         .outside = 1},
        // --- Flaws that bear no dates.
        {.name = "EmptyTextsAndADateStamp",
         .file = Calendar("BEGIN:VEVENT\nUID:g\nDTSTAMP;VALUE=DATE:20250101\nSUMMARY:Holiday\nDESCRIPTION:\n"
                          "LOCATION:\nDTSTART;VALUE=DATE:20270501\nDTEND;VALUE=DATE:20270502\nEND:VEVENT\n"),
         .days = {"2027-05-01"},
         .unreadable = 3},
        {.name = "EmptyAlarmText",
         .file = Event("SUMMARY:Holiday\nDTSTART;VALUE=DATE:20270501\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:\n"
                       "TRIGGER:-PT15M\nEND:VALARM\n"),
         .days = {"2027-05-01"},
         .unreadable = 1},
        {.name = "UnreadableParameterOfANameProperty",
         .file = Event("SUMMARY;LANGUAGE=de;=x:Feiertag\nX-FOO;BAR:baz\nDTSTART;VALUE=DATE:20270501\n"),
         .days = {"2027-05-01"},
         .unreadable = 2},
        // A broken date of an event that does not count refuses nothing.
        {.name = "BrokenDateOfACancelledEvent",
         .file = Calendar("BEGIN:VEVENT\nUID:a\nSTATUS:CANCELLED\nDTSTART;VALUE=DATE:2027011\nEND:VEVENT\n"
                          "BEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20270103\nEND:VEVENT\n"),
         .days = {"2027-01-03"},
         .cancelled = 1,
         .unreadable = 1},
        {.name = "BrokenExdateOfAMeeting",
         .file = Event("SUMMARY:Meeting\nDTSTART:20270310T090000Z\nDTEND:20270310T100000Z\nRRULE:FREQ=WEEKLY\n"
                       "EXDATE:garbage\n"),
         .days = {},
         .timed = 1,
         .unreadable = 1},
        // --- X-WR-TIMEZONE: UTC times judged in the calendar's zone.
        {.name = "CalendarZoneMakesUtcTimesWholeDays",
         .file = Calendar("X-WR-TIMEZONE:Europe/Berlin\nBEGIN:VEVENT\nUID:a\nSUMMARY:Christmas\n"
                          "DTSTART:20271224T230000Z\nDTEND:20271225T230000Z\nEND:VEVENT\nBEGIN:VEVENT\nUID:b\n"
                          "SUMMARY:One to one\nDTSTART:20270501T000000Z\nDTEND:20270502T000000Z\nEND:VEVENT\n"),
         .days = {"2027-12-25"},
         .timed = 1},
        {.name = "CalendarZoneInSummerTimeAndYearly",
         .file = Calendar("X-WR-TIMEZONE:Europe/Berlin\nBEGIN:VEVENT\nUID:a\nSUMMARY:Summer\n"
                          "DTSTART:20200630T220000Z\nDTEND:20200701T220000Z\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"),
         .days = {"2027-07-01", "2028-07-01"}},
        {.name = "CalendarZoneFromItsOwnTimeZone",
         .file = Calendar("X-WR-TIMEZONE:Europe/Berlin\n" + kBerlinZone +
                          "BEGIN:VEVENT\nUID:a\nDTSTART:20271224T230000Z\nDTEND:20271226T230000Z\nEND:VEVENT\n"),
         .days = {"2027-12-25", "2027-12-26"}},
        {.name = "TzidComesBeforeTheCalendarZone",
         .file = Calendar("X-WR-TIMEZONE:America/New_York\n" + kBerlinZone +
                          "BEGIN:VEVENT\nUID:b\nDTSTART;TZID=Europe/Berlin:20271227T000000\n"
                          "DTEND;TZID=Europe/Berlin:20271228T000000\nEND:VEVENT\n"),
         .days = {"2027-12-27"}},
        {.name = "FloatingMidnightsUnderACalendarZone",
         .file = Calendar("X-WR-TIMEZONE:Pacific/Kiritimati\nBEGIN:VEVENT\nUID:a\nDTSTART:20250704T000000\n"
                          "DTEND:20250705T000000\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"),
         .days = {"2027-07-04", "2028-07-04"}},
        // --- Nothing quiet.
        {.name = "NegativeDuration",
         .file = Event("SUMMARY:Back\nDTSTART;VALUE=DATE:20270501\nDURATION:-P5D\n"),
         .days = {},
         .negativeLength = 1},
        {.name = "EndBeforeStart",
         .file = Event("SUMMARY:Back\nDTSTART;VALUE=DATE:20270505\nDTEND;VALUE=DATE:20270501\n"),
         .days = {},
         .endBeforeStart = 1},
        {.name = "TimedEndBeforeStart",
         .file = Event("SUMMARY:Back\nDTSTART:20270505T000000Z\nDTEND:20270504T000000Z\n"),
         .days = {},
         .endBeforeStart = 1},
        {.name = "EventAfterTheEndOfTheCalendar",
         .file = kChristmas + "BEGIN:VEVENT\r\nUID:late\r\nDTSTART;VALUE=DATE:20270101\r\nEND:VEVENT\r\n",
         .days = {"2027-12-25"},
         .outsideComponents = 1},
        // --- Every year the file's dates reach.
        {.name = "AllYearsOfOneOffsAndABoundedRule",
         .file = Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:19991231\nEND:VEVENT\nBEGIN:VEVENT\nUID:b\n"
                          "DTSTART;VALUE=DATE:21000101\nEND:VEVENT\nBEGIN:VEVENT\nUID:c\n"
                          "DTSTART;VALUE=DATE:20300601\nRRULE:FREQ=YEARLY;COUNT=2\nEND:VEVENT\n"),
         .days = {"1999-12-31", "2030-06-01", "2031-06-01", "2100-01-01"},
         .span = kAllYears},
    };
}

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, GivesTheDaysOfItsWholeDayEvents)
{
    const ShapeCase& c = GetParam();
    const HolidayCalendarDates dates = ReadDates(c.file, c.span);
    EXPECT_EQ(Days(dates), c.days);
    EXPECT_EQ(dates.dateCount, static_cast<std::int64_t>(c.days.size()));
    EXPECT_EQ(dates.timedEvents, c.timed);
    EXPECT_EQ(dates.cancelledEvents, c.cancelled);
    EXPECT_EQ(dates.undatedEvents, c.undated);
    EXPECT_EQ(dates.outOfRangeDates, c.outOfRange);
    EXPECT_EQ(dates.outsideDates, c.outside);
    EXPECT_EQ(dates.unreadableProperties, c.unreadable);
    EXPECT_EQ(dates.endBeforeStartEvents, c.endBeforeStart);
    EXPECT_EQ(dates.negativeLengthEvents, c.negativeLength);
    EXPECT_EQ(dates.outsideComponents, c.outsideComponents);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, testing::ValuesIn(ShapeCases()),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(YearSpanTest, RepeatsAreExpandedOverTheGivenYearsOnly)
{
    const QByteArray daily = Event("SUMMARY:Every day\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=DAILY\n");
    EXPECT_EQ(ReadDates(daily, {2027, 2027}).dateCount, 365);
    EXPECT_EQ(ReadDates(daily, {2027, 2028}).dateCount, 365 + 366);
    const HolidayCalendarDates leap = ReadDates(daily, {2028, 2028});
    ASSERT_EQ(leap.runs.size(), 1u);
    EXPECT_EQ(leap.runs[0], (DateRun{Ymd(2028, 1, 1), Ymd(2028, 12, 31)}));

    // Far off years within libical's reach.
    const QByteArray yearly = Event("SUMMARY:Yearly\nDTSTART;VALUE=DATE:00020101\nRRULE:FREQ=YEARLY\n");
    EXPECT_EQ(ReadDates(yearly, {kFirstRepeatYear, kLastRepeatYear}).dateCount, kLastRepeatYear - 1);
    EXPECT_EQ(Days(ReadDates(yearly, {2500, 2500})), std::vector<std::string>{"2500-01-01"});

    // Beyond it, a file with repeats is refused; one without is read.
    for (const YearSpan span : {YearSpan{1, 2027}, YearSpan{2027, 2583}}) {
        const auto content = ReadHolidayCalendar(yearly, span);
        ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content)) << span.first << "-" << span.last;
        EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::RepeatsBeyondYears);
    }
    EXPECT_EQ(ReadDates(kChristmas, {1, 9999}).dateCount, 1);
}

TEST(YearSpanTest, WindowSpanIsTheShownYearAndTheNext)
{
    EXPECT_EQ(WindowYearSpan(Ymd(2027, 12, 31)), (YearSpan{2027, 2028}));
    EXPECT_EQ(WindowYearSpan(Ymd(9999, 1, 1)), (YearSpan{9999, 9999}));
}

TEST(YearSpanTest, ParsesOneYearOrTwoInOrder)
{
    struct Case {
        const char* text;
        std::optional<YearSpan> span;
    };
    const Case cases[] = {
        {"2027-2028", YearSpan{2027, 2028}}, {" 1 - 9999 ", YearSpan{1, 9999}}, {"2027-2027", YearSpan{2027, 2027}},
        {"2028-2027", std::nullopt},        {"0-2027", std::nullopt},          {"2027-10000", std::nullopt},
        {"2027", YearSpan{2027, 2027}},     {" 9999 ", YearSpan{9999, 9999}},  {"0", std::nullopt},
        {"2027-", std::nullopt},            {"-2027-2028", std::nullopt},      {"-2027", std::nullopt},
        {"2027..2028", std::nullopt},       {"", std::nullopt},                {"all", kAllYears},
        {" all ", kAllYears},               {"ALL", std::nullopt},             {"all-2027", std::nullopt},
        {"\u0662\u0660\u0662\u0667-2028", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<YearSpan> span = ParseYearSpan(QString::fromUtf8(c.text));
        EXPECT_EQ(span.has_value(), c.span.has_value()) << c.text;
        if (span && c.span) {
            EXPECT_EQ(*span, *c.span) << c.text;
        }
    }
}

// --- Files that give no dates ------------------------------------------------------

struct RefusedCase {
    const char* name;
    QByteArray file;
    Kind kind;
    std::optional<QString> event;   // nothing: not checked
    const char* property = nullptr; // with its line: where the fault lies; nothing: not checked
    int line = 0;
    YearSpan span = k2027To2028;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray ManyEvents(int count, const std::string& lines)
{
    std::string body;
    for (int i = 0; i < count; ++i)
        body += "BEGIN:VEVENT\nUID:e" + std::to_string(i) + "\n" + lines + "END:VEVENT\n";
    return Calendar(body);
}

// A time zone with `rules` parts that each change the clocks every day
// since 1601, and one yearly event in it.
QByteArray HostileZoneFile(int rules)
{
    std::string zone = "BEGIN:VTIMEZONE\nTZID:Hostile/Zone\n";
    for (int i = 0; i < rules; ++i) {
        const char* part = i % 2 == 0 ? "STANDARD" : "DAYLIGHT";
        zone += std::string("BEGIN:") + part + "\nDTSTART:16010101T0" + std::to_string(i % 10) +
                "0000\nRRULE:FREQ=DAILY\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0" + (i % 2 == 0 ? "1" : "2") +
                "00\nEND:" + part + "\n";
    }
    zone += "END:VTIMEZONE\n";
    return Calendar(zone + "BEGIN:VEVENT\nUID:y\nSUMMARY:Yearly\nDTSTART;TZID=Hostile/Zone:20200101T000000\n"
                           "DTEND;TZID=Hostile/Zone:20200102T000000\nRRULE:FREQ=YEARLY\nEND:VEVENT\n");
}

// A time zone with `rules` yearly parts since 1601, and one event in it.
QByteArray ManyYearlyRulesZoneFile(int rules)
{
    std::string zone = "BEGIN:VTIMEZONE\nTZID:Yearly/Zone\n";
    for (int i = 0; i < rules; ++i) {
        zone += "BEGIN:STANDARD\nDTSTART:16010101T000000\nRRULE:FREQ=YEARLY;BYMONTH=" + std::to_string(i % 12 + 1) +
                ";BYMONTHDAY=" + std::to_string(i / 12 + 1) + "\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0100\nEND:STANDARD\n";
    }
    zone += "END:VTIMEZONE\n";
    return Calendar(zone + "BEGIN:VEVENT\nUID:y\nDTSTART;TZID=Yearly/Zone:20270101T000000\n"
                           "DTEND;TZID=Yearly/Zone:20270102T000000\nEND:VEVENT\n");
}

std::vector<RefusedCase> RefusedCases()
{
    return {
        {"Garbage", "This is a letter, not a calendar.\nRegards\n", Kind::NotACalendar, {}},
        {"Empty", "", Kind::NotACalendar, {}},
        {"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20), Kind::NotACalendar, {}},
        {"CutOff", kChristmas.left(kChristmas.size() - 30), Kind::NotACalendar, {}},
        {"VCardInstead", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Someone\r\nEND:VCARD\r\n", Kind::NotACalendar, {}},
        {"NoEvents",
         Calendar("BEGIN:VTODO\nUID:t\nSUMMARY:Buy milk\nDTSTART;VALUE=DATE:20270101\nEND:VTODO\n"),
         Kind::NoEvents, {}},
        {"Month13", Event("SUMMARY:Thirteenth\nDTSTART;VALUE=DATE:20271301\n"), Kind::ImpossibleDate,
         "Thirteenth", "DTSTART", 8},
        {"February30InExdate",
         Event("SUMMARY:Monthly\nDTSTART;VALUE=DATE:20270130\nRRULE:FREQ=MONTHLY\nEXDATE;VALUE=DATE:20270230\n"),
         Kind::ImpossibleDate, "Monthly", "EXDATE", 10},
        {"Hour25", Event("DTSTART:20270101T250000\nDTEND:20270102T000000\n"), Kind::ImpossibleDate, "test-event"},
        {"UnreadableStart", Event("SUMMARY:Broken\nDTSTART;VALUE=DATE:2027011\n"), Kind::DamagedEvent, "Broken",
         "DTSTART", 8},
        {"TwoStarts",
         Event("SUMMARY:Twice\nDTSTART;VALUE=DATE:20270101\nDTSTART;VALUE=DATE:20270105\n"), Kind::DamagedEvent,
         "Twice", "DTSTART", 9},
        {"UnreadableRule",
         Event("SUMMARY:Broken rule\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=SOMETIMES\n"), Kind::DamagedEvent,
         "Broken rule", "RRULE", 9},
        {"UnreadableTimeZone",
         Calendar("BEGIN:VTIMEZONE\nTZID:Broken/Zone\nBEGIN:STANDARD\nDTSTART:1970010\nTZOFFSETFROM:+0100\n"
                  "TZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\nBEGIN:VEVENT\nUID:z\n"
                  "DTSTART;TZID=Broken/Zone:20270101T000000\nDTEND;TZID=Broken/Zone:20270102T000000\nEND:VEVENT\n"),
         Kind::DamagedTimeZone, "Broken/Zone", "DTSTART", 7},
        {"ExceptionRule",
         Event("SUMMARY:Weekdays\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=DAILY\nEXRULE:FREQ=WEEKLY;BYDAY=SA,SU\n"),
         Kind::UnsupportedRepeat, "Weekdays", "EXRULE", 10},
        {"TwoRules",
         Event("SUMMARY:Two\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=YEARLY\nRRULE:FREQ=MONTHLY\n"),
         Kind::UnsupportedRepeat, "Two", "RRULE", 10},
        {"HourlyRule", Event("SUMMARY:Hourly\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=HOURLY\n"),
         Kind::UnsupportedRepeat, "Hourly"},
        {"RuleByHour",
         Event("SUMMARY:By hour\nDTSTART:20270101T000000Z\nDTEND:20270102T000000Z\nRRULE:FREQ=DAILY;BYHOUR=0,12\n"),
         Kind::UnsupportedRepeat, "By hour"},
        {"ExtraPeriod",
         Event("SUMMARY:Period\nDTSTART;VALUE=DATE:20270101\nRDATE;VALUE=PERIOD:20270301T000000Z/P1D\n"),
         Kind::UnsupportedRepeat, "Period"},
        // One year of a daily rule in each of many events.
        {"TooManyRepeats", ManyEvents(600, "DTSTART;VALUE=DATE:20270101\nRRULE:FREQ=DAILY\n"),
         Kind::TooManyRepeats, std::nullopt},
        // A count that libical would walk from the year 2.
        {"CountWalkedFromLongAgo",
         Event("SUMMARY:Counted\nDTSTART;VALUE=DATE:00020101\nRRULE:FREQ=DAILY;COUNT=2000000000\n"),
         Kind::TooManyRepeats, "Counted"},
        // The second event's start is damaged, on line 13 of a file with
        // empty texts that are ignored.
        {"UnreadableStartAmongIgnoredFlaws",
         Calendar("BEGIN:VEVENT\nUID:a\nDESCRIPTION:\nDTSTART;VALUE=DATE:20270101\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:b\nSUMMARY:Second\nLOCATION:\nDTSTART;VALUE=DATE:2027010\nEND:VEVENT\n"),
         Kind::DamagedEvent, "Second", "DTSTART", 13},
        {"UnreadableEndParameter",
         Event("SUMMARY:Odd end\nDTSTART;VALUE=DATE:20270101\nDTEND;VALUE=SOMEDAY:20270102\n"), Kind::DamagedEvent,
         "Odd end", "DTEND", 9},
        {"UnreadableStatus", Event("SUMMARY:Unsure\nSTATUS:\nDTSTART;VALUE=DATE:20270101\n"), Kind::DamagedEvent,
         "Unsure", "STATUS", 8},
        {"UnreadableDurationInFoldedLines",
         Event("SUMMARY:Folded\nDTSTART;VALUE=DATE:20270101\nDUR\n ATION:P2X\n"), Kind::DamagedEvent, "Folded",
         "DURATION", 9},
        // A time zone that changes its clocks every day since 1601 (libical
        // would take minutes and gigabytes over it), with one rule and with
        // 50.
        {"DailyTimeZoneChanges", HostileZoneFile(1), Kind::TimeZoneTooLong, "Hostile/Zone", "RRULE", 8},
        {"FiftyDailyTimeZoneRules", HostileZoneFile(50), Kind::TimeZoneTooLong, "Hostile/Zone", "RRULE"},
        // Any rule but a yearly one, however few changes it gives; and
        // yearly ones, when there are very many.
        {"MonthlyTimeZoneRule",
         Calendar("BEGIN:VTIMEZONE\nTZID:Monthly/Zone\nBEGIN:STANDARD\nDTSTART:20250101T000000\n"
                  "RRULE:FREQ=MONTHLY;COUNT=3\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:STANDARD\nEND:VTIMEZONE\n"
                  "BEGIN:VEVENT\nUID:m\nDTSTART;TZID=Monthly/Zone:20270101T000000\n"
                  "DTEND;TZID=Monthly/Zone:20270102T000000\nEND:VEVENT\n"),
         Kind::TimeZoneTooLong, "Monthly/Zone", "RRULE", 8},
        {"ManyYearlyTimeZoneRules", ManyYearlyRulesZoneFile(120), Kind::TimeZoneTooLong, "Yearly/Zone", "RRULE"},
        {"RepeatFromTheYearOneForAllYears",
         Event("SUMMARY:Ancient\nDTSTART;VALUE=DATE:00010101\nRRULE:FREQ=YEARLY\n"), Kind::RepeatsBeyondYears,
         "Ancient", "RRULE", 9, kAllYears},
        {"Oversized", QByteArray(kHolidayCalendarReadLimit + 1, ' '), Kind::TooLarge, {}},
        // libical frees components by recursion: about 300,000 levels inside
        // 4 MB overflow its stack (fuzz/findings/libical_deep_nesting.ics.gz).
        {"NestedTooDeeply", Nested(63, "BEGIN:X\n"), Kind::TooDeep, {}},
        {"NestedTooDeeplyInFoldedLines", Nested(63, "BEG\n IN:X\n"), Kind::TooDeep, {}},
        {"NestedTooDeeplyInLowerCase", Nested(63, "begin;x=1:x\r"), Kind::TooDeep, {}},
        // As deep as allowed, and given to libical: the event is not one of
        // the calendar's own.
        {"NestedAsDeeplyAsAllowed", Nested(62, "BEGIN:X\n"), Kind::NoEvents, {}},
        {"LibicalsStackOverflow", Nested(299'000, "BEGIN:X\n", "END:X\n"), Kind::TooDeep, {}},
    };
}

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, GivesAProblemInsteadOfDates)
{
    const RefusedCase& c = GetParam();
    const HolidayCalendarContent content = ReadHolidayCalendar(c.file, c.span);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content))
        << Days(std::get<HolidayCalendarDates>(content)).size() << " dates";
    const auto& problem = std::get<HolidayCalendarProblem>(content);
    EXPECT_EQ(problem.kind, c.kind);
    const QString words = DescribeHolidayCalendarProblem(problem);
    EXPECT_FALSE(words.isEmpty());
    if (c.event) {
        EXPECT_EQ(problem.event, *c.event);
        if (!c.event->isEmpty()) {
            EXPECT_TRUE(words.contains(*c.event)) << words.toStdString();
        }
    }
    if (c.property != nullptr) {
        EXPECT_EQ(problem.property, QString::fromLatin1(c.property));
        EXPECT_TRUE(words.contains(QString::fromLatin1(c.property))) << words.toStdString();
    }
    if (c.line > 0) {
        EXPECT_EQ(problem.line, c.line);
        EXPECT_TRUE(words.contains(QStringLiteral("line %1").arg(c.line))) << words.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedTest, testing::ValuesIn(RefusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// --- Into the holiday list -----------------------------------------------------------

class ImportTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetStartupDefaults(state, Ymd(2027, 3, 15));
    }

    QString write(const char* name, const QByteArray& bytes) const
    {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    std::vector<CalendarDate> listed() const
    {
        return ListedDates(state);
    }

    void fill(int count, CalendarDate from)
    {
        for (int i = 0; i < count; ++i)
            AddHoliday(state, from + std::chrono::days{i});
    }

    QTemporaryDir folder;
    CalendarState state;
};

TEST_F(ImportTest, AddsNewDatesAndCountsWhatWasListedOrSkipped)
{
    AddHoliday(state, Ymd(2027, 12, 25));
    const QString path = write("holidays.ics", Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20271224\n"
                                                        "DTEND;VALUE=DATE:20271227\nEND:VEVENT\n"
                                                        "BEGIN:VEVENT\nUID:m\nDTSTART:20270310T090000Z\n"
                                                        "DTEND:20270310T100000Z\nEND:VEVENT\n"
                                                        "BEGIN:VEVENT\nUID:c\nSTATUS:CANCELLED\n"
                                                        "DTSTART;VALUE=DATE:20270101\nEND:VEVENT\n"));
    const HolidayImport import = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_TRUE(import.changed);
    EXPECT_FALSE(import.refused);
    EXPECT_EQ(listed(), (std::vector<CalendarDate>{Ymd(2027, 12, 24), Ymd(2027, 12, 25), Ymd(2027, 12, 26)}));
    const std::string message = import.message.toStdString();
    EXPECT_NE(message.find("holidays.ics"), std::string::npos) << message;
    EXPECT_NE(message.find("Holidays added: 2\n"), std::string::npos) << message;
    EXPECT_NE(message.find("Already listed: 1\n"), std::string::npos) << message;
    EXPECT_NE(message.find("Skipped, events with times of day (meetings): 1\n"), std::string::npos) << message;
    EXPECT_NE(message.find("Skipped, cancelled events: 1"), std::string::npos) << message;

    // The same file again adds nothing and says so.
    const HolidayImport again = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_FALSE(again.changed);
    EXPECT_FALSE(again.refused);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_NE(again.message.toStdString().find("Holidays added: 0\n"), std::string::npos);
    EXPECT_NE(again.message.toStdString().find("Already listed: 3"), std::string::npos);
}

TEST_F(ImportTest, WeekendDaysAreListedLikeAnyDate)
{
    // 1 and 2 January 2028 are a Saturday and a Sunday.
    const QString path = write("weekend.ics", Event("DTSTART;VALUE=DATE:20280101\nDTEND;VALUE=DATE:20280103\n"));
    EXPECT_TRUE(ImportHolidayCalendar(state, path, k2027To2028).changed);
    EXPECT_EQ(listed(), (std::vector<CalendarDate>{Ymd(2028, 1, 1), Ymd(2028, 1, 2)}));
}

TEST_F(ImportTest, FillsTheListToTheLastPlaceButNotBeyond)
{
    // Three dates, one of them listed already: two new ones.
    const QByteArray file = Event("DTSTART;VALUE=DATE:20270601\nDTEND;VALUE=DATE:20270604\n");
    const QString path = write("three.ics", file);
    fill(97, Ymd(2027, 1, 1));
    AddHoliday(state, Ymd(2027, 6, 2));

    // 99 listed: room for one of the two new dates only.
    AddHoliday(state, Ymd(2027, 5, 1));
    ASSERT_EQ(state.HolidayCount, 99);
    const HolidayImport refused = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_TRUE(refused.refused);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(state.HolidayCount, 99);
    const std::string message = refused.message.toStdString();
    EXPECT_NE(message.find("three.ics"), std::string::npos) << message;
    EXPECT_NE(message.find("Dates in the file: 3, not listed yet: 2."), std::string::npos) << message;
    EXPECT_NE(message.find("Room left in the holiday list: 1 of 100."), std::string::npos) << message;

    RemoveHoliday(state, Ymd(2027, 5, 1));
    const HolidayImport fits = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_TRUE(fits.changed);
    EXPECT_EQ(state.HolidayCount, 100);
    EXPECT_TRUE(IsHoliday(state, Ymd(2027, 6, 1)) && IsHoliday(state, Ymd(2027, 6, 3)));
}

// A list of one-off dates over ten years: too many for all years, and the
// message names the years with their counts; the one year chosen fits.
TEST_F(ImportTest, DatesThatDoNotFitAreCountedByYear)
{
    std::string body;
    for (int year = 2020; year <= 2029; ++year) {
        for (int month = 1; month <= 12; ++month) {
            body += "BEGIN:VEVENT\nUID:d" + std::to_string(year * 100 + month) + "\nDTSTART;VALUE=DATE:" +
                    std::to_string(year * 10000 + month * 100 + 1) + "\nEND:VEVENT\n";
        }
    }
    const QString path = write("ten-years.ics", Calendar(body));
    AddHoliday(state, Ymd(2027, 1, 1));
    fill(80, Ymd(2030, 1, 2));
    const CalendarState before = state;

    const HolidayImport all = ImportHolidayCalendar(state, path, kAllYears);
    EXPECT_TRUE(all.refused);
    EXPECT_EQ(state, before);
    const std::string message = all.message.toStdString();
    EXPECT_NE(message.find("Dates in the file: 120, not listed yet: 119."), std::string::npos) << message;
    EXPECT_NE(message.find("By year: 2020: 12, 2021: 12, 2022: 12, 2023: 12, 2024: 12, 2025: 12, 2026: 12, "
                           "2027: 12, 2028: 12, 2029: 12."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Room left in the holiday list: 19 of 100."), std::string::npos) << message;
    EXPECT_NE(message.find("Fewer years will fit"), std::string::npos) << message;

    const HolidayImport one = ImportHolidayCalendar(state, path, {2027, 2027});
    EXPECT_FALSE(one.refused) << one.message.toStdString();
    EXPECT_EQ(state.HolidayCount, 81 + 11);
    EXPECT_TRUE(one.message.contains(QStringLiteral("Holidays added: 11\nAlready listed: 1\n")))
        << one.message.toStdString();
    EXPECT_TRUE(one.message.contains(QStringLiteral("Skipped, dates outside 2027: 108"))) << one.message.toStdString();

    // With 7 places left not even a year fits.
    const HolidayImport none = ImportHolidayCalendar(state, path, {2028, 2029});
    EXPECT_TRUE(none.refused);
    EXPECT_TRUE(none.message.contains(QStringLiteral("By year: 2028: 12, 2029: 12."))) << none.message.toStdString();
    EXPECT_TRUE(none.message.contains(QStringLiteral("Not even one year's dates fit"))) << none.message.toStdString();

    // A year of every day is more than even an empty list holds: removing
    // holidays would not help, and the message does not say it would.
    const QString daily = write("every-day.ics", Calendar("BEGIN:VEVENT\nUID:e\nDTSTART;VALUE=DATE:20270101\n"
                                                          "RRULE:FREQ=DAILY\nEND:VEVENT\n"));
    const HolidayImport never = ImportHolidayCalendar(state, daily, {2027, 2027});
    EXPECT_TRUE(never.refused);
    EXPECT_TRUE(never.message.contains(QStringLiteral("The file's dates do not fit even for one year: each year "
                                                      "gives more than the 100 dates the list can hold.")))
        << never.message.toStdString();
    EXPECT_FALSE(never.message.contains(QStringLiteral("remove holidays"))) << never.message.toStdString();
}

TEST_F(ImportTest, PlanCountsNewListedAndWeekendDatesWithoutChangingTheList)
{
    // 1 to 9 January 2028: Saturday the 1st to Sunday the 9th.  Monday the
    // 3rd is listed already, and is no new weekend day when Mondays are
    // weekend days.
    const QByteArray file = Event("DTSTART;VALUE=DATE:20280101\nDTEND;VALUE=DATE:20280110\n");
    const HolidayCalendarDates dates = ReadDates(file, {2028, 2028});
    AddHoliday(state, Ymd(2028, 1, 3));
    AddHoliday(state, Ymd(2028, 5, 1));
    struct Case {
        const char* name;
        std::vector<int> weekend;   // weekday numbers, 1 = Sunday
        std::int64_t freshOnWeekends;
    };
    const Case cases[] = {
        {"Sunday and Saturday", {1, 7}, 4},
        {"no weekend days", {}, 0},
        {"with the listed Monday", {1, 2, 7}, 4},
        {"every day", {1, 2, 3, 4, 5, 6, 7}, 8},
    };
    for (const Case& c : cases) {
        state.WeekendDays.fill(Flag::kFalse);
        for (const int day : c.weekend)
            state.WeekendDays[day] = Flag::kTrue;
        const CalendarState before = state;
        const HolidayImportPlan plan = PlanHolidayImport(state, dates);
        EXPECT_EQ(state, before) << c.name;
        EXPECT_EQ(plan.fresh, 8) << c.name;
        EXPECT_EQ(plan.alreadyListed, 1) << c.name;
        EXPECT_EQ(plan.freshOnWeekends, c.freshOnWeekends) << c.name;
        EXPECT_EQ(plan.room, 98) << c.name;
        EXPECT_TRUE(plan.fits) << c.name;
        ASSERT_EQ(plan.years.size(), 1u) << c.name;
        EXPECT_EQ(plan.years[0].year, 2028);
        EXPECT_EQ(plan.years[0].dates, 9);
        EXPECT_EQ(plan.years[0].fresh, 8);
    }
}

// The reading tells its progress and stops when told to.
TEST(ReadProgressTest, ReportsEachStepAndStopsWhenAsked)
{
    const QByteArray file = OneOffNewYears(2020, 2029);
    std::vector<std::int64_t> steps;
    const HolidayCalendarContent whole = ReadHolidayCalendar(file, kAllYears, [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 20);
        steps.push_back(done);
        return true;
    });
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarDates>(whole));
    EXPECT_EQ(std::get<HolidayCalendarDates>(whole).dateCount, 10);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 10);   // no repeats: nothing to expand

    int calls = 0;
    const HolidayCalendarContent stopped =
        ReadHolidayCalendar(file, kAllYears, [&](std::int64_t, std::int64_t) { return ++calls < 3; });
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(stopped));
    EXPECT_EQ(std::get<HolidayCalendarProblem>(stopped).kind, Kind::Cancelled);
    EXPECT_EQ(calls, 3);
}

// Each bad file leaves the list as it was and says what is wrong with it.
TEST_F(ImportTest, BadFilesLeaveTheListUnchanged)
{
    struct Case {
        const char* name;
        QByteArray file;
        const char* says;
    };
    QByteArray tenMegabytes = kChristmas;
    tenMegabytes.append(QByteArray(10 * 1024 * 1024, 'x'));
    const Case cases[] = {
        {"garbage.ics", "\x89PNG\r\n\x1a\nnot a calendar at all", "is not an iCalendar file"},
        {"empty.ics", "", "is not an iCalendar file"},
        {"no-events.ics", Calendar(""), "holds no events"},
        {"too-many.ics", ManyEvents(1, "DTSTART;VALUE=DATE:20270101\nDTEND;VALUE=DATE:20270501\n"),
         "Dates in the file: 120, not listed yet: 115."},
        {"endless-daily.ics", Event("DTSTART;VALUE=DATE:20200101\nRRULE:FREQ=DAILY\n"),
         "Dates in the file: 731, not listed yet: 726."},
        {"ten-megabytes.ics", tenMegabytes, "larger than 4 MB"},
        {"month-13.ics", Event("SUMMARY:Thirteenth\nDTSTART;VALUE=DATE:20271301\n"), "does not exist"},
    };
    fill(5, Ymd(2027, 2, 1));
    const CalendarState before = state;
    for (const Case& c : cases) {
        const HolidayImport import = ImportHolidayCalendar(state, write(c.name, c.file), k2027To2028);
        EXPECT_EQ(state, before) << c.name;
        EXPECT_TRUE(import.refused) << c.name;
        EXPECT_FALSE(import.changed) << c.name;
        const std::string message = import.message.toStdString();
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

// Missing, a folder, a named pipe that no one writes to: refused at once.
TEST_F(ImportTest, AFileThatCannotBeReadLeavesTheListUnchanged)
{
    fill(3, Ymd(2027, 2, 1));
    const CalendarState before = state;
    const QString folderIcs = QDir(folder.path()).filePath(QStringLiteral("folder.ics"));
    ASSERT_TRUE(QDir().mkdir(folderIcs));
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("pipe.ics"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const char* name : {"missing.ics", "folder.ics", "pipe.ics"}) {
        const HolidayImport import =
            ImportHolidayCalendar(state, QDir(folder.path()).filePath(QString::fromLatin1(name)), k2027To2028);
        EXPECT_TRUE(import.refused) << name;
        EXPECT_EQ(state, before) << name;
        EXPECT_TRUE(import.message.contains(QString::fromLatin1(name))) << import.message.toStdString();
    }
}

// --- Names: each event's SUMMARY goes with its days -----------------------------------

struct NameCase {
    std::string name;
    std::string body;                                      // the events of the calendar
    std::vector<std::pair<std::string, std::string>> days;  // yyyy-mm-dd and the name each day gets
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string DayEvent(const std::string& uid, const std::string& date, const std::string& summary,
                     const std::string& more = {})
{
    return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTART;VALUE=DATE:" + date + "\n" +
           (summary.empty() ? std::string() : "SUMMARY:" + summary + "\n") + more + "END:VEVENT\n";
}

std::vector<NameCase> NameCases()
{
    const std::string longest(kHolidayNameLimit, 'x');
    return {
        {"OneEventOneName", DayEvent("a", "20271225", "Christmas Day"), {{"2027-12-25", "Christmas Day"}}},
        {"EveryDayOfALongerEvent", DayEvent("a", "20271224", "Winter break", "DTEND;VALUE=DATE:20271227\n"),
         {{"2027-12-24", "Winter break"}, {"2027-12-25", "Winter break"}, {"2027-12-26", "Winter break"}}},
        {"SeveralEventsOnADayJoinInFileOrderOnce",
         DayEvent("a", "20270501", "Labour Day") + DayEvent("b", "20270501", "Ascension Day") +
             DayEvent("c", "20270501", "Labour Day"),
         {{"2027-05-01", "Labour Day / Ascension Day"}}},
        // File order, not the order of the days: the later event's name comes second.
        {"FileOrderAcrossOverlappingEvents",
         DayEvent("a", "20270502", "Second", "DTEND;VALUE=DATE:20270504\n") +
             DayEvent("b", "20270501", "First", "DTEND;VALUE=DATE:20270503\n"),
         {{"2027-05-01", "First"}, {"2027-05-02", "Second / First"}, {"2027-05-03", "Second"}}},
        {"AnEventWithoutANameAddsNone",
         DayEvent("a", "20270501", "") + DayEvent("b", "20270501", "Labour Day") + DayEvent("c", "20270502", ""),
         {{"2027-05-01", "Labour Day"}, {"2027-05-02", ""}}},
        {"EveryOccurrenceOfARepeat", DayEvent("a", "20201225", "Christmas Day", "RRULE:FREQ=YEARLY\n"),
         {{"2027-12-25", "Christmas Day"}, {"2028-12-25", "Christmas Day"}}},
        {"AReplacedOccurrenceTakesItsOwnName",
         DayEvent("a", "20270104", "Team day", "RRULE:FREQ=YEARLY\n") +
             DayEvent("a", "20280105", "Team day (moved)", "RECURRENCE-ID;VALUE=DATE:20280104\n"),
         {{"2027-01-04", "Team day"}, {"2028-01-05", "Team day (moved)"}}},
        {"EscapesAreRead", DayEvent("a", "20270629", "Saints Peter\\, Paul\\; and \\\\ others"),
         {{"2027-06-29", "Saints Peter, Paul; and \\ others"}}},
        {"LineBreaksBecomeBlanksAndBlanksAroundGo", DayEvent("a", "20270629", "  Two\\nlines\\N here  "),
         {{"2027-06-29", "Two lines  here"}}},
        {"UnicodeIsKept", DayEvent("a", "20270101", "\u5143\u65E5") + DayEvent("b", "20270102", "Party \U0001F389"),
         {{"2027-01-01", "\u5143\u65E5"}, {"2027-01-02", "Party \U0001F389"}}},
        {"ALongNameIsCut", DayEvent("a", "20270101", longest + "yz"), {{"2027-01-01", longest}}},
        {"AJoinedNameIsCutToo", DayEvent("a", "20270101", longest) + DayEvent("b", "20270101", "More"),
         {{"2027-01-01", longest}}},
    };
}

class NameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameTest, EachDayGetsTheNamesOfItsEvents)
{
    const NameCase& c = GetParam();
    const HolidayCalendarDates dates = ReadDates(Calendar(c.body), k2027To2028);
    std::vector<std::pair<std::string, std::string>> got;
    for (const std::string& day : Days(dates)) {
        const CalendarDate d = FromQDate(QDate::fromString(QString::fromStdString(day), Qt::ISODate));
        got.emplace_back(day, HolidayCalendarName(dates, d).toStdString());
    }
    EXPECT_EQ(got, c.days);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTest, testing::ValuesIn(NameCases()),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(ImportTest, AddedDatesTakeTheFilesNamesAndListedOnesKeepTheirOwn)
{
    AddHoliday(state, Ymd(2027, 12, 25), "Our own Christmas");
    AddHoliday(state, Ymd(2027, 12, 26));   // marked by hand, without a name
    const QString path = write("named.ics", Calendar(DayEvent("a", "20271224", "Christmas Eve") +
                                                     DayEvent("b", "20271225", "Christmas Day") +
                                                     DayEvent("c", "20271226", "Boxing Day") +
                                                     DayEvent("d", "20271231", "")));
    const HolidayImport import = ImportHolidayCalendar(state, path, k2027To2028);
    ASSERT_FALSE(import.refused) << import.message.toStdString();
    const std::vector<Holiday> listed(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + state.HolidayCount);
    EXPECT_EQ(listed, (std::vector<Holiday>{{Ymd(2027, 12, 24), "Christmas Eve"},
                                            {Ymd(2027, 12, 25), "Our own Christmas"},
                                            {Ymd(2027, 12, 26), "Boxing Day"},
                                            {Ymd(2027, 12, 31), ""}}));
    EXPECT_EQ(import.added, (std::vector<Holiday>{{Ymd(2027, 12, 24), "Christmas Eve"}, {Ymd(2027, 12, 31), ""}}));

    // A name given to a listed date is a change too, though no date is new.
    ASSERT_TRUE(SetHolidayName(state, Ymd(2027, 12, 26), {}));
    const HolidayImport again = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_TRUE(again.changed);
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(FindHoliday(state, Ymd(2027, 12, 26))->name, "Boxing Day");
    EXPECT_FALSE(ImportHolidayCalendar(state, path, k2027To2028).changed);
}

TEST_F(ImportTest, ARefusedImportNamesNothing)
{
    AddHoliday(state, Ymd(2027, 12, 26));
    fill(99, Ymd(2030, 1, 1));
    const QString path = write("two.ics", Calendar(DayEvent("a", "20271225", "Christmas Day") +
                                                   DayEvent("b", "20271226", "Boxing Day")));
    const CalendarState before = state;
    const HolidayImport import = ImportHolidayCalendar(state, path, k2027To2028);
    EXPECT_TRUE(import.refused);
    EXPECT_TRUE(import.added.empty());
    EXPECT_EQ(state, before);
}

// --- The export ------------------------------------------------------------------------

TEST_F(ImportTest, ExportWritesEachNameEscapedAndReadsItBack)
{
    const std::string longest = std::string(kHolidayNameLimit - 1, 'x') + "\U0001F389";
    const std::vector<Holiday> holidays = {{Ymd(2027, 1, 1), "\u5143\u65E5"},
                                           {Ymd(2027, 5, 1), "Labour Day / May Day"},
                                           {Ymd(2027, 6, 29), "Saints Peter, Paul; and \\ others"},
                                           {Ymd(2027, 7, 4), ""},
                                           {Ymd(2027, 12, 25), longest}};
    for (const Holiday& h : holidays)
        AddHoliday(state, h.date, h.name);
    const QByteArray bytes = FormatHolidayCalendar(state, QDateTime(QDate(2026, 12, 22), QTime(8, 30), Qt::UTC));
    EXPECT_TRUE(bytes.contains("\r\nSUMMARY:Saints Peter\\, Paul\\; and \\\\ others\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nSUMMARY:\xE5\x85\x83\xE6\x97\xA5\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nSUMMARY:Non-working day\r\n"));
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 76) << "not folded: " << line.toStdString();

    CalendarState again;
    SetStartupDefaults(again, Ymd(2027, 3, 15));
    const HolidayCalendarContent content = ReadHolidayCalendar(bytes, WindowYearSpan(again.CurrentMonth));
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarDates>(content));
    // What the import says is not asked: the list read back is compared below.
    static_cast<void>(ApplyHolidayCalendar(again, std::get<HolidayCalendarDates>(content)));
    std::vector<Holiday> expected = holidays;
    expected[3].name = "Non-working day";
    EXPECT_EQ(std::vector<Holiday>(again.Holidays.begin() + 1, again.Holidays.begin() + 1 + again.HolidayCount),
              expected);
}

// --- The export ------------------------------------------------------------------------

TEST_F(ImportTest, ExportIsAWholeDayEventPerHolidayAndReadsBackTheSame)
{
    for (const CalendarDate d : {Ymd(1, 1, 1), Ymd(2027, 2, 28), Ymd(2028, 2, 29), Ymd(2027, 12, 25),
                                 Ymd(9999, 12, 31)})
        AddHoliday(state, d);
    const QDateTime stamp(QDate(2026, 12, 22), QTime(8, 30, 5), Qt::UTC);
    const QByteArray bytes = FormatHolidayCalendar(state, stamp);

    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line has a line end";
    std::set<QByteArray> uids;
    int starts = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i << " ends without CR";
        EXPECT_LE(lines[i].size(), 76) << "line " << i << " is not folded";
        if (lines[i].startsWith("UID:"))
            uids.insert(lines[i]);
        if (lines[i].startsWith("DTSTART"))
            ++starts;
    }
    EXPECT_EQ(uids.size(), 5u);
    EXPECT_EQ(starts, 5);
    EXPECT_TRUE(bytes.contains("\r\nDTSTART;VALUE=DATE:20271225\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nDTSTART;VALUE=DATE:00010101\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nDTSTAMP:20261222T083005Z\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nSUMMARY:Non-working day\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nPRODID:-//DAYTAB//"));
    // The UID is made from the date alone: the same list gives the same UIDs.
    EXPECT_TRUE(bytes.contains("\r\nUID:20271225-non-working-day@daytab\r\n"));

    const std::vector<CalendarDate> exported = listed();
    CalendarState again;
    SetStartupDefaults(again, Ymd(2027, 3, 15));
    const HolidayCalendarContent content = ReadHolidayCalendar(bytes, kAllYears);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarDates>(content));
    EXPECT_TRUE(ApplyHolidayCalendar(again, std::get<HolidayCalendarDates>(content)).changed);
    EXPECT_EQ(ListedDates(again), exported);
}

TEST_F(ImportTest, ExportWritesTheFileOrNamesItInTheProblem)
{
    AddHoliday(state, Ymd(2027, 12, 25));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("out.ics"));
    const QDateTime stamp(QDate(2026, 12, 22), QTime(8, 0), Qt::UTC);
    EXPECT_EQ(ExportHolidayCalendar(state, path, stamp), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), FormatHolidayCalendar(state, stamp));

    // Into a folder that is not there.
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("no-such-folder/out.ics"));
    const std::optional<QString> problem = ExportHolidayCalendar(state, nowhere, stamp);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->contains(QStringLiteral("out.ics"))) << problem->toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace

} // namespace daytab
