// The date texts the window writes and reads: the short date text of the
// user's locale, the texts a user may type as a start date, and the month
// title.

#include "date_text.h"
#include "text/day_description.h"
#include "text/region_text.h"
#include "iso_date.h"
#include "test_printers.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace daytab {
using std::chrono::days;

namespace {

// The names double as test name suffixes, so a new entry must be unique and use letters, digits
// and underscores alone, or GoogleTest rejects the suite. ar_EG and fa_IR bring in digits other
// than the ASCII ones.
const char* const kLocales[] = {"en_US", "de_DE", "ja_JP", "C", "en_GB", "fr_FR", "ko_KR", "ar_EG", "fa_IR"};

std::string TestName(const char* locale) { return locale; }

// The parameter is just the locale's name. locale() builds a new QLocale from it on every call, so
// it works only while a parameterized test runs, where GetParam() has a value.
class LocaleDateText : public testing::TestWithParam<const char*> {
protected:
    QLocale locale() const { return QLocale(QString::fromLatin1(GetParam())); }
};

// Every 37th day of two centuries, and the first and last day the calendar
// can hold: what is written reads back as the same day.
TEST_P(LocaleDateText, ShortTextReadsBackAsTheSameDay)
{
    const QLocale loc = locale();
    // The two ends of the calendar, 1 January 0001 and 31 December 9999, go in by hand because the
    // loop below stays between 1900 and 2100.
    std::vector<CalendarDate> sample{CalendarDate::first(), CalendarDate::last()};
    // A step of 37 days is longer than any month and not a multiple of 7, so neighbouring samples
    // differ in month and in weekday: 1 January 1900 is followed by 7 February, two weekdays on.
    // That gives 1985 days, few enough to run in every listed locale.
    for (CalendarDate d = CalendarDate::fromYmd(1900, 1, 1); d <= CalendarDate::fromYmd(2100, 12, 31); d = d + days{37})
        sample.push_back(d);
    std::string mismatches;
    int count = 0;
    for (const CalendarDate d : sample) {
        const QString written = ShortDateText(d, loc);
        const CalendarDate read = ParseDateText(written, loc);
        // The order of the two conditions matters: count rises only on a mismatch, and goes on
        // rising after the fifth. With eight mismatches the message lists five and the count still
        // says eight.
        if (read != d && ++count <= 5)
            mismatches += testing::PrintToString(d) + " written as \"" + written.toStdString() + "\" reads as " +
                          testing::PrintToString(read) + "\n";
    }
    // One check after the loop, so that a locale that fails throughout gives one short message and
    // not a failure for every sampled day.
    EXPECT_EQ(count, 0) << mismatches;
}

TEST_P(LocaleDateText, IsoDateIsAccepted)
{
    // The ISO form has to be read whatever the locale's own order, separators and digits are. In
    // de_DE, for one, the same day is written 05.03.2024.
    EXPECT_EQ(ParseDateText(QStringLiteral("2024-03-05"), locale()), CalendarDate::fromYmd(2024, 3, 5));
    EXPECT_EQ(ParseDateText(QStringLiteral("1999-12-31"), locale()), CalendarDate::fromYmd(1999, 12, 31));
}

TEST_P(LocaleDateText, SurroundingBlanksAreIgnored)
{
    const QLocale loc = locale();
    const CalendarDate d = CalendarDate::fromYmd(2024, 3, 5);
    const QString written = ShortDateText(d, loc);
    EXPECT_EQ(ParseDateText(QStringLiteral("  ") + written + QStringLiteral("  "), loc), d);
    // A tab and a line break count as blanks too, as they may come along with pasted text.
    EXPECT_EQ(ParseDateText(QStringLiteral("\t") + written + QStringLiteral("\n"), loc), d);
    EXPECT_EQ(ParseDateText(QStringLiteral(" 2024-03-05 "), loc), d);
}

TEST_P(LocaleDateText, NoDateWritesNoText)
{
    // A default-constructed CalendarDate is the null date. QString's comparison treats a null and
    // an empty string as equal, so either result passes.
    EXPECT_EQ(ShortDateText(CalendarDate(), locale()), QString());
}

// The weekdays' names, counted from Sunday as the calendar counts them, are
// the ones Qt writes for dates on those weekdays, in the long and the short
// form.
TEST_P(LocaleDateText, LocaleWeekdayNamesAreThoseOfTheirDates)
{
    // Sunday 3 March .. Saturday 9 March 2024.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Weekday 1 gives 3 March, a Sunday, and weekday 7 gives 9 March, a Saturday.
        const CalendarDate d = CalendarDate::fromYmd(2024, 3, 2 + weekday);
        // This is an assertion and not an expectation because the comparisons below mean nothing
        // if the date falls on another weekday.
        ASSERT_EQ(d.weekday(), weekday);
        // The expected name comes from Qt's own date formatting, "dddd" for the full name and
        // "ddd" for the short one, so no table of names in nine languages has to be kept here.
        EXPECT_EQ(LocaleWeekdayName(weekday, QLocale::LongFormat, locale()), locale().toString(ToQDate(d), u"dddd"))
            << weekday;
        EXPECT_EQ(LocaleWeekdayName(weekday, QLocale::ShortFormat, locale()), locale().toString(ToQDate(d), u"ddd"))
            << weekday;
    }
}

// The test names end in the locale, as in DateText/LocaleDateText.IsoDateIsAccepted/de_DE, which
// lets a single locale be picked with a filter.
INSTANTIATE_TEST_SUITE_P(DateText, LocaleDateText, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return TestName(info.param); });

// The name serves the failure trace alone; the text is UTF-8 and is compared in full.
struct Written {
    const char* name;
    const char* locale;
    CalendarDate date;
    const char* text;
};

// A year cut to two digits would not survive reading back: 30.11.1905 written as 30.11.05 would be
// read as 2005. The cases also fix the padding, which leaves month and day as the locale has them
// (3/5 in en_US, 05.03 in de_DE) but fills the year up to four digits, as in 1/1/0001.
TEST(DateText, ShortTextHasAFourDigitYear)
{
    const Written cases[] = {
        {"EnglishUS", "en_US", CalendarDate::fromYmd(2024, 3, 5), "3/5/2024"},
        {"EnglishUSLastYearOfTheCentury", "en_US", CalendarDate::fromYmd(1999, 12, 31), "12/31/1999"},
        {"EnglishUSFirstDay", "en_US", CalendarDate::first(), "1/1/0001"},
        {"German", "de_DE", CalendarDate::fromYmd(2024, 3, 5), "05.03.2024"},
        {"GermanEarlyYear", "de_DE", CalendarDate::fromYmd(1905, 11, 30), "30.11.1905"},
        {"Japanese", "ja_JP", CalendarDate::fromYmd(2024, 3, 5), "2024/03/05"},
    };
    for (const Written& c : cases) {
        // All cases share one check, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortDateText(c.date, QLocale(QString::fromLatin1(c.locale))), QString::fromUtf8(c.text));
    }
}

struct Typed {
    const char* name;
    const char* locale;
    const char* text;
    CalendarDate date;   // null: not a date
};

TEST(DateText, ReadsTypedDates)
{
    // Two-digit years turn at 50: "49" is 2049 and "50" is 1950. The cases ending in {} expect the
    // null date. They cover days that do not exist, text left over after a date, a blank within
    // it, a missing year, and another locale's separators, so "05.03.2024" is no date in en_US
    // although it is one in de_DE.
    const Typed cases[] = {
        {"FourDigitYear", "en_US", "3/5/2024", CalendarDate::fromYmd(2024, 3, 5)},
        {"TwoDigitYearThisCentury", "en_US", "3/5/24", CalendarDate::fromYmd(2024, 3, 5)},
        {"TwoDigitYear00", "en_US", "3/5/00", CalendarDate::fromYmd(2000, 3, 5)},
        {"TwoDigitYear49", "en_US", "3/5/49", CalendarDate::fromYmd(2049, 3, 5)},
        {"TwoDigitYear50", "en_US", "3/5/50", CalendarDate::fromYmd(1950, 3, 5)},
        {"TwoDigitYear99", "en_US", "3/5/99", CalendarDate::fromYmd(1999, 3, 5)},
        {"LeapDayTwoDigitYear", "en_US", "2/29/24", CalendarDate::fromYmd(2024, 2, 29)},
        {"GermanFourDigitYear", "de_DE", "05.03.2024", CalendarDate::fromYmd(2024, 3, 5)},
        {"GermanTwoDigitYear", "de_DE", "05.03.24", CalendarDate::fromYmd(2024, 3, 5)},
        {"GermanTwoDigitYear1999", "de_DE", "31.12.99", CalendarDate::fromYmd(1999, 12, 31)},
        {"Iso", "en_US", "2024-03-05", CalendarDate::fromYmd(2024, 3, 5)},
        {"LeadingAndTrailingBlanks", "en_US", "   3/5/2024   ", CalendarDate::fromYmd(2024, 3, 5)},
        {"ImpossibleDay", "en_US", "2/30/2024", {}},
        {"NoLeapDay", "en_US", "2/29/2023", {}},
        {"ThirteenthMonth", "en_US", "13/1/2024", {}},
        {"Letters", "en_US", "abc", {}},
        {"Empty", "en_US", "", {}},
        {"Blanks", "en_US", "   ", {}},
        {"TimeOfDay", "en_US", "3/5/2024 10:00", {}},
        {"NoYear", "en_US", "3/5", {}},
        {"ImpossibleIsoDay", "en_US", "2024-02-30", {}},
        {"GermanTextInEnglish", "en_US", "05.03.2024", {}},
        {"EnglishTextInGerman", "de_DE", "3/5/2024", {}},
        {"TrailingWord", "en_US", "3/5/2024 x", {}},
        {"BlankInside", "en_US", "3/5 /2024", {}},
        {"IsoWithTime", "en_US", "2024-03-05T10:00", {}},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.name);
        // The typed text is printed between quotes so that a failure on blanks or on the empty
        // text can be made out.
        EXPECT_EQ(ParseDateText(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale))), c.date)
            << '"' << c.text << '"';
    }
}

// The month titles, short above the month view and long for a screen
// reader.  Their month names stand alone: in languages that decline them,
// the nominative, not the genitive that a date's month takes ("мая" in
// "5 мая 2024").
TEST(DateText, MonthTitlesAreTheMonthNameAsItStandsAloneAndTheYear)
{
    struct Title {
        const char* name;
        const char* locale;
        CalendarDate date;
        const char* shortTitle;
        const char* longTitle;
    };
    // The day of the month must not show in a title: 31 December 1991 gives "Dec 1991". Short and
    // long titles may be the same, as for May in Russian and Polish, and the year takes the
    // locale's digits, as in the ar_EG case.
    const Title cases[] = {
        {"English", "en_US", CalendarDate::fromYmd(2024, 3, 5), "Mar 2024", "March 2024"},
        {"EnglishDecember", "en_US", CalendarDate::fromYmd(1991, 12, 31), "Dec 1991", "December 1991"},
        // The standalone abbreviation, not the "März" of a date.
        {"German", "de_DE", CalendarDate::fromYmd(2024, 3, 5), "M\u00e4r 2024", "M\u00e4rz 2024"},
        {"RussianMay", "ru_RU", CalendarDate::fromYmd(2024, 5, 9), "\u043c\u0430\u0439 2024",
         "\u043c\u0430\u0439 2024"},
        {"UkrainianMay", "uk_UA", CalendarDate::fromYmd(2024, 5, 9), "\u0442\u0440\u0430 2024",
         "\u0442\u0440\u0430\u0432\u0435\u043d\u044c 2024"},
        {"PolishMay", "pl_PL", CalendarDate::fromYmd(2024, 5, 9), "maj 2024", "maj 2024"},
        {"CzechMay", "cs_CZ", CalendarDate::fromYmd(2024, 5, 9), "kv\u011b 2024", "kv\u011bten 2024"},
        {"ArabicDigits", "ar_EG", CalendarDate::fromYmd(2024, 5, 9), "\u0645\u0627\u064a\u0648 \u0662\u0660\u0662\u0664",
         "\u0645\u0627\u064a\u0648 \u0662\u0660\u0662\u0664"},
        {"C", "C", CalendarDate::fromYmd(2024, 3, 5), "Mar 2024", "March 2024"},
    };
    for (const Title& c : cases) {
        SCOPED_TRACE(c.name);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(MonthTitle(c.date, locale), QString::fromUtf8(c.shortTitle));
        EXPECT_EQ(LongMonthTitle(c.date, locale), QString::fromUtf8(c.longTitle));
    }
}

TEST(DateText, UsesTheDefaultLocaleWhenNoneIsGiven)
{
    const CalendarDate d = CalendarDate::fromYmd(2024, 3, 5);
    // The default locale is shared by the whole program. The three results are therefore stored
    // first, the default is set back to the system's, and only then are they checked, so that a
    // failed check cannot leave German in force for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString written = ShortDateText(d);
    const CalendarDate read = ParseDateText(QStringLiteral("05.03.2024"));
    const QString title = MonthTitle(d);
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(written, QStringLiteral("05.03.2024"));
    EXPECT_EQ(read, d);
    EXPECT_EQ(title, QString::fromUtf8("M\u00e4r 2024"));
}

} // namespace


// --- The ISO forms ---------------------------------------------------------------

struct IsoCase {
    const char* name;
    const char* text;
    // Form and date are separate answers. "2023-02-29" has the form Date but a null date, since
    // the day does not exist, while a thirteenth month makes the text NotIso.
    IsoDateText::Form form;
    CalendarDate date;
};

class IsoDates : public testing::TestWithParam<IsoCase> {};

// The command line's reader, and the window's start box through the same
// reader: both take the date, and only the date.
TEST_P(IsoDates, ReadAlike)
{
    const IsoCase& c = GetParam();
    const IsoDateText read = ReadIsoDate(c.text);
    EXPECT_EQ(read.form, c.form);
    EXPECT_EQ(read.date, c.date);
    // The start box is compared only for texts of exactly ten characters that are ISO in form.
    // This skips "10000-01-01" and "-2027-01-14", which have eleven, but keeps "0000-12-31", which
    // the box must refuse with a null date. The German locale writes dates with dots, so a match
    // here cannot come from its own short form.
    if (std::string_view(c.text).size() == kIsoDateLength && c.form != IsoDateText::Form::NotIso) {
        EXPECT_EQ(ParseDateText(QString::fromLatin1(c.text), QLocale(QLocale::German, QLocale::Germany)), c.date);
    }
}

INSTANTIATE_TEST_SUITE_P(IsoDates, IsoDates,
    testing::Values(
        IsoCase{"Plain", "2024-03-05", IsoDateText::Form::Date, CalendarDate::fromYmd(2024, 3, 5)},
        IsoCase{"FirstDay", "0001-01-01", IsoDateText::Form::Date, CalendarDate::first()},
        IsoCase{"LastDay", "9999-12-31", IsoDateText::Form::Date, CalendarDate::last()},
        IsoCase{"LeapDay", "2024-02-29", IsoDateText::Form::Date, CalendarDate::fromYmd(2024, 2, 29)},
        IsoCase{"NoLeapDay", "2023-02-29", IsoDateText::Form::Date, CalendarDate()},
        IsoCase{"YearZero", "0000-12-31", IsoDateText::Form::OutOfRange, CalendarDate()},
        IsoCase{"FiveDigitYear", "10000-01-01", IsoDateText::Form::OutOfRange, CalendarDate()},
        IsoCase{"NegativeYear", "-2027-01-14", IsoDateText::Form::OutOfRange, CalendarDate()},
        IsoCase{"MonthThirteen", "2024-13-01", IsoDateText::Form::NotIso, CalendarDate()},
        IsoCase{"OneDigitDay", "2024-03-5", IsoDateText::Form::NotIso, CalendarDate()},
        IsoCase{"Slashes", "2024/03/05", IsoDateText::Form::NotIso, CalendarDate()}),
    [](const auto& info) { return std::string(info.param.name); });

// This is a plain test that does not use the fixture of the same name. It runs once as IsoDates,
// whereas the parameterized cases run as IsoDates/IsoDates.
TEST(IsoDates, WrittenInBothFormsWithEveryDigit)
{
    // Inside this test the name hides the Written declared further up for the locale texts.
    struct Written {
        CalendarDate date;
        const char* extended;
        const char* basic;
    };
    for (const Written w : {Written{CalendarDate::first(), "0001-01-01", "00010101"},
                            Written{CalendarDate::fromYmd(987, 6, 5), "0987-06-05", "09870605"},
                            Written{CalendarDate::last(), "9999-12-31", "99991231"}}) {
        // The writers get a bare pointer and no length, so the strings must have their full size
        // beforehand. The question marks show up any position that a writer leaves untouched: year
        // 987 has to come out as "0987-06-05", with its leading zero written and not skipped.
        std::string extended(kIsoDateLength, '?'), basic(kIsoBasicDateLength, '?');
        WriteIsoDate(w.date, extended.data());
        WriteIsoBasicDate(w.date, basic.data());
        EXPECT_EQ(extended, w.extended);
        EXPECT_EQ(basic, w.basic);
    }
}


// --- What a cell tells of its day --------------------------------------------------

struct DescriptionCase {
    const char* name;
    DayStatus status;
    // An empty text means that the cell has nothing to tell.
    const char* expected;
};

class DayDescriptions : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DayDescriptions, InTheCellsTooltip)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The status is handed in as it is and need not fit the date, so a Monday can stand for a
    // weekend day. The region is passed in every case, yet it may appear only where the day's
    // status comes from the region's holidays or make-up days.
    EXPECT_EQ(DayDescription(CalendarDate::fromYmd(2027, 3, 29), GetParam().status, "DE-BY", english),
              QString::fromUtf8(GetParam().expected));
}

// A day without a name gets no text if it is a plain holiday, but a subscribed one falls back on
// its source: "Plant closed (ACME)" becomes "ACME". The make-up mark counts on a worked weekend
// day and is ignored on an ordinary working day.
INSTANTIATE_TEST_SUITE_P(DayDescriptions, DayDescriptions,
    testing::Values(
        DescriptionCase{"NamedHoliday", {DayKind::Holiday, "Closed"}, "Monday, March 29, 2027: Closed"},
        DescriptionCase{"UnnamedHoliday", {DayKind::Holiday, ""}, ""},
        DescriptionCase{"RegionHoliday", {DayKind::RegionHoliday, "Easter Monday"},
                        "Monday, March 29, 2027: Easter Monday (public holiday, DE-BY)"},
        DescriptionCase{"ObservedRegionHoliday", {DayKind::RegionHoliday, "Easter Monday", true},
                        "Monday, March 29, 2027: Easter Monday (public holiday, observed, DE-BY)"},
        DescriptionCase{"WeekendDay", {DayKind::Weekend, ""}, ""},
        DescriptionCase{"WorkingDay", {DayKind::Working, ""}, ""},
        DescriptionCase{"WorkedWeekendDay", {.kind = DayKind::WorkedWeekend},
                        "Monday, March 29, 2027: working day (worked weekend day)"},
        DescriptionCase{"WorkedRegionHoliday", {.kind = DayKind::WorkedHoliday, .name = "Easter Monday"},
                        "Monday, March 29, 2027: working day (Easter Monday worked, public holiday, DE-BY)"},
        DescriptionCase{"MakeUpDay", {.kind = DayKind::WorkedWeekend, .madeUp = true},
                        "Monday, March 29, 2027: working day (make-up day, DE-BY)"},
        DescriptionCase{"MakeUpDayOnAWorkingWeekday", {.kind = DayKind::Working, .madeUp = true}, ""},
        DescriptionCase{"SubscribedDay", {.kind = DayKind::SubscribedHoliday, .name = "Plant closed", .source = "ACME"},
                        "Monday, March 29, 2027: Plant closed (ACME)"},
        DescriptionCase{"UnnamedSubscribedDay", {.kind = DayKind::SubscribedHoliday, .source = "ACME"},
                        "Monday, March 29, 2027: ACME"}),
    [](const auto& info) { return std::string(info.param.name); });

// A region's holiday of each kind: the tooltip and what a screen reader
// says after the date carry the same marks.
struct RegionMarksCase {
    const char* name;
    DayStatus status;
    // What is expected between the parentheses after the holiday's name, region included.
    const char* marks;
};

class RegionHolidayMarks : public testing::TestWithParam<RegionMarksCase> {};

TEST_P(RegionHolidayMarks, TooltipAndScreenReaderAlike)
{
    const RegionMarksCase& c = GetParam();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The name here must be the one RegionDay gives its statuses. For the marks "bank holiday, DE"
    // the note is "Christmas Eve (bank holiday, DE)".
    const QString note = QStringLiteral("Christmas Eve (%1)").arg(QString::fromUtf8(c.marks));
    EXPECT_EQ(RegionHolidayNote(c.status, "DE"), note);
    // The description must be the date, a colon and exactly the same note, so a mark added to one
    // text and not to the other fails here.
    EXPECT_EQ(RegionHolidayDescription(CalendarDate::fromYmd(2027, 12, 24), c.status, "DE", english),
              QStringLiteral("Friday, December 24, 2027: ") + note);
}

// Builds the status for one row of the table below. The initializer fills kind, name and observed
// by position, so it depends on the order of DayStatus's first members; the other two are set by
// name.
DayStatus RegionDay(RegionDayType type, bool observed = false, bool estimated = false)
{
    DayStatus status{DayKind::RegionHoliday, "Christmas Eve", observed};
    status.regionType = type;
    status.estimated = estimated;
    return status;
}

// The order of the marks is fixed: the type of day, then observed, then estimated, then the
// region. The last case has them all at once.
INSTANTIATE_TEST_SUITE_P(RegionHolidayMarks, RegionHolidayMarks,
    testing::Values(
        RegionMarksCase{"Public", RegionDay(RegionDayType::Public), "public holiday, DE"},
        RegionMarksCase{"Observed", RegionDay(RegionDayType::Public, true), "public holiday, observed, DE"},
        RegionMarksCase{"Bank", RegionDay(RegionDayType::Bank), "bank holiday, DE"},
        RegionMarksCase{"Optional", RegionDay(RegionDayType::Optional), "optional day off, DE"},
        RegionMarksCase{"Estimated", RegionDay(RegionDayType::Public, false, true), "public holiday, estimated, DE"},
        RegionMarksCase{"EveryMark", RegionDay(RegionDayType::Bank, true, true), "bank holiday, observed, estimated, DE"}),
    [](const auto& info) { return std::string(info.param.name); });

// Even a named holiday has no note if it is not the region's, although a region is passed in.
TEST(RegionHolidayMarks, NoneForOtherDays)
{
    EXPECT_EQ(RegionHolidayNote({DayKind::Holiday, "Closed"}, "DE"), QString());
    EXPECT_EQ(RegionHolidayNote({DayKind::Weekend, ""}, "DE"), QString());
}

// The missing date outweighs the status: with a date, the same named holiday would be described as
// "Closed".
TEST(DayDescriptions, NoDateTellsNothing)
{
    EXPECT_EQ(DayDescription(CalendarDate(), {DayKind::Holiday, "Closed"}, ""), QString());
}

} // namespace daytab
