// The import of a calendar file's dates into the settings.  Divisions:
//   what the file holds      the dates skipped, a refusal's reason, a reader
//                            that failed, each put in words
//   the plan and the import  the file's dates against the lists: counted
//                            first, then added all or nothing
//   a file read              the file read from the disk, refused or imported
#include "ical/holiday_calendar.h"

#include "ical/holiday_calendar_messages.h"
#include "ical/working_day_events.h"
#include "model/calendar.h"
#include "model/working_calendar.h"
#include "model/working_dates.h"
#include "storage/safe_file.h"
#include "text/holiday_name.h"
#include "text/message_text.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <optional>

namespace daytab {

namespace {

// An event's name, as the file gives it, for a message.
QString Named(const QString& event)
{
    // The name comes from the file, so it goes through Isolated before it is set into a sentence.
    // The words for an empty name are the program's own and do not.
    return event.isEmpty() ? HolidayCalendar::tr("(without a name)") : Isolated(event);
}

// Whether d lies in one of the runs.
bool InRuns(const std::vector<DateRun>& runs, CalendarDate d)
{
    // The runs must be in date order and must not overlap. upper_bound then finds the first run
    // that starts after d, and the run just before it is the only one that can hold d. With runs
    // of 1 to 3 May and 10 to 12 May, 11 May is tested against the second run and found, and 5 May
    // against the first and not found.
    const auto after = std::upper_bound(runs.begin(), runs.end(), d,
                                        [](CalendarDate date, const DateRun& run) { return date < run.first; });
    // The test against begin() comes first because std::prev has nothing to step back to there. It
    // covers an empty list as well as a day before the first run.
    return after != runs.begin() && d <= std::prev(after)->last;
}

} // namespace

// ---- what the file holds ----

QStringList DescribeSkipped(const HolidayCalendarDates& dates, bool withOutside)
{
    // A line is written only for a count above zero, so a file with nothing left out gives an
    // empty list, which the callers can append without adding a blank line to their message.
    QStringList lines;
    if (dates.timedEvents > 0)
        lines << HolidayCalendar::tr("Skipped, events with times of day (meetings): %1").arg(dates.timedEvents);
    if (dates.cancelledEvents > 0)
        lines << HolidayCalendar::tr("Skipped, cancelled events: %1").arg(dates.cancelledEvents);
    if (dates.undatedEvents > 0)
        lines << HolidayCalendar::tr("Skipped, events without a date: %1").arg(dates.undatedEvents);
    if (dates.endBeforeStartEvents > 0)
        lines << HolidayCalendar::tr("Skipped, events that end before they start: %1").arg(dates.endBeforeStartEvents);
    if (dates.negativeLengthEvents > 0) {
        lines << HolidayCalendar::tr("Skipped, events with a negative length (DURATION): %1")
                     .arg(dates.negativeLengthEvents);
    }
    if (dates.outsideComponents > 0) {
        lines << HolidayCalendar::tr("Skipped, events and other parts after the end of the calendar "
                                     "(END:VCALENDAR): %1")
                     .arg(dates.outsideComponents);
    }
    if (dates.outOfRangeDates > 0) {
        lines << HolidayCalendar::tr("Skipped, dates before the year 1 or after the year 9999: %1")
                     .arg(dates.outOfRangeDates);
    }
    // The caller can turn this line off with withOutside; the other counts are told either way.
    if (withOutside && dates.outsideDates > 0) {
        lines << HolidayCalendar::tr("Skipped, dates outside %1: %2")
                     .arg(YearSpanText(dates.span))
                     .arg(dates.outsideDates);
    }
    if (dates.unreadableProperties > 0) {
        lines << HolidayCalendar::tr("Properties that could not be read, ignored: %1")
                     .arg(dates.unreadableProperties);
    }
    if (dates.openRepeatsCut) {
        lines << HolidayCalendar::tr("Events that repeat without an end were counted up to %1.")
                     .arg(kOpenRepeatLastYear);
    }
    return lines;
}

namespace {

// The days of `run` on weekend days: all but those the weekdays alone make
// working days.
std::int64_t WeekendDaysIn(const WorkingCalendar& weekdays, const DateRun& run)
{
    // Both ends belong to the run, hence the 1: a run of a single day has equal serials and counts
    // as one day.
    const std::int64_t days = run.last.serial() - run.first.serial() + 1;
    // The sum takes countWorkingDays as leaving out run.first, so that day is asked for on its
    // own. For a Friday to Monday run with Saturday and Sunday as weekend days, the count gives 1
    // for Monday and Friday adds 1; 4 days less 2 leaves 2 weekend days.
    const std::int64_t working = weekdays.countWorkingDays(run.first, run.last) + (weekdays.isWorkingDay(run.first) ? 1 : 0);
    return days - working;
}

// "2027: 12, 2028: 13", the first years only when there are many.
QString YearCounts(const std::vector<HolidayImportPlan::Year>& years)
{
    constexpr std::size_t kShown = 20;
    QStringList counts;
    for (std::size_t i = 0; i < years.size() && i < kShown; ++i)
        counts << QStringLiteral("%1: %2").arg(years[i].year).arg(years[i].dates);
    // The mark is one more entry of the list, so 25 years give 20 counts followed by the mark,
    // while exactly 20 years give no mark.
    if (years.size() > kShown)
        counts << QStringLiteral("…");
    return JoinList(counts);
}

// Why the import's source is no file to read, when it is a folder, a named
// pipe or a device (a link followed): advice about calendar files, where the
// file reader's own would be about a settings file standing in the way.
std::optional<QString> NotACalendarFile(const QString& path)
{
    struct stat st {};
    // A path that stat cannot look up gives no reason here. ReadHolidayCalendarFile then goes on
    // to ReadFileSafely, and the message for a missing file comes from there.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return HolidayCalendar::tr("This is a folder, not a calendar file. Give the name of an .ics file instead.");
    return HolidayCalendar::tr("This is a named pipe, a device or a socket, not a calendar file. Give the name of "
                               "an .ics file instead.");
}

// Why libical's dates for a rule would be wrong, for the sentence that
// refuses it.
QString DescribeMisexpandedRepeat(MisexpandedRepeat repeat)
{
    // Each text is a clause without a capital or a full stop, because the Misexpanded message sets
    // it between a colon and its own full stop. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point out a new one.
    switch (repeat) {
    case MisexpandedRepeat::YearlyMonthDayWithoutMonth:
        return HolidayCalendar::tr("a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly "
                                   "here");
    case MisexpandedRepeat::DailyNegativeMonthDay:
        return HolidayCalendar::tr("a negative BYMONTHDAY in a daily rule cannot be expanded correctly here");
    case MisexpandedRepeat::WeeklySetPosition:
        return HolidayCalendar::tr("BYSETPOS in a weekly rule cannot be expanded correctly here");
    case MisexpandedRepeat::YearDayWithMonth:
        return HolidayCalendar::tr("BYYEARDAY together with BYMONTH cannot be expanded correctly here");
    case MisexpandedRepeat::WeekNumberAtTurnOfYear:
        return HolidayCalendar::tr("BYWEEKNO with a week at the turn of the year, a week counted from the end of "
                                   "the year, or without BYDAY cannot be expanded correctly here");
    case MisexpandedRepeat::StartLeftOut:
        return HolidayCalendar::tr("the rule does not give the event's own start (DTSTART), which is always its "
                                   "first date");
    case MisexpandedRepeat::None:
        break;
    }
    return {};
}

// What ended the reader process, a sentence after the one that says it
// stopped.
QString DescribeReaderFailure(ReaderFailure failure)
{
    switch (failure) {
    case ReaderFailure::Crashed:
        return HolidayCalendar::tr("The calendar library crashed.");
    case ReaderFailure::OutOfTime:
        return HolidayCalendar::tr("It took too long.");
    case ReaderFailure::OutOfMemory:
        return HolidayCalendar::tr("It needed too much memory.");
    case ReaderFailure::AnswerTooLong:
        return HolidayCalendar::tr("Its answer was too long.");
    case ReaderFailure::BadAnswer:
        return HolidayCalendar::tr("Its answer could not be understood.");
    case ReaderFailure::NotStarted:
        return HolidayCalendar::tr("It could not be started.");
    case ReaderFailure::None:
        break;
    }
    return {};
}

// Puts the path in front of a reason, on a line of its own. ReadHolidayCalendarFile uses it for
// each of its failures and ImportHolidayCalendarDates for a refused import, so the reasons
// themselves need not name the file.
QString ImportFailure(const QString& path, const QString& problem)
{
    // Both texts go into one call of arg, which fills the places in a single pass. With two
    // chained calls, a path such as "50%2.ics" would have its own %2 replaced by the problem.
    return HolidayCalendar::tr("Cannot import holidays from the calendar file \"%1\".\n%2")
        .arg(IsolatedPath(path), problem);
}

} // namespace

// Turns a problem into sentences for the user, without the file's path, which ImportFailure adds.
// The place in the file is worked out once at the top, and the kinds that concern one event or
// time zone set it into their text.
QString DescribeHolidayCalendarProblem(const HolidayCalendarProblem& problem)
{
    using Kind = HolidayCalendarProblem::Kind;
    // Where in the file: "DTSTART on line 12".
    QString where;
    if (!problem.property.isEmpty() && problem.line > 0)
        where = HolidayCalendar::tr("%1 on line %2").arg(problem.property).arg(problem.line);
    else
        where = problem.property;
    // The blank and the brackets belong to this piece, so the messages write %2 straight after a
    // word and read correctly when there is no place to tell.
    const QString at = where.isEmpty() ? QString() : HolidayCalendar::tr(" (%1)").arg(where);
    switch (problem.kind) {
    case Kind::Cancelled:
        return HolidayCalendar::tr("The reading of the file was stopped.");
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
        return HolidayCalendar::tr("Part of the event \"%1\" cannot be read%2, so its dates are not certain. "
                                   "Correct the file or export it again.")
            .arg(Named(problem.event), at);
    // For the two time zone kinds, problem.event holds the name of the zone instead of an event's.
    case Kind::DamagedTimeZone:
        return HolidayCalendar::tr("Part of the time zone \"%1\" cannot be read%2, so the dates of its events are "
                                   "not certain. Correct the file or export it again.")
            .arg(Named(problem.event), at);
    case Kind::ImpossibleDate:
        return HolidayCalendar::tr("The event \"%1\" names a day or time that does not exist%2, such as a 13th "
                                   "month or 30 February. Correct the file or export it again.")
            .arg(Named(problem.event), at);
    case Kind::UnsupportedRepeat:
        return HolidayCalendar::tr("The event \"%1\" repeats in a way that cannot be imported%2: more than one "
                                   "rule, an exception rule (EXRULE), repeats within a day, or extra periods. "
                                   "Export the calendar with single dates, or remove that event.")
            .arg(Named(problem.event), at);
    case Kind::RepeatsBeyondYears:
        return HolidayCalendar::tr("The file holds repeating events (\"%1\"%2), and their dates can only be "
                                   "worked out within the years %3 to %4. Choose years within them.")
            .arg(Named(problem.event), where.isEmpty() ? QString() : QStringLiteral(", ") + where)
            .arg(kFirstRepeatYear)
            .arg(kLastRepeatYear);
    case Kind::TooManyRepeats:
        return HolidayCalendar::tr("This calendar takes too long to expand: the event \"%1\"%2 repeats too often "
                                   "to be worked out for so many years. Choose fewer years, or export fewer "
                                   "events.")
            .arg(Named(problem.event), at);
    case Kind::TimeZoneTooLong:
        return HolidayCalendar::tr("This calendar takes too long to expand: the time zone \"%1\"%2 changes its "
                                   "clocks far more often than any real time zone. Correct the file or export it "
                                   "again.")
            .arg(Named(problem.event), at);
    case Kind::Misexpanded:
        return HolidayCalendar::tr("The event \"%1\" cannot be imported%2: %3. Export the calendar with single "
                                   "dates, or remove that event.")
            .arg(Named(problem.event), at, DescribeMisexpandedRepeat(problem.repeat));
    case Kind::ReaderFailed:
        // A line above zero means that the rule being worked on is known, and the advice can then
        // name the event to remove. Otherwise the message can only speak of the whole file.
        if (problem.line > 0) {
            // The number goes in first and the two texts last, in one call, so a percent sign in
            // the property's text is not taken for a place to fill.
            return HolidayCalendar::tr("This calendar could not be read: the reader stopped on the rule on line %1 "
                                       "(%2). %3 Nothing was changed. Remove that event, or export the calendar "
                                       "again.")
                .arg(problem.line)
                .arg(problem.property, DescribeReaderFailure(problem.failure));
        }
        return HolidayCalendar::tr("This calendar could not be read: the reader stopped. %1 Nothing was changed. "
                                   "Export the calendar again, or choose another file.")
            .arg(DescribeReaderFailure(problem.failure));
    }
    return {};
}

// Builds an index for a single day, which goes through all the file's named runs at each call. For
// many days, make one HolidayCalendarNames and ask it for each, as NamePlannedDays does.
QString HolidayCalendarName(const HolidayCalendarDates& dates, CalendarDate d)
{
    return HolidayCalendarNames(dates, {d}).of(d);
}

// Works out the names of the given days once, so that of() needs only a binary search. The days
// may come unsorted and with duplicates: they are sorted and made unique here, and names_ is then
// filled in the same order, so that one index serves both lists.
HolidayCalendarNames::HolidayCalendarNames(const HolidayCalendarDates& dates, std::vector<CalendarDate> days)
    : days_(std::move(days))
{
    std::sort(days_.begin(), days_.end());
    days_.erase(std::unique(days_.begin(), days_.end()), days_.end());
    std::vector<QStringList> names(days_.size());
    for (const NamedRun& named : dates.named) {
        // The two searches bound the asked days that lie within the run, so a long run costs no
        // walk over its days. With 1 May, 24 December and 25 December asked for, a run of 24 to 26
        // December covers the last two. A run that holds none of them gives an empty range.
        const auto first = std::lower_bound(days_.begin(), days_.end(), named.run.first);
        const auto end = std::upper_bound(first, days_.end(), named.run.last);
        for (auto day = first; day != end; ++day) {
            QStringList& onDay = names[static_cast<std::size_t>(day - days_.begin())];
            // Two events of the same name on one day give it once. Different names are kept in the
            // order of dates.named and joined with a slash below.
            if (!onDay.contains(named.name))
                onDay << named.name;
        }
    }
    names_.reserve(days_.size());
    for (const QStringList& onDay : names)
        names_.push_back(HolidayNameFrom(onDay.join(QStringLiteral(" / "))));
}

// A day that was not handed to the constructor gives an empty name, even if the file has one for
// it.
QString HolidayCalendarNames::of(CalendarDate d) const
{
    const auto at = std::lower_bound(days_.begin(), days_.end(), d);
    return at != days_.end() && *at == d ? names_[static_cast<std::size_t>(at - days_.begin())] : QString();
}

// ---- the plan and the import ----

namespace {

// The plan's days by name: the dates it adds, the listed ones it names and
// the first days of the file, each named from one index of the file's names.
void NamePlannedDays(HolidayImportPlan& plan, const CalendarState& state, const HolidayCalendarDates& file,
                     std::size_t daysToList)
{
    std::vector<CalendarDate> toName;   // listed dates without a name that the file gives
    // A plan that does not fit leaves added, addedWorking and named empty. The days to show are
    // still listed below, so a refused plan can be shown too.
    if (plan.fits) {
        for (const Holiday& listed : ListedHolidays(state))
            if (listed.name.empty() && InRuns(plan.holidays.runs, listed.date))
                toName.push_back(listed.date);
        // Only days not yet listed are taken, and without a name for now; the names follow once
        // the index is built. The null test ends the walk if stepping past a day gives no date.
        for (const DateRun& run : plan.holidays.runs)
            for (CalendarDate d = run.first; !d.isNull() && d <= run.last; d = d + std::chrono::days{1})
                if (!IsHoliday(state, d))
                    plan.added.emplace_back(d);
        for (const CalendarDate d : plan.working)
            if (!IsWorkingDate(state, d))
                plan.addedWorking.push_back(d);
    }
    // Taking the first daysToList days off is enough, because the runs are in date order and a
    // later day off could never be among the first daysToList of the merged list. This also keeps
    // a very long run from filling the list.
    for (const DateRun& run : plan.holidays.runs)
        for (CalendarDate d = run.first; !d.isNull() && d <= run.last && plan.listed.size() < daysToList;
             d = d + std::chrono::days{1})
            plan.listed.push_back({d, {}, false});
    // The working days are all added before the sort and the cut, since one may fall between the
    // days off. With three days to list, days off on 1 May, 8 May, 25 and 26 December and a
    // working day on 10 May, the list ends as 1, 8 and 10 May.
    if (daysToList > 0)
        for (const CalendarDate d : plan.working)
            plan.listed.push_back({d, {}, true});
    std::sort(plan.listed.begin(), plan.listed.end(),
              [](const ListedImportDay& a, const ListedImportDay& b) { return a.date < b.date; });
    if (plan.listed.size() > daysToList)
        plan.listed.resize(daysToList);

    // The three groups may share days, for instance an added holiday that is also shown; the index
    // removes the duplicates.
    std::vector<CalendarDate> days = toName;
    for (const Holiday& h : plan.added)
        days.push_back(h.date);
    for (const ListedImportDay& day : plan.listed)
        days.push_back(day.date);
    // The whole file's names: a working day is listed with the name of its
    // own event, which the days off do not have.
    const HolidayCalendarNames names(file, std::move(days));
    for (Holiday& h : plan.added)
        h.name = HolidayNameBytes(names.of(h.date));
    // A day for which the file has no name either is left out of plan.named. Otherwise
    // ApplyHolidayImportPlan would report a change although nothing had changed.
    for (const CalendarDate d : toName)
        if (const QString name = names.of(d); !name.isEmpty())
            plan.named.emplace_back(d, HolidayNameBytes(name));
    for (ListedImportDay& day : plan.listed)
        day.name = names.of(day.date);
}

} // namespace

// Works out everything an import would do, without touching the state: the counts, whether the
// dates fit, the message and the days to add. ApplyHolidayImportPlan carries it out. daysToList
// limits only the days listed for showing, not those added.
HolidayImportPlan PlanHolidayImport(const CalendarState& state, const HolidayCalendarDates& file,
                                    std::size_t daysToList)
{
    HolidayImportPlan plan;
    // The working days go to a list of their own.
    WorkingDaySplit split = SplitWorkingDays(file);
    plan.holidays = std::move(split.holidays);
    plan.working = std::move(split.working);
    // This refers to the plan's own copy, since split has been emptied by the moves above. From
    // here on `dates` means the days off alone, and `file` the whole.
    const HolidayCalendarDates& dates = plan.holidays;
    plan.workingDates = static_cast<std::int64_t>(plan.working.size());
    plan.freshWorkingDates = std::count_if(plan.working.begin(), plan.working.end(),
                                           [&](CalendarDate d) { return !IsWorkingDate(state, d); });
    plan.workingRoom = WorkingDateRoom(state);
    // Which days are weekend days, asked of the weekdays alone.
    const WorkingCalendar weekdays(state.WeekendDays, {});
    for (const DateRun& run : dates.runs) {
        // Counts all the file's weekend days at first, listed or not. The loop over the listed
        // holidays below takes the listed ones off again.
        plan.freshOnWeekends += WeekendDaysIn(weekdays, run);
        // A run may cross the turn of the year and is cut at each one: 30 December 2027 to 2
        // January 2028 gives two dates to 2027 and two to 2028. As the runs are in date order, a
        // year that is already counted is the last one in the list, and the years come out sorted,
        // which the search below relies on.
        for (int year = run.first.year(); year <= run.last.year(); ++year) {
            const CalendarDate first = std::max(run.first, CalendarDate::fromYmd(year, 1, 1));
            const CalendarDate last = std::min(run.last, CalendarDate::fromYmd(year, 12, 31));
            if (plan.years.empty() || plan.years.back().year != year)
                plan.years.push_back({year, 0, 0});
            plan.years.back().dates += last.serial() - first.serial() + 1;
        }
    }
    // Each year starts with all its dates as fresh and loses one for every date that is already
    // listed. This must come after the loop above has finished the years' totals.
    for (HolidayImportPlan::Year& year : plan.years)
        year.fresh = year.dates;
    for (const Holiday& holiday : ListedHolidays(state)) {
        const CalendarDate listed = holiday.date;
        if (!InRuns(dates.runs, listed))
            continue;
        ++plan.alreadyListed;
        // Only a listed date that falls on a weekend day was counted into freshOnWeekends, so only
        // such a date is taken off.
        plan.freshOnWeekends -= weekdays.isWorkingDay(listed) ? 0 : 1;
        const auto year = std::lower_bound(plan.years.begin(), plan.years.end(), listed.year(),
                                           [](const HolidayImportPlan::Year& y, int v) { return y.year < v; });
        if (year != plan.years.end() && year->year == listed.year())
            --year->fresh;
    }
    // Only the days not yet listed need room: 12 dates of which 5 are listed need 7 places.
    plan.fresh = dates.dateCount - plan.alreadyListed;
    plan.room = HolidayRoom(state);
    const bool holidaysFit = plan.fresh <= plan.room;
    const bool workingFits = plan.freshWorkingDates <= plan.workingRoom;
    // Both lists must have room, or neither gets anything; a file is not imported in part.
    plan.fits = holidaysFit && workingFits;

    QStringList lines;
    // The working days are told first. If neither list has room, the message speaks of the working
    // days alone and byYear stays empty.
    if (!workingFits) {
        lines << HolidayCalendar::tr("Working days in the file: %1, not listed yet: %2.")
                     .arg(plan.workingDates)
                     .arg(plan.freshWorkingDates);
        lines << HolidayCalendar::tr("Room left in the list of working days: %1 of %2. Nothing was added.")
                     .arg(plan.workingRoom)
                     .arg(kWorkingDateCapacity);
        plan.advice = HolidayCalendar::tr("Choose fewer years, or remove working days from the list first.");
        lines << plan.advice;
    } else if (!holidaysFit) {
        lines << HolidayCalendar::tr("Dates in the file: %1, not listed yet: %2.").arg(dates.dateCount).arg(plan.fresh);
        plan.byYear = HolidayCalendar::tr("By year: %1.").arg(YearCounts(plan.years));
        lines << plan.byYear;
        lines << HolidayCalendar::tr("Room left in the holiday list: %1 of %2. Nothing was added.")
                     .arg(plan.room)
                     .arg(state.HolidayCapacity);
        // The advice depends on the best single year. With room for 3 and a capacity of 100, years
        // of 12 and 13 fresh dates do not fit now but would in an empty list, so holidays must go
        // first. With room for 12, the first year fits and fewer years are advised. If each year
        // has more than 100 dates, neither helps.
        const auto anyYear = [&plan](const auto& fits) { return std::any_of(plan.years.begin(), plan.years.end(), fits); };
        // Removing holidays helps only a year whose dates would fit in an
        // empty list.
        if (anyYear([&plan](const HolidayImportPlan::Year& y) { return y.fresh <= plan.room; }))
            plan.advice = HolidayCalendar::tr("Fewer years will fit: choose fewer years.");
        else if (anyYear([&state](const HolidayImportPlan::Year& y) { return y.dates <= state.HolidayCapacity; }))
            plan.advice = HolidayCalendar::tr("Not even one year's dates fit: remove holidays from the list first.");
        else
            plan.advice = HolidayCalendar::tr("The file's dates do not fit even for one year: each year gives more "
                                              "than the %1 dates the list can hold.")
                              .arg(state.HolidayCapacity);
        lines << plan.advice;
    } else {
        // Worded as done although nothing is added yet, because ApplyHolidayImportPlan hands this
        // message on unchanged after the import.
        lines << HolidayCalendar::tr("Holidays added: %1").arg(plan.fresh);
        if (plan.alreadyListed > 0)
            lines << HolidayCalendar::tr("Already listed: %1").arg(plan.alreadyListed);
        if (plan.workingDates > 0)
            lines << HolidayCalendar::tr("Working days added: %1").arg(plan.freshWorkingDates);
        if (plan.workingDates > plan.freshWorkingDates)
            lines << HolidayCalendar::tr("Working days already listed: %1")
                         .arg(plan.workingDates - plan.freshWorkingDates);
        lines << DescribeSkipped(dates);
    }
    plan.message = lines.join(QLatin1Char('\n'));
    // Comes last, because it reads plan.fits and the two lists of days. It gets `file`, not
    // `dates`, for the names of the working days.
    NamePlannedDays(plan, state, file, daysToList);
    return plan;
}

// Carries out a plan made by PlanHolidayImport. The state must be the one the plan was made from,
// unchanged since: the plan holds the dates that were not listed then, and the room is checked
// here only by the asserts, which a build with NDEBUG leaves out.
HolidayImport ApplyHolidayImportPlan(CalendarState& state, const HolidayImportPlan& plan)
{
    // A refused plan returns before the first change, so the state stays as it was.
    if (!plan.fits)
        return {false, true, plan.message, {}, {}};
    // The plan was made of these lists: its dates fit in them.
    assert(plan.added.size() <= static_cast<std::size_t>(HolidayRoom(state)));
    assert(plan.addedWorking.size() <= static_cast<std::size_t>(WorkingDateRoom(state)));
    // A listed date keeps its own name; one without a name takes the file's.
    // The plan names listed dates only, so none is refused.
    for (const Holiday& named : plan.named)
        static_cast<void>(SetHolidayName(state, named.date, named.name));
    for (const Holiday& added : plan.added)
        AddHoliday(state, added.date, added.name);
    // Holds only the dates that AddWorkingDate accepted, so the result tells what was really added
    // to that list.
    std::vector<CalendarDate> addedWorking;
    for (const CalendarDate d : plan.addedWorking)
        if (AddWorkingDate(state, d))
            addedWorking.push_back(d);
    // The first value tells whether the state changed. It is false for a file whose dates are all
    // listed and named already, which is not a refusal. Giving a name to a listed date counts as a
    // change, though that date is not among the added ones.
    return {!plan.added.empty() || !plan.named.empty() || !addedWorking.empty(), false, plan.message, plan.added,
            std::move(addedWorking)};
}

// Plans and applies in one step, so the lists cannot change between the two.
HolidayImport ApplyHolidayCalendar(CalendarState& state, const HolidayCalendarDates& dates)
{
    return ApplyHolidayImportPlan(state, PlanHolidayImport(state, dates));
}

// ---- a file read ----

QString DescribeNothingToImport(const HolidayCalendarDates& dates)
{
    // The skipped counts follow the first sentence because they often explain it: a file of
    // meetings only gives no dates, and the line on timed events says why.
    QStringList lines;
    lines << (dates.span.all ? HolidayCalendar::tr("Nothing to import: the file gives no whole-day dates.")
                             : HolidayCalendar::tr("Nothing to import: the file gives no whole-day dates in %1.")
                                   .arg(YearSpanText(dates.span)));
    lines << DescribeSkipped(dates);
    return lines.join(QLatin1Char('\n'));
}

// Returns either the dates or a finished message that names the file. The kind of file is looked
// at first, then its bytes are read up to the size limit, and only then does the reader get them.
// Each step needs the one before it to have succeeded.
std::variant<HolidayCalendarDates, QString> ReadHolidayCalendarFile(const QString& path, YearSpan span,
                                                                    const HolidayCalendarReader& reader)
{
    if (const std::optional<QString> problem = NotACalendarFile(path))
        return ImportFailure(path, *problem);
    const std::variant<QByteArray, QString> read = ReadFileSafely(path, kHolidayCalendarReadLimit);
    if (const auto* problem = std::get_if<QString>(&read))
        return ImportFailure(path, *problem);
    HolidayCalendarContent content = reader(std::get<QByteArray>(read), span, {});
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content))
        return ImportFailure(path, DescribeHolidayCalendarProblem(*problem));
    auto& dates = std::get<HolidayCalendarDates>(content);
    // No dates count as a failure, so a caller that gets dates has at least one.
    if (dates.dateCount == 0)
        return ImportFailure(path, DescribeNothingToImport(dates));
    // `dates` is a reference into content, so a plain return would copy all the runs and names;
    // the move hands them over.
    return std::move(dates);
}

// Imports dates that have already been read. The file is not opened again: path serves only for
// the message, in which the plan's text becomes the second part.
HolidayImport ImportHolidayCalendarDates(CalendarState& state, const QString& path, const HolidayCalendarDates& dates)
{
    HolidayImport import = ApplyHolidayCalendar(state, dates);
    import.message = import.refused ? ImportFailure(path, import.message)
                                    : HolidayCalendar::tr("Holidays imported from the calendar file \"%1\".\n%2")
                                          .arg(IsolatedPath(path), import.message);
    return import;
}

// The whole way from a path to the changed lists. A file that cannot be read gives a refused
// import with the reader's message, and the state is not touched.
HolidayImport ImportHolidayCalendar(CalendarState& state, const QString& path, YearSpan span,
                                    const HolidayCalendarReader& reader)
{
    std::variant<HolidayCalendarDates, QString> read = ReadHolidayCalendarFile(path, span, reader);
    if (const auto* problem = std::get_if<QString>(&read))
        return {false, true, *problem, {}, {}};
    return ImportHolidayCalendarDates(state, path, std::get<HolidayCalendarDates>(read));
}

} // namespace daytab
