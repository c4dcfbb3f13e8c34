#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace daytab {

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    std::optional<std::int16_t> expected;
};

class LenientNumberOf : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LenientNumberOf, Reads)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(LenientNumber(c.text), c.expected) << '"' << c.text << '"';
}

constexpr std::nullopt_t kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(LenientNumber, LenientNumberOf,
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

} // namespace

} // namespace daytab
