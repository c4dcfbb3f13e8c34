// Start dates as users of each locale type them, through the window: the
// text is typed into the start date box, Enter is pressed, and the answer box
// shows the day it names (the week has no weekend day, so a count of 0
// answers with that day) or keeps its text when the date is refused.

#include "gui_helpers.h"

#include "date_text.h"
#include "test_printers.h"

#include <QKeyEvent>

#include <initializer_list>
#include <string>
#include <vector>

namespace daytab {

namespace {

// Day 9 and month 12 are both valid as a month, so a reader that takes the fields in the wrong
// order yields 12 September instead of failing. That wrong result has its own constant below.
constexpr CalendarDate kDecember9 = CalendarDate::fromYmd(2026, 12, 9);
constexpr CalendarDate kSeptember12 = CalendarDate::fromYmd(2026, 9, 12);
// A two-digit year 00 has to mean 2000 for 29 February to exist: 1900 was no leap year, so reading
// it as 1900 would end in a refusal.
constexpr CalendarDate kLeapDay2000 = CalendarDate::fromYmd(2000, 2, 29);
constexpr CalendarDate kRefused;

// Put into the answer box before Enter. It is no date, so finding it afterwards means nothing was
// answered, and the answer of the row before cannot pass for this row's.
const QString kSentinel = QStringLiteral("untouched");

struct Row {
    // Goes into the failure message only; the outcome does not depend on it.
    const char* name;
    const char* typed;   // UTF-8
    CalendarDate date;   // null: refused, the answer box keeps its text
};

// Tests call check() with a list of locales and their rows; check() uses type() for the start
// date. Box 1 is the start, box 2 the count and box 3 the answer.
class TypedDateTest : public WindowTest {
protected:
    // Types `typed` into the start date box one character at a time, as a
    // keyboard or an input method delivers it.
    void type(const QString& typed)
    {
        // Rows share one window, so the text of the row before would otherwise stand in front of
        // this one.
        text(1)->clear();
        // Goes by code points, not by UTF-16 units: an Adlam digit such as U+1E959 takes two
        // units, and sending them as separate keys would deliver halves of a character.
        for (const char32_t c : typed.toUcs4())
            QTest::sendKeyEvent(QTest::Click, text(1), Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }

    // Each row in each of `locales`, through a window opened in that locale.
    void check(std::initializer_list<const char*> locales, const std::vector<Row>& rows)
    {
        for (const char* name : locales) {
            SCOPED_TRACE(name);
            const QLocale locale(QString::fromLatin1(name));
            // Must come before open(): a new default reaches QLocale objects constructed after it,
            // not those that already exist.
            QLocale::setDefault(locale);
            // A fixed day as today, so that the run does not depend on the date of the machine.
            open(kDecember9);
            // 12 September 2026 and 9 December 1950 are Saturdays. With Saturday and Sunday off, a
            // count of 0 would move the first on to Monday 14 September and hide which day was
            // read.
            changeSettings([&] { state().WeekendDays.fill(Flag::kFalse); });
            for (const Row& row : rows) {
                const QString typed = QString::fromUtf8(row.typed);
                // Names the row in each failure below; with the locale's trace around it, one
                // message tells which text failed where.
                SCOPED_TRACE(testing::Message() << row.name << ": \"" << row.typed << '"');
                type(typed);
                // The box must hold exactly what was typed. If it dropped or changed a character,
                // a row that expects a refusal could pass for the wrong reason. A failure here
                // leaves check() at once, skipping its remaining rows and locales, but a later
                // check() call in the same test still runs.
                ASSERT_EQ(text(1)->text(), typed);
                text(2)->setText(QStringLiteral("0"));
                text(3)->setText(kSentinel);
                QTest::keyClick(text(1), Qt::Key_Return);
                // A null date in the row selects the refusal check; calling ShortDateText and
                // comparing makes sense only for a real day.
                if (row.date.isNull()) {
                    EXPECT_EQ(text(3)->text(), kSentinel) << "refused text read as a date";
                } else {
                    EXPECT_EQ(text(3)->text(), ShortDateText(row.date, locale));
                    // The comparison above takes its expected text from ShortDateText itself, so a
                    // fault there would show on both sides. Reading the shown text back and
                    // comparing it with the row's date also proves that an answer can be typed in
                    // again as a start.
                    EXPECT_EQ(ParseDateText(text(3)->text(), locale), row.date);
                }
            }
        }
    }
};

// Rows every locale shares: ISO dates, blanks, and what is never a date.
const std::vector<Row> kEveryLocale = {
    {"Iso", "2026-12-09", kDecember9},
    {"IsoWithBlanksAround", "  2026-12-09 ", kDecember9},
    {"IsoWithTime", "2026-12-09T10:00", kRefused},
    {"IsoImpossibleDay", "2026-02-30", kRefused},
    {"Empty", "", kRefused},
    {"Blanks", "   ", kRefused},
    {"Letters", "abc", kRefused},
    {"OnlyAMark", "\u200f", kRefused},
};

// Appends the shared rows after the locale's own: the 11 rows of DayFirstWithSlashes become 19,
// and each of its four locales runs them all. The parameter is a copy, so the caller's list stays
// as it was.
std::vector<Row> With(std::vector<Row> rows)
{
    // kEveryLocale is built when the program starts, so With() may be called from test bodies but
    // not from the initializer of another file's global.
    rows.insert(rows.end(), kEveryLocale.begin(), kEveryLocale.end());
    return rows;
}

// Holds the fullest set of refusals for numeric dates. A refused month such as 13/9 shows that the
// fields are not swapped to rescue a text that fails in the locale's own order.
TEST_F(TypedDateTest, MonthFirst)
{
    // Two-digit years split between 49 and 50: 49 gives 2049, 50 gives 1950. Field lengths count
    // as well as values: 009 is refused as a day although it equals 9, and 026 as a year. Blanks
    // may surround the date but not stand inside it. 2026-12-9 is refused because dashes are not
    // this locale's separator and ISO needs both digits of the day.
    check({"en_US"}, With({
                         {"WrittenForm", "12/9/2026", kDecember9},
                         {"LeadingZeros", "12/09/2026", kDecember9},
                         {"TwoDigitYear", "12/9/26", kDecember9},
                         {"LeadingZerosTwoDigitYear", "12/09/26", kDecember9},
                         {"DayFirstReadsMonthFirst", "9/12/2026", kSeptember12},
                         {"LeapDayOfTwoDigitYear00", "2/29/00", kLeapDay2000},
                         {"TwoDigitYear49", "12/9/49", CalendarDate::fromYmd(2049, 12, 9)},
                         {"TwoDigitYear50", "12/9/50", CalendarDate::fromYmd(1950, 12, 9)},
                         {"BlanksAround", "  12/9/2026  ", kDecember9},
                         {"IsoWithoutLeadingZeros", "2026-12-9", kRefused},
                         {"ThirteenthMonth", "13/9/2026", kRefused},
                         {"NoLeapDay", "2/29/2026", kRefused},
                         {"ThreeDigitYear", "12/9/026", kRefused},
                         {"FiveDigitYear", "12/9/20260", kRefused},
                         {"ThreeDigitDay", "12/009/2026", kRefused},
                         {"NegativeYear", "12/9/-2026", kRefused},
                         {"NegativeTwoDigitYear", "12/9/-26", kRefused},
                         {"TimeOfDay", "12/9/2026 10:00", kRefused},
                         {"TrailingText", "12/9/2026 x", kRefused},
                         {"NoYear", "12/9", kRefused},
                         {"BlankInside", "12/ 9/2026", kRefused},
                         {"OtherSeparator", "12.9.2026", kRefused},
                         {"DigitsOfAnotherLocale", "\u0661\u0662/\u0669/\u0662\u0660\u0662\u0666", kRefused},
                     }));
}

// The mirror of MonthFirst: 12/9/2026 is 9 December there and 12 September here.
TEST_F(TypedDateTest, DayFirstWithSlashes)
{
    // 9/13/2026 would be 13 September if read month first; it must be refused, not reinterpreted.
    // 31/4 checks the length of the month, not just a limit of 31.
    check({"en_GB", "fr_FR", "es_ES", "it_IT"}, With({
                                                     {"NoLeadingZeros", "9/12/2026", kDecember9},
                                                     {"LeadingZeros", "09/12/2026", kDecember9},
                                                     {"TwoDigitYear", "9/12/26", kDecember9},
                                                     {"LeadingZerosTwoDigitYear", "09/12/26", kDecember9},
                                                     {"MonthFirstReadsDayFirst", "12/9/2026", kSeptember12},
                                                     {"LeapDayOfTwoDigitYear00", "29/2/00", kLeapDay2000},
                                                     {"ThirtyFirstOfApril", "31/4/2026", kRefused},
                                                     {"ThirteenthMonth", "9/13/2026", kRefused},
                                                     {"Dots", "9.12.2026", kRefused},
                                                     {"TimeOfDay", "9/12/2026 10:00", kRefused},
                                                     {"TrailingText", "9/12/2026 x", kRefused},
                                                 }));
}

// Separators are not interchangeable: slashes are refused here just as dots are refused in the
// slash locales.
TEST_F(TypedDateTest, DayFirstWithDots)
{
    // The closing dot in 9.12.2026. is refused because these locales do not write one; hr_HR,
    // whose form ends with a dot, accepts it. In 9.12. the last dot does not stand in for a
    // missing year.
    check({"de_DE", "ru_RU", "pl_PL", "cs_CZ"}, With({
                                                     {"NoLeadingZeros", "9.12.2026", kDecember9},
                                                     {"LeadingZeros", "09.12.2026", kDecember9},
                                                     {"TwoDigitYear", "9.12.26", kDecember9},
                                                     {"LeadingZerosTwoDigitYear", "09.12.26", kDecember9},
                                                     {"LeapDayOfTwoDigitYear00", "29.2.00", kLeapDay2000},
                                                     {"ThirtiethOfFebruary", "30.2.2026", kRefused},
                                                     {"Slashes", "9/12/2026", kRefused},
                                                     {"NoYear", "9.12.", kRefused},
                                                     {"TimeOfDay", "9.12.2026 10:00", kRefused},
                                                     {"TrailingDot", "9.12.2026.", kRefused},
                                                 }));
}

// The two-digit year comes first too: 26/12/9 is 9 December 2026, not a day 26.
TEST_F(TypedDateTest, YearFirst)
{
    // 9/12/2026 has its year in the last place and is refused; a four-digit field does not make
    // the reader turn the order round.
    check({"ja_JP", "zh_CN", "zh_TW"}, With({
                                           {"NoLeadingZeros", "2026/12/9", kDecember9},
                                           {"LeadingZeros", "2026/12/09", kDecember9},
                                           {"TwoDigitYear", "26/12/9", kDecember9},
                                           {"LeapDayOfTwoDigitYear00", "00/2/29", kLeapDay2000},
                                           {"ThirteenthMonth", "2026/13/9", kRefused},
                                           {"DayFirst", "9/12/2026", kRefused},
                                           {"TimeOfDay", "2026/12/9 10:00", kRefused},
                                       }));
}

// The locale's own form looks like ISO here, so the looser rules for typed short dates apply to
// dashes: 2026-12-9 is a date, though en_US refuses it.
TEST_F(TypedDateTest, YearFirstWithDashes)
{
    // 26-12-09 must give 9 December 2026. Read day first it would be 26 December 2009, also a
    // valid date, so a wrong order would go unnoticed without the exact comparison.
    check({"sv_SE", "lt_LT", "en_CA"}, With({
                                           {"NoLeadingZeros", "2026-12-9", kDecember9},
                                           {"TwoDigitYear", "26-12-09", kDecember9},
                                           {"Slashes", "2026/12/09", kRefused},
                                           {"TimeOfDay", "2026-12-09 10:00", kRefused},
                                       }));
}

// ar_EG and ar_SA write Arabic-Indic digits with a right-to-left mark after
// the day and after the month.
TEST_F(TypedDateTest, ArabicWithDirectionMarks)
{
    check({"ar_EG", "ar_SA"},
          With({
              {"WrittenForm", "\u0669\u200f/\u0661\u0662\u200f/\u0662\u0660\u0662\u0666", kDecember9},
              {"ArabicIndicDigitsWithoutMarks", "\u0669/\u0661\u0662/\u0662\u0660\u0662\u0666", kDecember9},
              {"ArabicIndicDigitsLeadingZero", "\u0660\u0669/\u0661\u0662/\u0662\u0660\u0662\u0666", kDecember9},
              {"ArabicIndicDigitsTwoDigitYear", "\u0669/\u0661\u0662/\u0662\u0666", kDecember9},
              {"AsciiDigits", "9/12/2026", kDecember9},
              {"AsciiDigitsTwoDigitYear", "9/12/26", kDecember9},
              {"AsciiDigitsWithMarks", "9\u200f/12\u200f/2026", kDecember9},
              {"LeftToRightMarks", "\u200e9/12/2026\u200e", kDecember9},
              {"ArabicLetterMark", "\u061c9\u061c/12/2026", kDecember9},
              {"IsolatesAroundTheDate", "\u20679/12/2026\u2069", kDecember9},
              {"EmbeddingAroundTheDate", "\u202b9/12/2026\u202c", kDecember9},
              {"IsoArabicIndicDigits", "\u0662\u0660\u0662\u0666-\u0661\u0662-\u0660\u0669", kDecember9},
              {"ImpossibleDay", "\u0663\u0660/\u0662/\u0662\u0660\u0662\u0666", kRefused},
              {"TimeOfDay", "\u0669/\u0661\u0662/\u0662\u0660\u0662\u0666 \u0661\u0660:\u0660\u0660", kRefused},
              {"TrailingLetter", "9/12/2026\u0628", kRefused},
          }));
}

// Locales with digits of their own and no direction marks; the digits of
// ff_Adlm_GN (Adlam) and ccp_BD (Chakma) lie beyond U+FFFF.
TEST_F(TypedDateTest, OtherDigits)
{
    // Persian digits start at U+06F0, a different block from the Arabic-Indic ones at U+0660. The
    // year comes first: 2026/12/9, and the impossible day is 2026/2/30.
    check({"fa_IR"}, With({
                         {"PersianDigits", "\u06f2\u06f0\u06f2\u06f6/\u06f1\u06f2/\u06f9", kDecember9},
                         {"PersianDigitsTwoDigitYear", "\u06f2\u06f6/\u06f1\u06f2/\u06f9", kDecember9},
                         {"AsciiDigits", "2026/12/9", kDecember9},
                         {"ImpossibleDay", "\u06f2\u06f0\u06f2\u06f6/\u06f2/\u06f3\u06f0", kRefused},
                     }));
    check({"bn_BD"}, With({
                         {"BengaliDigits", "\u09ef/\u09e7\u09e8/\u09e8\u09e6\u09e8\u09ec", kDecember9},
                         {"BengaliDigitsTwoDigitYear", "\u09ef/\u09e7\u09e8/\u09e8\u09ec", kDecember9},
                         {"AsciiDigits", "9/12/2026", kDecember9},
                     }));
    check({"ne_NP"}, With({
                         {"DevanagariDigits", "\u0968\u0966\u0968\u096c/\u0967\u0968/\u096f", kDecember9},
                         {"DevanagariDigitsTwoDigitYear", "\u0968\u096c/\u0967\u0968/\u096f", kDecember9},
                         {"AsciiDigits", "2026/12/9", kDecember9},
                     }));
    // Day first with dashes, zero at U+1E950. Each digit is two UTF-16 units, so code that
    // measures a field in units would take the year 26 for four digits. The shared ISO rows run
    // here too, so 2026-12-09 and 9-12-2026 must both be read, by their different orders.
    check({"ff_Adlm_GN"}, With({
                              {"AdlamDigits", "\U0001E959-\U0001E951\U0001E952-\U0001E952\U0001E950\U0001E952\U0001E956",
                               kDecember9},
                              {"AdlamDigitsTwoDigitYear", "\U0001E959-\U0001E951\U0001E952-\U0001E952\U0001E956",
                               kDecember9},
                              {"AsciiDigits", "9-12-2026", kDecember9},
                              {"ThirteenthMonth", "\U0001E959-\U0001E951\U0001E953-\U0001E952\U0001E950\U0001E952\U0001E956",
                               kRefused},
                          }));
    // Day first with slashes, zero at U+11136: \U0001113F is 9 and \U00011138\U0001113C is 26.
    check({"ccp_BD"}, With({
                          {"ChakmaDigits", "\U0001113F/\U00011137\U00011138/\U00011138\U00011136\U00011138\U0001113C",
                           kDecember9},
                          {"ChakmaDigitsTwoDigitYear", "\U0001113F/\U00011137\U00011138/\U00011138\U0001113C",
                           kDecember9},
                          {"AsciiDigits", "9/12/26", kDecember9},
                      }));
}

// Blanks and a closing dot are part of these forms, and bg_BG ends with
// the year's abbreviation.
TEST_F(TypedDateTest, SpacedAndAbbreviatedForms)
{
    // Year first. The blanks inside and the closing dot, refused in en_US and de_DE, are accepted
    // because this locale writes them.
    check({"ko_KR"}, With({
                         {"WrittenForm", "2026. 12. 9.", kDecember9},
                         {"TwoDigitYear", "26. 12. 9.", kDecember9},
                         {"LeadingZeros", "2026. 12. 09.", kDecember9},
                         {"ThirteenthMonth", "2026. 13. 9.", kRefused},
                     }));
    // Day first with the same blanks and closing dot; the written form pads the day, yet 9 without
    // its zero must do as well.
    check({"hr_HR"}, With({
                         {"WrittenForm", "09. 12. 2026.", kDecember9},
                         {"NoLeadingZeros", "9. 12. 2026.", kDecember9},
                         {"TwoDigitYear", "9. 12. 26.", kDecember9},
                     }));
    check({"bg_BG"}, With({
                         {"WrittenForm", "9.12.2026 \u0433.", kDecember9},
                         {"LeadingZeros", "09.12.2026 \u0433.", kDecember9},
                         {"TwoDigitYear", "9.12.26 \u0433.", kDecember9},
                         {"TrailingText", "9.12.2026 \u0433. x", kRefused},
                     }));
}

// Full-width digits and punctuation, as input methods for Chinese, Japanese
// and Korean type them.
TEST_F(TypedDateTest, FullWidthForms)
{
    // Digits and separators vary independently: full-width digits pass with ASCII or full-width
    // slashes, and with full-width hyphens as ISO. The impossible day shows that converted digits
    // still go through the calendar check.
    check({"ja_JP"}, With({
                         {"FullWidthDigits", "２０２６/１２/０９", kDecember9},
                         {"FullWidthDigitsAndSlashes", "２０２６／１２／０９", kDecember9},
                         {"FullWidthIso", "２０２６－１２－０９", kDecember9},
                         {"FullWidthImpossibleDay", "２０２６/０２/３０", kRefused},
                     }));
    // Full-width digits are read outside East Asian locales too, unlike the Arabic-Indic digits
    // that en_US refuses.
    check({"en_US", "de_DE"}, With({
                                  {"FullWidthIsoElsewhere", "２０２６-１２-０９", kDecember9},
                              }));
}

// The locale's long form as Qt writes it, with or without the weekday, and
// its medium form with the short month name.  A weekday that is not the
// date's, an unknown month or anything after the year is no date.
TEST_F(TypedDateTest, LongAndMediumForms)
{
    // 9 December 2026 is a Wednesday. A weekday may be left out, but one that is given has to
    // match, so Thursday refuses the whole text. Letter case does not matter, while the spelling
    // of the month does.
    check({"en_US"}, With({
                         {"Long", "Wednesday, December 9, 2026", kDecember9},
                         {"LongWithoutWeekday", "December 9, 2026", kDecember9},
                         {"Medium", "Dec 9, 2026", kDecember9},
                         {"AnyLetterCase", "DECEMBER 9, 2026", kDecember9},
                         {"WrongWeekday", "Thursday, December 9, 2026", kRefused},
                         {"NoYear", "December 9", kRefused},
                         {"NoSuchDay", "February 30, 2026", kRefused},
                         {"TimeAfterTheYear", "December 9, 2026 10:00", kRefused},
                         {"UnknownMonth", "Decembre 9, 2026", kRefused},
                     }));
    // The same long and medium forms with the day before the month and no comma ahead of the year.
    check({"en_GB"}, With({
                         {"Long", "Wednesday, 9 December 2026", kDecember9},
                         {"LongWithoutWeekday", "9 December 2026", kDecember9},
                         {"Medium", "9 Dec 2026", kDecember9},
                     }));
    // With the month's name the year needs four digits here: 9. Dezember 26 is refused although
    // 9.12.26 is accepted.
    check({"de_DE"}, With({
                         {"Long", "Mittwoch, 9. Dezember 2026", kDecember9},
                         {"LongWithoutWeekday", "9. Dezember 2026", kDecember9},
                         {"Medium", "9. Dez. 2026", kDecember9},
                         {"TwoDigitYear", "9. Dezember 26", kRefused},
                     }));
    // The weekday follows the day without a blank. 水曜日 is Wednesday and fits; 木曜日 is Thursday and
    // does not.
    check({"ja_JP"}, With({
                         {"Long", "2026年12月9日水曜日", kDecember9},
                         {"LongWithoutWeekday", "2026年12月9日", kDecember9},
                         {"FullWidthDigits", "２０２６年１２月９日", kDecember9},
                         {"WrongWeekday", "2026年12月9日木曜日", kRefused},
                     }));
    // Editors may draw these strings right to left; in memory the order is weekday, day, month,
    // year. The month's name goes with Arabic-Indic and with ASCII digits.
    check({"ar_EG"}, With({
                         {"LongWithoutWeekday", "٩ ديسمبر ٢٠٢٦", kDecember9},
                         {"LongWithAsciiDigits", "الأربعاء، 9 ديسمبر 2026", kDecember9},
                     }));
}

// The C locale's short form names the month.
TEST_F(TypedDateTest, MonthName)
{
    // Because the short form itself names the month, the two-digit year rules apply to it: 9 Dec
    // 26 is 2026 and 29 Feb 00 is in 2000. Without a numeric short form, 9/12/2026 has no order to
    // be read in and is refused, while the shared ISO rows still pass.
    check({"C"}, With({
                     {"WrittenForm", "9 Dec 2026", kDecember9},
                     {"LeadingZero", "09 Dec 2026", kDecember9},
                     {"TwoDigitYear", "9 Dec 26", kDecember9},
                     {"LeapDayOfTwoDigitYear00", "29 Feb 00", kLeapDay2000},
                     {"UnknownMonth", "9 Foo 2026", kRefused},
                     {"Numbers", "9/12/2026", kRefused},
                 }));
}

} // namespace

} // namespace daytab
