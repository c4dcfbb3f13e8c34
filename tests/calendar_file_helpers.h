#pragma once

// Helpers of the calendar file tests: a calendar around some lines, and its
// dates as the reader gives them.

#include "holiday_calendar.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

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

} // namespace daytab
