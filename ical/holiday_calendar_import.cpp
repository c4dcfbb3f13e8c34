#include "holiday_calendar.h"

#include "calendar.h"
#include "holiday_calendar_messages.h"
#include "message_text.h"
#include "safe_file.h"

#include <QStringList>

#include <algorithm>

namespace daytab {

namespace {

// An event's name, as the file gives it, for a message.
QString Named(const QString& event)
{
    return event.isEmpty() ? HolidayCalendar::tr("(without a name)") : Isolated(event);
}

// Whether d lies in one of the runs.
bool InRuns(const std::vector<DateRun>& runs, CalendarDate d)
{
    const auto after = std::upper_bound(runs.begin(), runs.end(), d,
                                        [](CalendarDate date, const DateRun& run) { return date < run.first; });
    return after != runs.begin() && d <= std::prev(after)->last;
}

// What was skipped, one line for each reason.
QStringList SkippedLines(const HolidayCalendarDates& dates)
{
    QStringList lines;
    if (dates.timedEvents > 0)
        lines << HolidayCalendar::tr("Skipped, events with times of day (meetings): %1").arg(dates.timedEvents);
    if (dates.cancelledEvents > 0)
        lines << HolidayCalendar::tr("Skipped, cancelled events: %1").arg(dates.cancelledEvents);
    if (dates.undatedEvents > 0)
        lines << HolidayCalendar::tr("Skipped, events without a date: %1").arg(dates.undatedEvents);
    if (dates.outOfRangeDates > 0) {
        lines << HolidayCalendar::tr("Skipped, dates before the year 1 or after the year 9999: %1")
                     .arg(dates.outOfRangeDates);
    }
    return lines;
}

QString ImportFailure(const QString& path, const QString& problem)
{
    return HolidayCalendar::tr("Cannot import holidays from the calendar file \"%1\".\n%2")
        .arg(IsolatedPath(path), problem);
}

} // namespace

QString DescribeHolidayCalendarProblem(const HolidayCalendarProblem& problem)
{
    using Kind = HolidayCalendarProblem::Kind;
    switch (problem.kind) {
    case Kind::TooLarge:
        return HolidayCalendar::tr("The file is larger than %1 MB, too large for a calendar of holidays. Export "
                                   "fewer years from the calendar program, then import that file.")
            .arg(kHolidayCalendarReadLimit / (1024 * 1024));
    case Kind::NotACalendar:
        return HolidayCalendar::tr("The file is not an iCalendar file: it holds no calendar that can be read. "
                                   "Choose an .ics file exported by a calendar program.");
    case Kind::TooDeep:
        return HolidayCalendar::tr("The file's parts lie inside one another more deeply than in any calendar, so "
                                   "it is not read. Choose an .ics file exported by a calendar program.");
    case Kind::NoEvents:
        return HolidayCalendar::tr("The calendar in the file holds no events, so there are no dates to import.");
    case Kind::DamagedEvent:
        return HolidayCalendar::tr("Part of the event \"%1\" cannot be read, so its dates are not certain. Correct "
                                   "the file or export it again.")
            .arg(Named(problem.event));
    case Kind::DamagedTimeZone:
        return HolidayCalendar::tr("Part of the time zone \"%1\" cannot be read, so the dates of its events are not "
                                   "certain. Correct the file or export it again.")
            .arg(Named(problem.event));
    case Kind::ImpossibleDate:
        return HolidayCalendar::tr("The event \"%1\" names a day or time that does not exist, such as a 13th month "
                                   "or 30 February. Correct the file or export it again.")
            .arg(Named(problem.event));
    case Kind::UnsupportedRepeat:
        return HolidayCalendar::tr("The event \"%1\" repeats in a way that cannot be imported: more than one rule, "
                                   "an exception rule (EXRULE), repeats within a day, or extra periods. Export "
                                   "the calendar with single dates, or remove that event.")
            .arg(Named(problem.event));
    case Kind::RepeatsBeyondYears:
        return HolidayCalendar::tr("The file holds repeating events, and their dates can only be worked out "
                                   "within the years %1 to %2. Choose years within them.")
            .arg(kFirstRepeatYear)
            .arg(kLastRepeatYear);
    case Kind::TooManyRepeats:
        return HolidayCalendar::tr("The file's events repeat too often to be worked out for so many years (the "
                                   "event \"%1\" is one too many). Choose fewer years, or export fewer events.")
            .arg(Named(problem.event));
    }
    return {};
}

HolidayImport ApplyHolidayCalendar(CalendarState& state, const HolidayCalendarDates& dates)
{
    std::int64_t alreadyListed = 0;
    for (const CalendarDate listed : ListedHolidays(state))
        alreadyListed += InRuns(dates.runs, listed) ? 1 : 0;
    const std::int64_t fresh = dates.dateCount - alreadyListed;
    const int room = HolidayRoom(state);

    if (fresh > room) {
        return {false, true,
                HolidayCalendar::tr("Dates in the file: %1, not listed yet: %2.\nRoom left in the holiday list: %3 "
                                    "of %4. Nothing was added.")
                    .arg(dates.dateCount)
                    .arg(fresh)
                    .arg(room)
                    .arg(state.HolidayCapacity)};
    }

    for (const DateRun& run : dates.runs) {
        // AddHoliday passes over the dates already listed.
        for (CalendarDate d = run.first; !d.isNull() && d <= run.last; d = d + std::chrono::days{1})
            AddHoliday(state, d);
    }
    QStringList lines;
    lines << HolidayCalendar::tr("Holidays added: %1").arg(fresh);
    if (alreadyListed > 0)
        lines << HolidayCalendar::tr("Already listed: %1").arg(alreadyListed);
    lines << SkippedLines(dates);
    return {fresh > 0, false, lines.join(QLatin1Char('\n'))};
}

HolidayImport ImportHolidayCalendar(CalendarState& state, const QString& path, YearSpan span)
{
    const std::variant<QByteArray, QString> read = ReadFileSafely(path, kHolidayCalendarReadLimit);
    if (const auto* problem = std::get_if<QString>(&read))
        return {false, true, ImportFailure(path, *problem)};
    const HolidayCalendarContent content = ReadHolidayCalendar(std::get<QByteArray>(read), span);
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content))
        return {false, true, ImportFailure(path, DescribeHolidayCalendarProblem(*problem))};
    HolidayImport import = ApplyHolidayCalendar(state, std::get<HolidayCalendarDates>(content));
    import.message = import.refused ? ImportFailure(path, import.message)
                                    : HolidayCalendar::tr("Holidays imported from the calendar file \"%1\".\n%2")
                                          .arg(IsolatedPath(path), import.message);
    return import;
}

} // namespace daytab
