#pragma once

#include "calendar_date.h"
#include "calendar_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace daytab {

// Holidays from and to iCalendar (.ics) files, as calendar programs, HR
// systems and public-holiday calendars exchange them.  libical parses the
// files and expands their repeat rules.

// The most bytes an imported file may have; a longer one is refused unread.
inline constexpr qsizetype kHolidayCalendarReadLimit = 4 * 1024 * 1024;

// The years 2 to 2582: libical expands repeat rules only within them.
inline constexpr int kFirstRepeatYear = 2;
inline constexpr int kLastRepeatYear = 2582;

// Whole years from `first` to `last`, both included; first <= last, both
// within 1..9999.
struct YearSpan {
    int first = 0;
    int last = 0;

    friend bool operator==(const YearSpan&, const YearSpan&) = default;
};

// The years the window imports for: the year of `shown` and the next (only
// 9999 when `shown` lies in 9999).
YearSpan WindowYearSpan(CalendarDate shown);

// Reads "A-B" (two years from 1 to 9999, A <= B, blanks around either
// allowed) as a span; nothing for any other text.
std::optional<YearSpan> ParseYearSpan(const QString& text);

// Consecutive days from `first` to `last`, both included.
struct DateRun {
    CalendarDate first;
    CalendarDate last;

    friend bool operator==(const DateRun&, const DateRun&) = default;
};

// Days of one event that has a name (its SUMMARY, made a holiday's name by
// HolidayNameFrom).
struct NamedRun {
    DateRun run;
    QString name;

    friend bool operator==(const NamedRun&, const NamedRun&) = default;
};

// What a calendar file holds for the holiday list.
struct HolidayCalendarDates {
    std::vector<DateRun> runs;          // ascending, neither overlapping nor touching
    std::vector<NamedRun> named;        // the days of every named event (an occurrence each), in file order
    std::int64_t dateCount = 0;         // the days in `runs`
    // What was skipped, by reason.
    int timedEvents = 0;                // events with times of day (meetings)
    int cancelledEvents = 0;            // STATUS:CANCELLED
    int undatedEvents = 0;              // events without a start
    std::int64_t outOfRangeDates = 0;   // days before 1 January 1 or after 31 December 9999

    friend bool operator==(const HolidayCalendarDates&, const HolidayCalendarDates&) = default;
};

// Why a calendar file gives no dates at all.
struct HolidayCalendarProblem {
    enum class Kind {
        TooLarge,            // more than kHolidayCalendarReadLimit bytes
        NotACalendar,        // libical finds no VCALENDAR in it (also: empty, binary)
        TooDeep,             // components nested more deeply than any calendar's
        NoEvents,            // a calendar without any VEVENT
        DamagedEvent,        // libical reported a part of `event` it could not read
        DamagedTimeZone,     // libical reported a part of the time zone `event` it could not read
        ImpossibleDate,      // `event` names a day or time that does not exist (month 13)
        UnsupportedRepeat,   // `event` repeats in a way that is not imported (EXRULE, more than daily, ...)
        RepeatsBeyondYears,  // the span reaches outside kFirstRepeatYear..kLastRepeatYear and the file repeats
        TooManyRepeats,      // expanding the file's repeats over the span would take too long
    };
    Kind kind = Kind::NotACalendar;
    QString event;   // the event's SUMMARY, else its UID, else "" (or the time zone's TZID)

    friend bool operator==(const HolidayCalendarProblem&, const HolidayCalendarProblem&) = default;
};

using HolidayCalendarContent = std::variant<HolidayCalendarDates, HolidayCalendarProblem>;

// The dates an iCalendar file's bytes hold.  Each VEVENT that is a whole-day
// event (DTSTART;VALUE=DATE, or midnight to midnight in its own time zone)
// gives every day from DTSTART up to but not including DTEND (or DTSTART
// plus DURATION), or DTSTART alone when it has no end.  An event with RRULE,
// RDATE or EXDATE gives its occurrences that meet the years of `span`, each
// with the days of the first; an event that replaces one occurrence
// (RECURRENCE-ID) stands in for it.  Other events are taken wherever they
// lie.  Timed and cancelled events are skipped and counted, and so are days
// outside the calendar's years 1 to 9999.  Every date of the file is checked
// for being a real day.  Never blocks for long: the size is bounded, and so
// are the nesting of components and the work of expanding repeats.
HolidayCalendarContent ReadHolidayCalendar(QByteArrayView bytes, YearSpan span);

// The problem in plain words and what the user can do about it, without the
// file's name.
QString DescribeHolidayCalendarProblem(const HolidayCalendarProblem& problem);

// The outcome of an import.
struct HolidayImport {
    bool changed = false;        // the holiday list was changed
    bool refused = false;        // the file was refused: nothing was added
    QString message;             // the summary, or why nothing was added
    std::vector<Holiday> added;  // the dates added, with the names they got, in order
};

// Adds the dates that are not listed yet to the holiday list, all of them or
// none: when they do not fit in the list, nothing is added, the import is
// refused and the message says how many the file holds and how many still
// fit.  Each date comes with its HolidayCalendarName; a date already listed
// keeps its own name, and takes the file's only when it has none.  The
// message of an import counts the dates added, those already listed and what
// was skipped, and lists the dates added with their names.
HolidayImport ApplyHolidayCalendar(CalendarState& state, const HolidayCalendarDates& dates);

// The name the file gives day d: the names of the events on it, in file
// order, each once, joined by " / " (and cut to kHolidayNameLimit
// characters).  Empty when no event on d has a name.
QString HolidayCalendarName(const HolidayCalendarDates& dates, CalendarDate d);

// Reads the file at `path` (at most kHolidayCalendarReadLimit bytes, a longer
// file is refused) and applies its dates for `span`.  When the file cannot
// be read, gives no dates or does not fit, the list is left as it was, the
// import is refused and the message names the file and the problem; else the
// message names the file above the summary.
HolidayImport ImportHolidayCalendar(CalendarState& state, const QString& path, YearSpan span);

// The holiday list as an RFC 5545 calendar: one whole-day VEVENT per
// holiday (DTSTART;VALUE=DATE, a UID made from the date, DTSTAMP `stamp`,
// SUMMARY the holiday's name, or "Non-working day" when it has none), CRLF
// line ends.
QByteArray FormatHolidayCalendar(const CalendarState& state, const QDateTime& stamp);

// Writes FormatHolidayCalendar(state, now) to `path`, old file or new one,
// never a part.  Returns nothing on success, else a message that names the
// file and the problem.
std::optional<QString> ExportHolidayCalendar(const CalendarState& state, const QString& path,
                                             const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace daytab
