#pragma once

// Calendar files are read and expanded in a process of their own, the
// program started again with kCalendarReaderArgument (calendar_reader_child.h),
// so that a fault of libical's, or a file that takes too long or too much
// memory, ends that process and not the window or the command line.  Its
// answer is checked on arrival (ReaderAnswer); a crash, a limit or an answer
// out of form is a problem of Kind::ReaderFailed, naming the rule it
// stopped on when it said so.

#include "ical/calendar_reader_protocol.h"

#include <QString>

namespace daytab {

// The program to start as the reader: the running program unless set (the
// tests, whose own executable is not the program, set it).
void SetCalendarReaderProgram(const QString& path);
QString CalendarReaderProgram();

// ReadHolidayCalendarApart with other limits than the reader's own.
[[nodiscard]] HolidayCalendarContent ReadHolidayCalendarApartLimited(QByteArrayView bytes, YearSpan span,
                                                       const HolidayCalendarProgress& progress,
                                                       const CalendarReaderLimits& limits);

} // namespace daytab
