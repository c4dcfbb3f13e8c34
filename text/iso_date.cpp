#include "iso_date.h"

#include <chrono>

namespace daytab {

namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number written by two digits at `at`, or -1.
int TwoDigits(std::string_view text, std::size_t at)
{
    if (!IsDigit(text[at]) || !IsDigit(text[at + 1]))
        return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

} // namespace

IsoDateText ReadIsoDate(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const std::string_view t = negative ? text.substr(1) : text;
    // The month and the day take the last six characters: "-MM-DD".
    if (t.size() < 10)
        return {};
    const std::size_t yearDigits = t.size() - 6;
    if (t[yearDigits] != '-' || t[yearDigits + 3] != '-')
        return {};
    int year = 0;
    for (std::size_t i = 0; i < yearDigits; ++i) {
        if (!IsDigit(t[i]))
            return {};
        year = year < 100000 ? year * 10 + (t[i] - '0') : year;
    }
    const int month = TwoDigits(t, yearDigits + 1);
    const int day = TwoDigits(t, yearDigits + 4);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    if (negative || yearDigits > 4 || year < 1)
        return {IsoDateText::Form::OutOfRange, {}};
    return {IsoDateText::Form::Date, CalendarDate::fromYmd(year, month, day)};
}

namespace {

// Writes the year, month and day with four, two and two digits, with
// `separator` between them unless it is '\0'.
void WriteFields(CalendarDate d, char* out, char separator)
{
    const auto put = [&out](int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
        out += width;
    };
    const std::chrono::year_month_day ymd = d.ymd();
    put(static_cast<int>(ymd.year()), 4);
    if (separator != '\0')
        *out++ = separator;
    put(static_cast<int>(static_cast<unsigned>(ymd.month())), 2);
    if (separator != '\0')
        *out++ = separator;
    put(static_cast<int>(static_cast<unsigned>(ymd.day())), 2);
}

} // namespace

void WriteIsoDate(CalendarDate d, char* out)
{
    WriteFields(d, out, '-');
}

void WriteIsoBasicDate(CalendarDate d, char* out)
{
    WriteFields(d, out, '\0');
}

} // namespace daytab
