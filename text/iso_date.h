#pragma once

#include "model/calendar_date.h"

#include <cstddef>
#include <string_view>

namespace daytab {

// The ISO form of a date, YYYY-MM-DD, read and written without Qt or the
// locale: the command line's answers and the common form of its input, so
// that a long input costs little per line, and the ISO form the window's
// start box reads.  Also the basic form YYYYMMDD, in which calendar files
// give a whole day.

// What a text in the ISO form holds.
struct IsoDateText {
    enum class Form {
        NotIso,       // no YYYY-MM-DD text: another reader may know it
        Date,         // `date`; null for a day that does not exist (2024-02-30)
        OutOfRange,   // year 0, more than four digits of year or a "-" before it (0000-12-31, 10000-01-01, -2027-01-14)
    };
    Form form = Form::NotIso;
    CalendarDate date;
};

// Reads `text` (without blanks around it) as a year of four or more digits,
// with an optional "-" before it, a dash, a month of two digits from 01 to
// 12, a dash and a day of two digits from 01 to 31.
IsoDateText ReadIsoDate(std::string_view text);

// The length of YYYY-MM-DD.
inline constexpr std::size_t kIsoDateLength = 10;

// Writes the date (not null) as YYYY-MM-DD to out[0 .. kIsoDateLength).
void WriteIsoDate(CalendarDate d, char* out);

// The length of YYYYMMDD.
inline constexpr std::size_t kIsoBasicDateLength = 8;

// Writes the date (not null) as YYYYMMDD to out[0 .. kIsoBasicDateLength).
void WriteIsoBasicDate(CalendarDate d, char* out);

} // namespace daytab
