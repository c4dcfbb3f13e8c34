// The subscriptions' section of the settings file: written last and only when
// there is a subscription, read back whole, a damaged line left out and
// said; the subscriptions' days in the working-day rules; and Save's merge
// of two sides that changed them.

#include "calendar.h"
#include "settings_file.h"
#include "file_test_helpers.h"
#include "settings_merge.h"
#include "subscriptions_section.h"
#include "test_printers.h"
#include "working_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daytab {
namespace {

using test::Join;
using test::Ymd;

// What a settings file holds before the subscriptions' section when the list has one unnamed
// holiday. The second line is the date StateWith adds, so the two must change together or the byte
// comparisons below fail.
const std::vector<std::string> kHead = test::StartLinesAnd({"1", "12/25/2027"});

// A subscription with its optional fields filled, so that writing it gives a line of each kind.
// Its last day has no name and falls on the date StateWith puts in the holiday list, which lets
// the tests cover both an unnamed day and a date claimed by both sources.
Subscription Acme()
{
    Subscription s;
    s.address = "https://example.org/acme.ics";
    s.name = "ACME closing days";
    s.firstYear = 2027;
    s.lastYear = 2028;
    // The quotation marks belong to the value and have to come back from the file with it.
    s.etag = "\"5f3a-1b\"";
    s.lastModified = "Sat, 26 Dec 2026 09:00:00 GMT";
    // Seconds since 1970 in UTC: 1798275600 is 2026-12-26 09:00:00, which the file spells
    // 2026-12-26T09:00:00Z.
    s.fetched = 1798275600;
    s.interval = 21600;
    s.days = {Holiday(Ymd(2027, 1, 4), "Winter closing"), Holiday(Ymd(2027, 3, 17), "Founders' day"),
              Holiday(Ymd(2027, 12, 25))};
    return s;
}

CalendarState StateWith(std::vector<Subscription> subscriptions)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2027, 1, 1));
    AddHoliday(state, Ymd(2027, 12, 25), {});
    state.Subscriptions = std::move(subscriptions);
    return state;
}

TEST(SubscriptionsFileTest, WrittenLastOnlyWhenThereIsOneAndReadBack)
{
    const CalendarState none = StateWith({});
    const QByteArray plain = FormatSettingsFile(CalendarSettingsOf(none));
    // The comparison is of the entire text, so even an empty section header would fail here.
    EXPECT_EQ(plain.toStdString(), Join(kHead));

    Subscription second;
    // Only address and name are set. The other fields keep their defaults, so the expected lines
    // for it are just the address and "Years 2", a number of years in place of Acme's range
    // 2027-2028.
    second.address = "http://example.com/school.ics";
    second.name = second.address;   // no name of its own: none written
    const CalendarState state = StateWith({Acme(), second});
    const QByteArray bytes = FormatSettingsFile(CalendarSettingsOf(state));
    std::vector<std::string> expected = kHead;
    for (const char* line : {"--- Subscriptions ----------", "Address\thttps://example.org/acme.ics",
                             "Name\tACME closing days", "Years\t2027-2028", "ETag\t\"5f3a-1b\"",
                             "Last-Modified\tSat, 26 Dec 2026 09:00:00 GMT", "Fetched\t2026-12-26T09:00:00Z",
                             "Interval\t21600", "Day\t1/4/2027\tWinter closing", "Day\t3/17/2027\tFounders' day",
                             "Day\t12/25/2027", "Address\thttp://example.com/school.ics", "Years\t2"})
        expected.push_back(line);
    EXPECT_EQ(bytes.toStdString(), Join(expected));

    const SettingsFileContent read = ParseSettingsFile(bytes.toStdString());
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(read));
    const CalendarSettings& settings = std::get<CalendarSettings>(read);
    // The second subscription is equal again only because reading uses the address as the name
    // when there is no Name line.
    EXPECT_EQ(settings.Subscriptions, state.Subscriptions);
    EXPECT_TRUE(settings.SubscriptionLinesLeftOut.empty());
    // The subscription's days are not the list's.
    EXPECT_EQ(settings.Holidays.size(), 1U);
}

TEST(SubscriptionsFileTest, DamagedLinesAreLeftOutAndSaid)
{
    std::vector<std::string> lines = kHead;
    // Line numbers count from 1, so the header comes right after the kHead.size() lines before it,
    // and first + n is the nth line below the header. Inserting a line in the list shifts the
    // offsets of those after it.
    const int first = static_cast<int>(lines.size()) + 1;   // the section's header
    for (const char* line : {"--- Subscriptions ----------",
                             "Day\t1/1/2027",                      // +1: before any address
                             "Address\thttps://example.org/a.ics",
                             "Years\t0",                           // +3: no number of years
                             "Fetched\tyesterday",                 // +4
                             "Day\t2/30/2027\tNo such day",        // +5
                             "Day\t3/1/2027\tFirst",
                             "Day\t3/1/2027\tTwice",               // +7
                             "Colour\tblue",                       // +8: no such key
                             "",
                             "Address\tftp://example.org/b.ics",   // +10: and its lines
                             "Day\t4/1/2027",                      // +11
                             "Address\thttps://example.org/c.ics",
                             "Day\t5/3/2027\tMay closing"})
        lines.push_back(line);
    const SettingsFileContent read = ParseSettingsFile(Join(lines));
    // Damage inside the section does not make the file unreadable: the result is still settings,
    // not the other alternative.
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(read));
    const CalendarSettings& settings = std::get<CalendarSettings>(read);
    const std::vector<int> leftOut = {first + 1, first + 3, first + 4, first + 5, first + 7, first + 8, first + 10,
                                      first + 11};
    EXPECT_EQ(settings.SubscriptionLinesLeftOut, leftOut);
    ASSERT_EQ(settings.Subscriptions.size(), 2U);
    // Of two lines for 1 March the first wins. 1 April is absent too, so a day below a refused
    // address is not credited to the subscription before it.
    EXPECT_EQ(settings.Subscriptions[0].days, std::vector<Holiday>{Holiday(Ymd(2027, 3, 1), "First")});
    // The refused "Years 0" leaves the default of 2 in place.
    EXPECT_EQ(settings.Subscriptions[0].years, 2);
    EXPECT_EQ(settings.Subscriptions[1].address, "https://example.org/c.ics");
    EXPECT_EQ(settings.Subscriptions[1].name, "https://example.org/c.ics");
    EXPECT_FALSE(DescribeSubscriptionLinesLeftOut(settings).isEmpty());
    EXPECT_TRUE(NamesLeftOutNote(QStringLiteral("daytab.dat"), settings).contains(QString::number(first + 11)));
}

TEST(SubscriptionsFileTest, DaysCountAsNonWorkingDaysAndAreNamedAsTheSubscriptions)
{
    CalendarState state = StateWith({Acme()});
    state.WorkingDates = {Ymd(2027, 3, 17)};   // worked though the calendar closes
    const WorkingCalendar calendar(state);
    const DayStatus winter = calendar.status(Ymd(2027, 1, 4));
    EXPECT_EQ(winter.kind, DayKind::SubscribedHoliday);
    EXPECT_EQ(winter.name, "Winter closing");
    EXPECT_EQ(winter.source, "ACME closing days");
    EXPECT_EQ(calendar.status(Ymd(2027, 12, 25)).kind, DayKind::Holiday);   // the list's own comes first
    EXPECT_TRUE(calendar.isWorkingDay(Ymd(2027, 3, 17)));
    // Monday 4 January is closed: 1 working day after Friday 1 January is the 5th.
    EXPECT_EQ(calendar.addWorkingDays(Ymd(2027, 1, 1), 1), Ymd(2027, 1, 5));
    // 2 and 3 January are a weekend and the 4th is closed, which leaves the 1st, 5th, 6th, 7th and
    // 8th. The result is 4 because only one end of the range is counted.
    EXPECT_EQ(calendar.countWorkingDays(Ymd(2027, 1, 1), Ymd(2027, 1, 8)), 4);
    // Going back from the 5th passes over the closed Monday and the weekend, the reverse of the
    // addition above.
    EXPECT_EQ(calendar.subtractWorkingDays(Ymd(2027, 1, 5), 1), Ymd(2027, 1, 1));
    // They take none of the list's room.
    EXPECT_EQ(state.HolidayCount, 1);
}

TEST(SubscriptionsMergeTest, EachSubscriptionFromTheSideThatChangedIt)
{
    const Subscription acme = Acme();
    // Same address and name as acme but other contents, so the merge has to see one changed
    // subscription rather than a removal and an addition.
    Subscription refreshed = acme;
    refreshed.days.pop_back();
    refreshed.fetched += 3600;
    Subscription school;
    school.address = "https://example.com/school.ics";
    school.name = "School";
    struct Row {
        const char* name;
        std::vector<Subscription> base, window, file, merged;
    };
    // Base is what both sides started from. A side that still equals it gives way to the other,
    // and where both changed, the window's version or removal wins. The merged order matters as
    // well: the window's subscriptions come first and the file's additions follow, so {school,
    // acme} in the file still ends as {refreshed, school}.
    const std::vector<Row> rows = {
        {"refreshed by another program", {acme}, {acme}, {refreshed}, {refreshed}},
        {"refreshed by the window", {acme}, {refreshed}, {acme}, {refreshed}},
        {"both refreshed: the window's", {acme}, {refreshed}, {school, acme}, {refreshed, school}},
        {"removed by the file", {acme}, {acme}, {}, {}},
        {"removed by the window", {acme}, {}, {acme}, {}},
        {"added on both sides", {}, {acme}, {school}, {acme, school}},
        {"removed by the window, refreshed in the file", {acme}, {}, {refreshed}, {}},
    };
    for (const Row& row : rows) {
        CalendarSettings base, window, file;
        base.Subscriptions = row.base;
        window.Subscriptions = row.window;
        file.Subscriptions = row.file;
        const SettingsMerge merge = MergeSettings(base, window, file);
        EXPECT_EQ(merge.merged.Subscriptions, row.merged) << row.name;
        // The expected value sets window against file directly, without regard to base or to which
        // side the merge takes.
        EXPECT_EQ(CompareSettings(base, window, file).subscriptionsDiffer, row.window != row.file) << row.name;
    }
}

} // namespace
} // namespace daytab
