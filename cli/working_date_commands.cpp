// --work and --no-work: the user's working dates in the settings file, and
// how --list prints them.
#include "cli/working_date_commands.h"

#include "cli/given_date.h"
#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "model/calendar.h"
#include "model/day_marking.h"
#include "model/working_calendar.h"
#include "model/working_dates.h"
#include "text/iso_date.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace daytab {

std::vector<CalendarDate> MakeUpDaysInSpan(const CalendarState& state, const RegionCalendar& region, YearSpan span)
{
    const int first = span.all ? region.firstYear : span.first, last = span.all ? region.lastYear : span.last;
    std::vector<CalendarDate> days;
    // A make-up day on the user's own holiday list stays a holiday.
    for (const CalendarDate d : region.makeUpDays())
        if (d.year() >= first && d.year() <= last && !IsHoliday(state, d))
            days.push_back(d);
    return days;
}

std::vector<Holiday> WorkingDatesToList(const CalendarState& state, YearSpan span)
{
    std::vector<Holiday> days;
    for (const CalendarDate d : ListedWorkingDates(state))
        days.emplace_back(d);
    const RegionCalendar& region = state.Region;
    for (const CalendarDate d : MakeUpDaysInSpan(state, region, span)) {
        const std::string name = "Make-up day (" + region.code + ")";
        const auto mine = std::find_if(days.begin(), days.end(), [d](const Holiday& h) { return h.date == d; });
        if (mine != days.end())
            mine->name = name;
        else
            days.emplace_back(d, name);
    }
    std::sort(days.begin(), days.end(), [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
    return days;
}

void WriteWorkingDate(std::ostream& out, const Holiday& day)
{
    std::ostringstream line;
    WriteHoliday(line, day);
    std::string text = std::move(line).str();
    text.pop_back();   // the line end
    out << text << "\tworking\n";
}

// Marks the date as the window's "Working Day" (--work) or "Non-Working
// Day" (--no-work) does, under the lock of the settings file, saves it and
// says what the date now is.
int RunWork(const Request& request, const Streams& streams)
{
    std::variant<DateToChange, int> read = ReadDateToChange(request, streams);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    CalendarState& state = std::get<DateToChange>(read).settings.state;
    const CalendarDate date = std::get<DateToChange>(read).date;
    const CalendarState before = state;
    const bool work = request.action == Request::Action::Work;
    // As the window's marker stops a click on the choice already shown, a
    // date that is what was asked for already is left alone.
    const bool already = WorkingCalendar(state).isWorkingDay(date) == work;
    const DateMarking marking = already ? DateMarking::Done
                                : work  ? MarkDateWorking(state, date)
                                        : MarkDateNonWorking(state, date);
    if (marking == DateMarking::WorkingDateListFull) {
        Say(streams.err, CommandLine::tr("Cannot add more working days: the list holds %1 already. Remove some "
                                         "with --no-work first.")
                             .arg(kWorkingDateCapacity));
        return 1;
    }
    if (marking == DateMarking::HolidayListFull) {
        Say(streams.err, CommandLine::tr("Cannot add more holidays: the list holds %1 already. Remove some with "
                                         "--remove-before first.")
                             .arg(kHolidayCapacity));
        return 1;
    }
    if (state != before) {
        if (!SaveSettingsState(state, request, streams))
            return 1;
    }
    // The date as the answers write it, for a script to read.
    char iso[kIsoDateLength];
    WriteIsoDate(date, iso);
    const QString said = QString::fromLatin1(iso, kIsoDateLength);
    const QString now = WorkingCalendar(state).isWorkingDay(date) ? CommandLine::tr("%1 is a working day.").arg(said)
                                                                  : CommandLine::tr("%1 is a non-working day.").arg(said);
    streams.out << now.toLocal8Bit().constData() << '\n';
    return Finish(streams.out, streams.err, 0);
}

} // namespace daytab
