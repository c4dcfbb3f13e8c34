#pragma once

// What the program and its calendar reader process (calendar_reader_child.h,
// calendar_reader_process.h) say to each other, in plain lines of ASCII that
// the receiving side checks before it believes a word:
//
//   the request, to the reader:
//     daytab-calendar-request 1
//     span FIRST LAST ALL            the years (ALL 0 or 1)
//     limits SECONDS BYTES           processor time and address space
//     file SIZE                      then SIZE bytes of the file
//
//   the answer, from the reader, any number of
//     progress DONE TOTAL
//   then one of
//     problem KIND LINE REPEAT =PROPERTY =EVENT
//   or
//     dates
//     span FIRST LAST ALL
//     counts TIMED CANCELLED UNDATED ENDBEFORESTART NEGATIVE OUTSIDECOMPONENTS
//            OUTOFRANGE OUTSIDE UNREADABLE OPENCUT COUNT      (on one line)
//     run FIRST LAST                 days as CalendarDate serials, ascending
//     name =NAME                     the names, numbered from 0 in order
//     named FIRST LAST INDEX WORKING the days of a named event, with its name's number,
//                                    and 1 when it stands for working days (else 0)
//   and last
//     end
//
// A text after "=" is percent-encoded UTF-8.  When libical brings the reader
// down, its last words are one line, written from the signal handler:
//     stopped LINE PROPERTY          the rule it was expanding

#include "ical/holiday_calendar.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace daytab {

// The limits the reader puts on itself with setrlimit.
struct CalendarReaderLimits {
    int cpuSeconds = 20;
    std::int64_t addressSpace = std::int64_t{2} * 1024 * 1024 * 1024;
    // The most bytes of answer the program takes (names included).
    std::int64_t answerBytes = std::int64_t{64} * 1024 * 1024;

    friend bool operator==(const CalendarReaderLimits&, const CalendarReaderLimits&) = default;
};

struct CalendarReaderRequest {
    YearSpan span;
    CalendarReaderLimits limits;
    QByteArray file;
};

QByteArray FormatReaderRequest(QByteArrayView file, YearSpan span, const CalendarReaderLimits& limits);

// The request in `bytes`, all of it; nothing when it is not one.
[[nodiscard]] std::optional<CalendarReaderRequest> ParseReaderRequest(QByteArrayView bytes);

QByteArray FormatReaderProgress(std::int64_t done, std::int64_t total);
QByteArray FormatReaderAnswer(const HolidayCalendarContent& content);

// The answer's lines as they come: progress as it is reported, and once the
// reader has ended, its answer, checked.
class ReaderAnswer {
public:
    explicit ReaderAnswer(YearSpan asked) : asked_(asked) {}

    // Takes more of the reader's output; false once it is no answer (a line
    // out of form, or anything after "end").
    [[nodiscard]] bool take(QByteArrayView bytes);

    // The last progress reported.
    std::int64_t done() const { return done_; }
    std::int64_t total() const { return total_; }

    // The rule the reader said it stopped on ("stopped"), if it did.
    int stoppedLine() const { return stoppedLine_; }
    const QByteArray& stoppedProperty() const { return stoppedProperty_; }

    // The content, once "end" has come and everything before it was in
    // form and consistent: dates within the calendar, runs ascending and
    // apart, counts that add up, names that are names, the span asked for.
    std::optional<HolidayCalendarContent> content() const;

private:
    [[nodiscard]] bool line(QByteArrayView text);

    YearSpan asked_;
    QByteArray partial_;
    bool broken_ = false;
    bool ended_ = false;
    std::int64_t done_ = 0;
    std::int64_t total_ = 0;
    int stoppedLine_ = 0;
    QByteArray stoppedProperty_;
    // What the answer has said so far.
    enum class Part { Progress, Dates, Problem } part_ = Part::Progress;
    HolidayCalendarProblem problem_;
    HolidayCalendarDates dates_;
    bool spanSeen_ = false;
    bool countsSeen_ = false;
    std::vector<QString> names_;
};

} // namespace daytab
