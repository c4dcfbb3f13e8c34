#include "calendar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

void SetStartupDefaults(CalendarState& state, CalendarDate today)
{
    state.CurrentMonth = today;
    state.SelectionActive = False;
    state.WeekendDays.fill(False);
    state.WeekendDays[1] = True;   // Sunday
    state.WeekendDays[7] = True;   // Saturday
    for (int i = 2; i <= 6; ++i)   // Monday to Friday
        state.WeekendDays[i] = False;
    state.HolidayCount = 0;
    state.HolidayCapacity = kHolidayCapacity;
    state.Holidays.fill(CalendarDate());
}

void BuildMonthGrid(CalendarState& state, CalendarDate month)
{
    for (auto& row : state.MonthGrid)
        row.fill(CalendarDate());
    if (month.isNull())
        return;

    // Work on serials so that the Sunday before 1 January 0001 and the
    // Saturday after 31 December 9999 can be counted; such cells stay blank.
    const std::int64_t firstOfMonth = std::int64_t{month.serial()} - month.day() + 1;
    const std::int64_t firstSunday = firstOfMonth - (CalendarDate::fromSerial(firstOfMonth).weekday() - 1);
    const CalendarDate lastOfMonth = [&] {
        const int y = month.year(), m = month.month();
        const CalendarDate firstOfNext = m == 12 ? CalendarDate::fromYmd(y + 1, 1, 1) : CalendarDate::fromYmd(y, m + 1, 1);
        return firstOfNext.isNull() ? CalendarDate::last() : firstOfNext - 1;
    }();
    const std::int64_t lastSaturday = std::int64_t{lastOfMonth.serial()} + (7 - lastOfMonth.weekday());

    std::int64_t serial = firstSunday;
    for (int row = 1; row <= 6 && serial <= lastSaturday; ++row)
        for (int column = 1; column <= 7; ++column, ++serial)
            state.MonthGrid[row][column] = CalendarDate::fromSerial(serial);
}

namespace {

// Holidays[1..HolidayCount] as a range.
template <typename State>
auto holidayRange(State& state)
{
    const auto begin = state.Holidays.begin() + 1;
    return std::pair{begin, begin + std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity)};
}

} // namespace

bool IsHoliday(const CalendarState& state, CalendarDate d)
{
    // The first entry on or after d decides (the list is in ascending order).
    const auto [begin, end] = holidayRange(state);
    const auto it = std::lower_bound(begin, end, d);
    return it != end && *it == d && !d.isNull();
}

void AddHoliday(CalendarState& state, CalendarDate d)
{
    if (d.isNull() || state.HolidayCount >= kHolidayCapacity || state.HolidayCount < 0)
        return;
    const auto [begin, end] = holidayRange(state);
    const auto at = std::upper_bound(begin, end, d);   // after any equal entry
    std::move_backward(at, end, end + 1);
    *at = d;
    ++state.HolidayCount;
}

void RemoveHoliday(CalendarState& state, CalendarDate d)
{
    if (d.isNull())
        return;
    const auto [begin, end] = holidayRange(state);
    const auto at = std::find(begin, end, d);
    if (at == end)
        return;
    std::move(at + 1, end, at);   // the slot that falls out of use is left as it is
    --state.HolidayCount;
}

int CountWeekendDays(const CalendarState& state)
{
    int n = 0;
    for (int i = 1; i <= 7; ++i)
        n += state.WeekendDays[i] == True;
    return n;
}

bool IsWorkingDay(const CalendarState& state, CalendarDate d)
{
    return !d.isNull() && state.WeekendDays[d.weekday()] != True && !IsHoliday(state, d);
}

namespace {

// The first working day on or after d, or the null date at the end of the
// range.  With at least one working weekday and at most 100 holidays this ends
// within a few hundred days.
CalendarDate ScanToWorkingDay(const CalendarState& state, CalendarDate d)
{
    while (!d.isNull() && !IsWorkingDay(state, d))
        d = d + 1;
    return d;
}

} // namespace

CalendarDate NextWorkingDay(const CalendarState& state, CalendarDate d)
{
    return CountWeekendDays(state) == 7 ? CalendarDate() : ScanToWorkingDay(state, d);
}

CalendarDate AddWorkingDays(const CalendarState& state, CalendarDate d, std::int16_t n)
{
    if (n > 0 && CountWeekendDays(state) == 7)
        return {};
    for (int i = 0; i < n && !d.isNull(); ++i)
        d = ScanToWorkingDay(state, d + 1);
    return d;
}

namespace {

// For a number text that from_chars found out of range (too large or too
// small for a double): whether its magnitude is below 1, so that cutting off
// the fraction gives 0.  The text is digits, an optional point and digits,
// and an optional exponent, as from_chars matched it.
bool BelowOne(const char* p, const char* end)
{
    const auto isDigit = [&] { return p < end && *p >= '0' && *p <= '9'; };
    // The power of ten of the first significant digit: 0 for units, -1 for
    // tenths, and so on.
    std::int64_t magnitude = 0;
    bool significant = false;
    std::int64_t integerDigits = 0;
    for (; isDigit(); ++p) {
        significant = significant || *p != '0';
        integerDigits += significant;
    }
    if (significant)
        magnitude = integerDigits - 1;
    if (p < end && *p == '.') {
        ++p;
        for (std::int64_t place = -1; isDigit(); ++p, --place)
            if (!significant && *p != '0') {
                significant = true;
                magnitude = place;
            }
    }
    if (!significant)
        return true;   // all zeros
    std::int64_t exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        for (; isDigit(); ++p)
            exponent = std::min<std::int64_t>(exponent * 10 + (*p - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent < 0;
}

} // namespace

std::optional<std::int16_t> LenientNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A number starts with a digit, or with a point followed by a digit; this
    // also keeps from_chars from reading "inf" or "nan".
    const auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (!isDigit(i) && !(i < text.size() && text[i] == '.' && isDigit(i + 1)))
        return 0;

    double value = 0;
    const char* first = text.data() + i;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return BelowOne(first, ptr) ? std::optional<std::int16_t>(0) : std::nullopt;
    if (ec != std::errc())
        return 0;
    value = std::trunc(negative ? -value : value);
    if (!(value >= -32768.0 && value <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

CalendarDate StepYears(CalendarDate d, int years)
{
    if (d.isNull())
        return {};
    const std::int64_t wide = std::int64_t{d.year()} + years;   // no overflow for any count
    if (wide < 1 || wide > 9999)
        return {};
    const int year = static_cast<int>(wide);
    for (int day = d.day(); day >= 28; --day)
        if (const CalendarDate moved = CalendarDate::fromYmd(year, d.month(), day); !moved.isNull())
            return moved;
    return CalendarDate::fromYmd(year, d.month(), d.day());
}
