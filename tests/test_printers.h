#pragma once

// How the tests print the program's values in failure messages.

#include "calendar_date.h"

#include <cstdio>
#include <ostream>

#if __has_include(<QString>)
#include <QString>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace daytab {

// A date as yyyy-mm-dd, or "(no date)".
inline void PrintTo(const CalendarDate& d, std::ostream* os)
{
    if (d.isNull()) {
        *os << "(no date)";
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    *os << text;
}

} // namespace daytab
