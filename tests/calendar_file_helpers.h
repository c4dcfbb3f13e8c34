#pragma once

// Helpers of the calendar file tests: a calendar around some lines, its
// dates as the reader gives them, and the days of its runs.

#include "holiday_calendar.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace daytab {

// A calendar around `body`, with CRLF line ends as the files have them.
inline QByteArray Calendar(const std::string& body)
{
    return QByteArray::fromStdString("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Test//EN\n" + body +
                                     "END:VCALENDAR\n")
        .replace("\n", "\r\n");
}

// The dates of `bytes` over `span`; a test failure, and no dates, when the
// file is refused.
inline HolidayCalendarDates ReadDates(const QByteArray& bytes, YearSpan span)
{
    const HolidayCalendarContent content = ReadHolidayCalendar(bytes, span);
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content)) {
        ADD_FAILURE() << "refused: " << DescribeHolidayCalendarProblem(*problem).toStdString();
        return {};
    }
    return std::get<HolidayCalendarDates>(content);
}

// Each day of `runs`, in order.
inline std::vector<CalendarDate> DaysOf(const std::vector<DateRun>& runs)
{
    std::vector<CalendarDate> days;
    for (const DateRun& run : runs) {
        for (CalendarDate d = run.first; !d.isNull() && d <= run.last; d = d + std::chrono::days{1})
            days.push_back(d);
    }
    return days;
}

} // namespace daytab
