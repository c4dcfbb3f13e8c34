/*
 * Checks how typed text becomes a number, at two levels. Table rows feed parameterised tests: one
 * table runs CountFromText on Latin-1 text in the C locale, the other runs LeadingNumber on
 * Unicode text in a locale each row names. The split matters because the count turns "no number"
 * into 0, so only the second table can tell a text without a number from one that reads as zero. A
 * last test puts digits of other scripts through CountFromText. An empty optional means "outside
 * 16 bits" for a count, but "no number" for the reader.
 */
#include "calculator_text.h"
#include "number_text.h"
#include "test_printers.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace daytab {

namespace {

// One row of the count table. An empty `expected` stands for a number that does not fit 16 bits,
// not for text without a number, which expects 0.
struct NumberCase {
    // Becomes part of the test's name, so it must be unique within its table and hold only ASCII
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    const char* text;
    std::optional<std::int16_t> expected;
};

// The calculator's count of ASCII texts: no number counts 0, and a number
// outside the 16-bit range has no count.
class CountOf : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CountOf, Reads)
{
    const NumberCase& c = GetParam();
    // The locale is fixed to C, so the machine's settings cannot change the result. The quotes in
    // the message make leading and lone blanks visible.
    EXPECT_EQ(CountFromText(QString::fromLatin1(c.text), QLocale::c()), c.expected) << '"' << c.text << '"';
}

constexpr std::nullopt_t kNone = std::nullopt;

// Fractions are cut toward zero, and the range applies to what is left: "2.95e1" is 29.5 and
// counts 29, "32767.9" still fits as 32767, and "32768" has no count. Reading stops at the first
// character that cannot continue the number, so "1e" gives 1 and "1,5" gives 1, the comma being no
// decimal point in the C locale.
INSTANTIATE_TEST_SUITE_P(CalculatorCount, CountOf,
    ::testing::Values(
        NumberCase{"Digits", "12", 12},
        NumberCase{"LeadingSpaces", "  7", 7},
        NumberCase{"LeadingTab", "\t7", 7},
        NumberCase{"NumberThenWord", "3 days", 3},
        NumberCase{"Letters", "abc", 0},
        NumberCase{"Empty", "", 0},
        NumberCase{"OnlyBlanks", "   ", 0},
        NumberCase{"Negative", "-5", -5},
        NumberCase{"ExplicitPlus", "+5", 5},
        NumberCase{"NegativeZero", "-0", 0},
        NumberCase{"LeadingZeros", "007", 7},
        NumberCase{"Fraction", "2.7", 2},
        NumberCase{"NegativeFraction", "-2.7", -2},
        NumberCase{"PointFirst", ".5", 0},
        NumberCase{"NegativePointFirst", "-.5", 0},
        NumberCase{"TrailingPoint", "5.", 5},
        NumberCase{"LonePoint", ".", 0},
        NumberCase{"LoneSign", "-", 0},
        NumberCase{"DoubleSign", "--5", 0},
        NumberCase{"Exponent", "1e3", 1000},
        NumberCase{"ExponentWithPlus", "1e+3", 1000},
        NumberCase{"NegativeExponent", "123e-2", 1},
        NumberCase{"ExponentWithoutDigits", "1e", 1},
        NumberCase{"FractionAndExponent", "2.95e1", 29},
        NumberCase{"ExponentTooLarge", "1e9", kNone},
        NumberCase{"Largest", "32767", 32767},
        NumberCase{"LargestWithFraction", "32767.9", 32767},
        NumberCase{"OneTooLarge", "32768", kNone},
        NumberCase{"Smallest", "-32768", -32768},
        NumberCase{"SmallestWithFraction", "-32768.9", -32768},
        NumberCase{"OneTooSmall", "-32769", kNone},
        NumberCase{"ManyDigits", "99999999999999999999", kNone},
        NumberCase{"BeyondDouble", "1e400", kNone},
        NumberCase{"NegativeBeyondDouble", "-1e400", kNone},
        NumberCase{"FractionBeyondDouble", "0.5e400", kNone},
        NumberCase{"TinyBelowDouble", "1e-400", 0},
        NumberCase{"NegativeTinyBelowDouble", "-1e-400", 0},
        NumberCase{"LargeMantissaTinyExponent", "123456789e-400", 0},
        NumberCase{"Infinity", "inf", 0},
        NumberCase{"NotANumber", "nan", 0},
        NumberCase{"Hex", "0x10", 0},
        NumberCase{"Comma", "1,5", 1},
        NumberCase{"DigitsThenLetters", "12abc", 12},
        NumberCase{"BlankAfterSign", " - 5", 0},
        NumberCase{"SignedAfterBlanks", "  -12xyz", -12}),
    [](const auto& info) { return std::string(info.param.name); });

// The number reader itself: "no number" is an answer of its own, which the
// file reader refuses and the calculator counts as 0, and digits and signs
// are read in the locale's forms too.
struct ReadCase {
    const char* name;
    const char* locale;
    // A QString rather than a char pointer, since many rows hold characters outside Latin-1.
    QString text;
    std::optional<double> expected;

    // GoogleTest finds this by argument-dependent lookup and shows the row's name in place of its
    // contents.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class LeadingNumberOf : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberOf, Reads)
{
    const ReadCase& c = GetParam();
    const std::optional<double> got = LeadingNumber(c.text, QLocale(QString::fromLatin1(c.locale)));
    // An assertion, not an expectation: past this point both optionals are filled or both empty,
    // so testing `got` alone makes it valid to dereference `c.expected`.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text.toStdString();
    if (got) {
        EXPECT_EQ(*got, *c.expected) << c.text.toStdString();
        // Needed besides the comparison above, because 0.0 == -0.0 holds: "-0.5" must give plain
        // zero, and a negative zero would otherwise pass.
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << "the sign of " << *got;
    }
}

// What the reader returns for a number too large for a double. It is still a number, unlike an
// empty result.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The reader has no 16-bit limit, so "40000" comes back whole. Direction marks are skipped even
// between digits: U+200F, 4, U+200F, 2 reads as 42. Full-width digits are read in en_US too, while
// an Arabic-Indic digit there is no number. The Adlam digit takes two UTF-16 units, so a reader
// going unit by unit would miss it.
INSTANTIATE_TEST_SUITE_P(LeadingNumber, LeadingNumberOf,
    ::testing::Values(
        ReadCase{"Empty", "C", u""_qs, std::nullopt},
        ReadCase{"OnlyBlanks", "C", u"  \t"_qs, std::nullopt},
        ReadCase{"Letters", "C", u"abc"_qs, std::nullopt},
        ReadCase{"LoneSign", "C", u"-"_qs, std::nullopt},
        ReadCase{"BlankAfterSign", "C", u"- 5"_qs, std::nullopt},
        ReadCase{"LonePoint", "C", u"."_qs, std::nullopt},
        ReadCase{"Infinity", "C", u"inf"_qs, std::nullopt},
        ReadCase{"Zero", "C", u"0"_qs, 0.0},
        ReadCase{"PointFirst", "C", u".5"_qs, 0.0},
        ReadCase{"NegativeBelowOneIsPlainZero", "C", u"-0.5"_qs, 0.0},
        ReadCase{"NumberThenWord", "C", u"3 days"_qs, 3.0},
        ReadCase{"BeyondTheCount", "C", u"40000"_qs, 40000.0},
        ReadCase{"BeyondDouble", "C", u"1e400"_qs, kInfinity},
        ReadCase{"NegativeBeyondDouble", "C", u"-1e400"_qs, -kInfinity},
        ReadCase{"TinyBelowDouble", "C", u"1e-400"_qs, 0.0},
        ReadCase{"MinusSign", "C", u"\u22125"_qs, -5.0},
        ReadCase{"ArabicIndicDigits", "ar_EG", u"\u0663"_qs, 3.0},
        ReadCase{"ArabicIndicDigitsAndWord", "ar_EG", u"\u0661\u0662 \u064a\u0648\u0645"_qs, 12.0},
        ReadCase{"ArabicNegativeSignWithItsMark", "ar_EG", u"\u061c-\u0665"_qs, -5.0},
        ReadCase{"AsciiDigitsInArabic", "ar_EG", u"3"_qs, 3.0},
        ReadCase{"PersianDigits", "fa_IR", u"\u06f2\u06f4"_qs, 24.0},
        ReadCase{"PersianNegativeSign", "fa_IR", u"\u200e\u2212\u06f3"_qs, -3.0},
        ReadCase{"FullWidthDigit", "ja_JP", u"\uff15"_qs, 5.0},
        ReadCase{"FullWidthDigitsAndSign", "ja_JP", u"\uff0d\uff11\uff12"_qs, -12.0},
        ReadCase{"FullWidthDigitsInEnglish", "en_US", u"\uff17"_qs, 7.0},
        ReadCase{"AdlamDigitsBeyondTheBasicPlane", "ff_Adlm_GN", u"\U0001e953"_qs, 3.0},
        ReadCase{"MarksAroundTheDigits", "C", u"\u200f4\u200f2"_qs, 42.0},
        ReadCase{"MarkBeforeTheBlanks", "C", u"\u202b 7"_qs, 7.0},
        ReadCase{"OtherScriptsDigitsAreNoNumber", "en_US", u"\u0663"_qs, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The count box reads the locale's digits as the start box does: "٣" in
// ar_EG and "５" in ja_JP count as many days as "3" and "5".
TEST(CalculatorCount, LocaleDigitsCountLikeAsciiOnes)
{
    EXPECT_EQ(CountFromText(u"\u0663"_qs, QLocale(QStringLiteral("ar_EG"))), 3);
    EXPECT_EQ(CountFromText(u"\uff15"_qs, QLocale(QStringLiteral("ja_JP"))), 5);
    // 40000 in Persian digits: it is read as a number and then exceeds 32767, so there is no
    // count. Had the digits gone unrecognised, the result would be 0.
    EXPECT_EQ(CountFromText(u"\u06f4\u06f0\u06f0\u06f0\u06f0"_qs, QLocale(QStringLiteral("fa_IR"))), std::nullopt);
    // Arabic letters without a digit count 0, as "abc" does in the C locale.
    EXPECT_EQ(CountFromText(u"\u064a\u0648\u0645"_qs, QLocale(QStringLiteral("ar_EG"))), 0);
}

} // namespace

} // namespace daytab
