#pragma once

// How the tests print the program's values in failure messages.

#include "calendar_date.h"
#include "calendar_state.h"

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

// A state on one line: the month on display and its grid's first and last
// cell, the weekend days (S M T W T F S, x = weekend), the selection, and
// every holiday slot in use or not (index:date), so that two states that
// differ anywhere print differently.
inline void PrintTo(const Holiday& h, std::ostream* os)
{
    PrintTo(h.date, os);
    if (!h.name.empty())
        *os << " \"" << h.name << '"';
}

inline void PrintTo(const CalendarState& s, std::ostream* os)
{
    *os << "{month ";
    PrintTo(s.CurrentMonth, os);
    *os << ", grid ";
    PrintTo(s.MonthGrid[1][1], os);
    *os << "..";
    PrintTo(s.MonthGrid[6][7], os);
    *os << ", weekend ";
    for (int day = 1; day <= 7; ++day)
        *os << (s.WeekendDays[day] == Flag::kTrue ? 'x' : s.WeekendDays[day] == Flag::kFalse ? '.' : '?');
    *os << ", selection " << (s.SelectionActive == Flag::kTrue ? "on" : "off") << " at " << s.SelectedColumn << ','
        << s.SelectedRow << ", " << s.HolidayCount << " of " << s.HolidayCapacity << " holidays";
    for (std::size_t i = 0; i < s.Holidays.size(); ++i)
        if (!s.Holidays[i].date.isNull()) {
            *os << ' ' << i << ':';
            PrintTo(s.Holidays[i], os);
        }
    *os << '}';
}

} // namespace daytab
