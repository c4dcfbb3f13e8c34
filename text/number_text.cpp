#include "number_text.h"

#include "text/typed_text.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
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

// The number at the start of ASCII text, as LeadingNumber reads it once it
// has skipped the blanks: the text starts with the sign or the first digit.
std::optional<double> LeadingAsciiNumber(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A number starts with a digit, or with a point followed by a digit; this
    // also keeps from_chars from reading "inf" or "nan".
    const auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (!isDigit(i) && !(i < text.size() && text[i] == '.' && isDigit(i + 1)))
        return std::nullopt;

    double value = 0;
    const char* first = text.data() + i;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        value = BelowOne(first, ptr) ? 0.0 : std::numeric_limits<double>::infinity();
    value = std::trunc(value);
    // -0.5 cuts off to 0, not to -0.
    return negative && value != 0 ? -value : value;
}

} // namespace

std::optional<double> LeadingNumber(QStringView text, const QLocale& locale)
{
    const QString folded = FoldTypedText(text, locale);
    qsizetype at = 0;
    while (at < folded.size() && (folded[at] == u' ' || folded[at] == u'\t'))
        ++at;
    QString rest = folded.sliced(at);
    // The locale's signs and the minus sign as the ASCII ones, where the
    // number's sign stands.
    const QString negative = FoldTypedText(locale.negativeSign(), locale);
    const QString positive = FoldTypedText(locale.positiveSign(), locale);
    if (rest.startsWith(u'\u2212'))
        rest.replace(0, 1, u'-');
    else if (negative != u"-" && !negative.isEmpty() && rest.startsWith(negative))
        rest.replace(0, negative.size(), u'-');
    else if (positive != u"+" && !positive.isEmpty() && rest.startsWith(positive))
        rest.replace(0, positive.size(), u'+');
    const std::string bytes = rest.toStdString();
    return LeadingAsciiNumber(bytes);
}

QString YearText(int year, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(year);
}

} // namespace daytab
