#pragma once

#include "model/calendar_date.h"

#include <QString>

#include <optional>

namespace daytab {

// Whole years from `first` to `last`, both included; first <= last, both
// within 1..9999.  With `all`, every year that the file's dates reach: a
// repeating event without an end counts up to kOpenRepeatLastYear (or its
// first year, when that is later).
struct YearSpan {
    int first = 0;
    int last = 0;
    bool all = false;

    friend bool operator==(const YearSpan&, const YearSpan&) = default;
};

inline constexpr int kOpenRepeatLastYear = 2050;

// Every year the file's dates reach.
inline constexpr YearSpan kAllYears{kFirstYear, kLastYear, true};

// "2027–2028", or "2027" for a span of one year.
QString YearSpanText(YearSpan span);

// The years the window imports for: the year of `shown` and the next (only
// 9999 when `shown` lies in 9999).
YearSpan WindowYearSpan(CalendarDate shown);

// Reads "A-B" (two years from 1 to 9999, A <= B, blanks around either
// allowed) as a span, "A" alone as the span of that one year, and "all" as
// kAllYears; nothing for any other text.
[[nodiscard]] std::optional<YearSpan> ParseYearSpan(const QString& text);

} // namespace daytab
