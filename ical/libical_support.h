#pragma once

// Small helpers over libical's types that the calendar reader's files share:
// day numbers, the check that a date exists, names of properties in upper
// case, counts of properties and of the entries of a rule's BY lists.

#include "model/calendar_date.h"

#include <libical/ical.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace daytab::ical {

inline constexpr std::chrono::sys_days kDayZero = CalendarDate::kDayZero;

// Days numbered as CalendarDate's serials (1 is 1 January 1), for any year
// that std::chrono knows: the days of year 0 and earlier, and those after
// 9999, have numbers too.  `month` and `day` must name a day of the year.
inline std::int64_t DayNumber(int year, int month, int day)
{
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return (std::chrono::sys_days{ymd} - kDayZero).count();
}

inline std::int64_t DayNumber(const icaltimetype& t)
{
    return DayNumber(t.year, t.month, t.day);
}

// The date with day number `day`, for libical.
inline icaltimetype DateOfDay(std::int64_t day)
{
    const std::chrono::year_month_day ymd{kDayZero + std::chrono::days{day}};
    icaltimetype t = icaltime_null_date();
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return t;
}

// Whether libical's fields name a day (and time) that exists.  libical takes
// 20271301 or 20270230 without complaint.
inline bool IsRealTime(const icaltimetype& t)
{
    if (t.year < 0 || t.year > kLastYear || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                          std::chrono::day{static_cast<unsigned>(t.day)}};
    if (!ymd.ok())
        return false;
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                         t.second <= 60);
}

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

inline std::string Upper(const char* text)
{
    std::string upper = text != nullptr ? text : "";
    for (char& c : upper)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

inline std::string PropertyName(icalproperty* p)
{
    return Upper(icalproperty_get_property_name(p));
}

inline int CountProperties(icalcomponent* component, icalproperty_kind kind)
{
    int n = 0;
    for (icalproperty* p = icalcomponent_get_first_property(component, kind); p != nullptr;
         p = icalcomponent_get_next_property(component, kind))
        ++n;
    return n;
}

inline bool IsEmptyList(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

inline int ListSize(const short* list, int most)
{
    int n = 0;
    while (n < most && list[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

} // namespace daytab::ical
