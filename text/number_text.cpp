#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace daytab {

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

} // namespace daytab
