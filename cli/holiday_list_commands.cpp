// --list and --remove-before: the holiday list of the settings file.
#include "cli/given_date.h"
#include "cli/region_commands.h"
#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "cli/working_date_commands.h"
#include "model/calendar.h"
#include "storage/settings_file_lock.h"

#include <ostream>

namespace daytab {

// Every holiday of the settings, in order, then the region's public
// holidays and the subscriptions' days in the years asked for, each name
// followed by its source in brackets, then the working dates.
int RunList(const Request& request, const Streams& streams)
{
    std::optional<CalendarState> read =
        ReadSettingsState(request.settingsFile, false, NoSettingsFileNote(request), streams.err);
    if (!read)
        return 1;
    CalendarState& state = *read;
    state.Region = RegionToCount(request, state);
    for (const Holiday& holiday : ListedHolidays(state))
        WriteHoliday(streams.out, holiday);
    for (const Holiday& holiday : RegionDaysInSpan(state.Region, request.years, streams.err).days)
        WriteHoliday(streams.out, holiday);
    for (const Subscription& s : state.Subscriptions)
        for (const Holiday& day : s.days)
            if (day.date.year() >= request.years.first && day.date.year() <= request.years.last)
                WriteHoliday(streams.out, SubscribedDayToList(day, s));
    for (const Holiday& day : WorkingDatesToList(state, request.years))
        WriteWorkingDate(streams.out, day);
    return Finish(streams.out, streams.err, 0);
}

// The holidays before the date taken out of the settings, which are then
// saved; the count goes to standard output once the file is written.
int RunRemoveBefore(const Request& request, const Streams& streams)
{
    // Read, changed and written under the file's lock, as --import does.
    std::variant<DateToChange, int> read = ReadDateToChange(request, streams);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    CalendarState& state = std::get<DateToChange>(read).settings.state;
    const CalendarDate before = std::get<DateToChange>(read).date;
    const int removed = RemoveHolidaysBefore(state, before);
    if (removed > 0) {
        if (!SaveSettingsState(state, request, streams))
            return 1;
    }
    streams.out << CommandLine::tr("Holidays removed: %1, still listed: %2")
                       .arg(removed)
                       .arg(state.HolidayCount)
                       .toLocal8Bit()
                       .constData()
                << '\n';
    return Finish(streams.out, streams.err, 0);
}

} // namespace daytab
