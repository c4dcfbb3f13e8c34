#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"
#include "ical/year_span.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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
    bool working = false;   // the event stands for a working day (IsWorkingDayEvent), not a day off

    friend bool operator==(const NamedRun&, const NamedRun&) = default;
};

// What a calendar file holds for the holiday list.
struct HolidayCalendarDates {
    std::vector<DateRun> runs;          // ascending, neither overlapping nor touching
    std::vector<NamedRun> named;        // the days of every named event (an occurrence each), in file order
    std::int64_t dateCount = 0;         // the days in `runs`
    // The years the dates were taken for; for all years, the years from the
    // first date to the last (`all` kept).
    YearSpan span;
    // What was skipped, by reason.
    int timedEvents = 0;                // events with times of day (meetings)
    int cancelledEvents = 0;            // STATUS:CANCELLED
    int undatedEvents = 0;              // events without a start
    int endBeforeStartEvents = 0;       // DTEND before DTSTART
    int negativeLengthEvents = 0;       // a DURATION below zero
    int outsideComponents = 0;          // components after END:VCALENDAR (or before BEGIN)
    std::int64_t outOfRangeDates = 0;   // days before 1 January 1 or after 31 December 9999
    std::int64_t outsideDates = 0;      // days of events and occurrences outside `span`
    // Properties that libical could not read and that give no dates, such as
    // an empty DESCRIPTION: left out.
    int unreadableProperties = 0;
    // With all years: a repeating event without an end was counted up to
    // kOpenRepeatLastYear only.
    bool openRepeatsCut = false;

    friend bool operator==(const HolidayCalendarDates&, const HolidayCalendarDates&) = default;
};

// A repeat rule that libical is known to expand wrongly (see
// libical_known_faults.h), or one whose expansion leaves out its own start.
enum class MisexpandedRepeat {
    None,
    YearlyMonthDayWithoutMonth,   // FREQ=YEARLY with BYMONTHDAY, without BYMONTH
    DailyNegativeMonthDay,        // FREQ=DAILY with BYMONTHDAY=-1 and the like
    WeeklySetPosition,            // FREQ=WEEKLY with BYSETPOS
    YearDayWithMonth,             // BYYEARDAY together with BYMONTH
    WeekNumberAtTurnOfYear,       // BYWEEKNO with a week across two years, from the end, or without BYDAY
    StartLeftOut,                 // the rule's first date is not its DTSTART
};

// How the separate reader process of a calendar file failed.
enum class ReaderFailure {
    None,
    Crashed,         // it ended on a signal (a fault in libical)
    OutOfTime,       // it reached its limit of processor time
    OutOfMemory,     // it reached its limit of memory
    AnswerTooLong,   // its answer was longer than any calendar's
    BadAnswer,       // its answer was not in its form
    NotStarted,      // it could not be started
};

// Why a calendar file gives no dates at all.
struct HolidayCalendarProblem {
    enum class Kind {
        Cancelled,           // the caller stopped the reading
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
        TimeZoneTooLong,     // expanding the changes of the time zone `event` would take too long
        Misexpanded,         // libical would expand `event`'s rule wrongly: `repeat` says how
        ReaderFailed,        // the reader process stopped: `failure` says how, `line` on which rule
    };
    Kind kind = Kind::NotACalendar;
    QString event;      // the event's SUMMARY, else its UID, else "" (or the time zone's TZID)
    QString property;   // the property at fault, "DTSTART"; "" when none is
    int line = 0;       // its line in the file, from 1; 0 when not known
    MisexpandedRepeat repeat = MisexpandedRepeat::None;
    ReaderFailure failure = ReaderFailure::None;

    friend bool operator==(const HolidayCalendarProblem&, const HolidayCalendarProblem&) = default;
};

using HolidayCalendarContent = std::variant<HolidayCalendarDates, HolidayCalendarProblem>;

// Told how far the reading has come, `done` of `total` steps; returns false
// to stop it (the reading then gives Kind::Cancelled).  Called on the
// reading's own thread.
using HolidayCalendarProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Told which rule libical is about to expand (the event's name, the
// property and its line), so that a reader that libical brings down can say
// where.  Called on the reading's own thread.
using HolidayCalendarPlace = std::function<void(const QString& event, const char* property, int line)>;

// The dates an iCalendar file's bytes hold for the years of `span`.  Each
// VEVENT that is a whole-day event (DTSTART;VALUE=DATE, or midnight to
// midnight in its own time zone) gives every day from DTSTART up to but not
// including DTEND (or DTSTART plus DURATION), or DTSTART alone when it has no
// end.  An event with RRULE, RDATE or EXDATE gives its occurrences, each with
// the days of the first; an event that replaces one occurrence
// (RECURRENCE-ID) stands in for it.  Of every event and occurrence only the
// days within the span count; those of its days outside are counted apart.
// Date-times in UTC or without a zone are judged in the calendar's
// X-WR-TIMEZONE where it names one.  Timed and cancelled events, events that
// end before they start and components outside the calendar are skipped and
// counted, and so are days outside the calendar's years 1 to 9999.  A
// property that libical cannot read refuses the file when it bears the dates
// of an event that counts, and is counted and left out otherwise.  Every
// date of the file is checked for being a real day.  Never blocks for long:
// the size is bounded, and so are the nesting of components and the work of
// expanding repeats and time-zone changes.
[[nodiscard]] HolidayCalendarContent ReadHolidayCalendar(QByteArrayView bytes, YearSpan span,
                                           const HolidayCalendarProgress& progress = {},
                                           const HolidayCalendarPlace& place = {});

// ReadHolidayCalendar in a process of its own (see calendar_reader_process.h),
// so that a fault of libical's, or a file that would take too long or too
// much memory, ends the reader and not the program: the problem then says
// so, with the rule it stopped on.  Progress as ReadHolidayCalendar's; when
// `progress` returns false the reader is killed at once.
[[nodiscard]] HolidayCalendarContent ReadHolidayCalendarApart(QByteArrayView bytes, YearSpan span,
                                                const HolidayCalendarProgress& progress = {});

// How an import reads a file's bytes: ReadHolidayCalendarApart, or a
// stand-in in tests.
using HolidayCalendarReader =
    std::function<HolidayCalendarContent(QByteArrayView, YearSpan, const HolidayCalendarProgress&)>;

// The problem in plain words and what the user can do about it, without the
// file's name.
QString DescribeHolidayCalendarProblem(const HolidayCalendarProblem& problem);

// The outcome of an import.
struct [[nodiscard]] HolidayImport {
    bool changed = false;        // the holiday list was changed
    bool refused = false;        // the file was refused: nothing was added
    QString message;             // the summary, or why nothing was added
    std::vector<Holiday> added;  // the dates added, with the names they got, in order
    std::vector<CalendarDate> addedWorking;   // the working dates added, in order
};

// What was skipped, one line for each reason ("Skipped, cancelled events:
// 2"), with the days outside the span unless `withOutside` is false, and the
// properties that were ignored.
QStringList DescribeSkipped(const HolidayCalendarDates& dates, bool withOutside = true);

// A day of the file as the import's preview lists it: its date, the name
// the file gives it (HolidayCalendarName), and whether the file gives it as a
// working day.
struct ListedImportDay {
    CalendarDate date;
    QString name;
    bool working = false;

    friend bool operator==(const ListedImportDay&, const ListedImportDay&) = default;
};

// What importing the dates into the holiday list would do, worked out
// without changing it; ApplyHolidayImportPlan then does it.
struct HolidayImportPlan {
    std::int64_t fresh = 0;           // dates not listed yet
    std::int64_t alreadyListed = 0;   // dates listed already
    std::int64_t freshOnWeekends = 0; // new dates on weekend days
    int room = 0;                     // places left in the list
    // The file's working days (events that stand for working days, see
    // working_day_events.h): they go into the list of working dates, not
    // the holiday list, and their days count in none of the numbers above.
    std::int64_t workingDates = 0;
    std::int64_t freshWorkingDates = 0;   // not listed as working dates yet
    int workingRoom = 0;                  // places left in the list of working dates
    bool fits = false;                // fresh <= room, freshWorkingDates <= workingRoom
    // For each year with dates: the year, its dates, and those not listed yet.
    struct Year {
        int year = 0;
        std::int64_t dates = 0;
        std::int64_t fresh = 0;
    };
    std::vector<Year> years;
    // The summary, or why the dates do not fit (naming the years, their
    // counts and the room left) and that nothing was added.
    QString message;
    // When they do not fit: the holidays of each year ("By year: 2025: 12,
    // 2026: 13."; empty when the working days are what does not fit), and
    // what can help: fewer years, removing holidays (or working days) from
    // the list, or nothing, as even one year gives more dates than the list
    // can hold.
    QString byYear;
    QString advice;
    // The file's days off (its working days taken out, SplitWorkingDays),
    // which the counts above are of, and its working days, ascending.
    HolidayCalendarDates holidays;
    std::vector<CalendarDate> working;
    // What the import does, when the dates fit (else nothing): the dates
    // not listed yet, ascending, each with the file's name; the listed
    // dates without a name that take the file's; the working days not
    // listed yet, ascending.
    std::vector<Holiday> added;
    std::vector<Holiday> named;
    std::vector<CalendarDate> addedWorking;
    // The file's first days in date order, its days off and its working
    // days together, as many as were asked for.
    std::vector<ListedImportDay> listed;
};

// The plan for the dates of a file, against the lists of `state`, with its
// first `daysToList` days in `listed`.  The file's names are worked out once,
// for the days the plan names.
HolidayImportPlan PlanHolidayImport(const CalendarState& state, const HolidayCalendarDates& dates,
                                    std::size_t daysToList = 0);

// Does what the plan says to the lists of the state it was made against:
// adds its dates not listed yet to the holiday list, with their names, names
// the listed dates that take the file's names and adds its working days to
// the list of working dates; or, when they do not fit, adds nothing and
// refuses the import with the plan's message, which says how many the file
// holds, in which years, and how many still fit.
HolidayImport ApplyHolidayImportPlan(CalendarState& state, const HolidayImportPlan& plan);

// Adds the dates that are not listed yet to the holiday list, and the
// working days to the list of working dates, all of them or none: when they do not fit in the list, nothing is added, the import is
// refused and the message says how many the file holds, in which years, and
// how many still fit.  Each date comes with its HolidayCalendarName; a date
// already listed keeps its own name, and takes the file's only when it has
// none.  The message of an import counts the dates added, those already
// listed and what was skipped; `added` lists the dates added with their
// names.  The plan of PlanHolidayImport, applied by ApplyHolidayImportPlan.
HolidayImport ApplyHolidayCalendar(CalendarState& state, const HolidayCalendarDates& dates);

// The name the file gives day d: the names of the events on it, in file
// order, each once, joined by " / " (and cut to kHolidayNameLimit
// characters).  Empty when no event on d has a name.
QString HolidayCalendarName(const HolidayCalendarDates& dates, CalendarDate d);

// The names the file gives a set of days (HolidayCalendarName of each),
// worked out in one pass over the file's named events: for the days of a
// plan or of a subscription, each name made once.
class HolidayCalendarNames {
public:
    HolidayCalendarNames(const HolidayCalendarDates& dates, std::vector<CalendarDate> days);
    // The name of d; empty when d has none or was not among the days.
    QString of(CalendarDate d) const;

private:
    std::vector<CalendarDate> days_;   // ascending, each once
    std::vector<QString> names_;       // names_[i] is the name of days_[i]
};

// Reads the file at `path` (at most kHolidayCalendarReadLimit bytes, a longer
// file is refused) and applies its dates for `span`.  When the file cannot
// be read, gives no dates or does not fit, the list is left as it was, the
// import is refused and the message names the file and the problem; else the
// message names the file above the summary.
HolidayImport ImportHolidayCalendar(CalendarState& state, const QString& path, YearSpan span,
                                    const HolidayCalendarReader& reader = ReadHolidayCalendarApart);

// The first half of ImportHolidayCalendar, which needs no holiday list: the
// dates of the file at `path` for `span`, or the message that names the file
// and why it gives none to import (it cannot be read, is refused, or has no
// whole-day date in the span).
[[nodiscard]] std::variant<HolidayCalendarDates, QString> ReadHolidayCalendarFile(const QString& path, YearSpan span,
                                                                    const HolidayCalendarReader& reader =
                                                                        ReadHolidayCalendarApart);

// The second half: ApplyHolidayCalendar with the message naming the file.
HolidayImport ImportHolidayCalendarDates(CalendarState& state, const QString& path,
                                         const HolidayCalendarDates& dates);

// Why dates for no day are nothing to import: "The file gives no whole-day
// dates in 2027–2028." and what was skipped.
QString DescribeNothingToImport(const HolidayCalendarDates& dates);

// Days besides the list to export, each with its name: a region's public
// holidays, told apart in their UIDs by the region's code.
struct ExportedDays {
    std::string code;
    std::vector<Holiday> days;
    std::vector<CalendarDate> workdays = {};   // the region's make-up working days, exported as working days
};

// The holiday list as an RFC 5545 calendar: one whole-day VEVENT per
// holiday (DTSTART;VALUE=DATE, a UID made from the date, DTSTAMP `stamp`,
// SUMMARY the holiday's name, or "Non-working day" when it has none), then
// one per day of `more`, then one per working date and per make-up day of
// `more` (SUMMARY "Working day", CATEGORIES kWorkingDayCategory), CRLF line
// ends.
QByteArray FormatHolidayCalendar(const CalendarState& state, const QDateTime& stamp, const ExportedDays& more = {});

// Writes FormatHolidayCalendar(state, now, more) to `path`, old file or new
// one, never a part.  Returns nothing on success, else a message that names
// the file and the problem.
[[nodiscard]] std::optional<QString> ExportHolidayCalendar(const CalendarState& state, const QString& path,
                                             const QDateTime& now = QDateTime::currentDateTimeUtc(),
                                             const ExportedDays& more = {});

} // namespace daytab
