// --import and --export: holidays from and to iCalendar files.
#include "cli/region_commands.h"
#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "cli/working_date_commands.h"
#include "ical/holiday_calendar.h"
#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"

#include <optional>
#include <ostream>

namespace daytab {

// The holidays added to the settings, which are then saved; the summary and
// the dates added go to standard output once the settings file is written.
int RunImport(const Request& request, const Streams& streams)
{
    // The calendar file is read and expanded before the settings are locked:
    // the lock is held only from the settings' read to their save.
    const std::variant<HolidayCalendarDates, QString> dates =
        ReadHolidayCalendarFile(request.calendarFile, request.years);
    if (const auto* problem = std::get_if<QString>(&dates)) {
        Say(streams.err, *problem);
        return 1;
    }
    std::optional<SettingsToChange> read = ReadSettingsToChange(request, streams);
    if (!read)
        return 1;
    CalendarState& state = read->state;
    const HolidayImport import =
        ImportHolidayCalendarDates(state, request.calendarFile, std::get<HolidayCalendarDates>(dates));
    if (import.refused) {
        Say(streams.err, import.message);
        return 1;
    }
    if (import.changed) {
        if (!SaveSettingsState(state, request, streams))
            return 1;
    }
    streams.out << Escaped(ForTerminal(import.message), true).toLocal8Bit().constData() << '\n';
    for (const Holiday& holiday : import.added)
        WriteHoliday(streams.out, holiday);
    for (const CalendarDate d : import.addedWorking)
        WriteWorkingDate(streams.out, Holiday(d));
    return Finish(streams.out, streams.err, 0);
}

// The holidays of the settings written to the calendar file.
int RunExport(const Request& request, const Streams& streams)
{
    std::optional<CalendarState> read =
        ReadSettingsState(request.settingsFile, false, NoSettingsFileNote(request), streams.err);
    if (!read)
        return 1;
    const CalendarState& state = *read;
    const RegionCalendar& region = RegionToCount(request, state);
    ExportedDays more = RegionDaysInSpan(region, request.years, streams.err);
    more.workdays = MakeUpDaysInSpan(state, region, request.years);
    const std::optional<QString> problem =
        ExportHolidayCalendar(state, request.calendarFile, QDateTime::currentDateTimeUtc(), more);
    if (problem) {
        Say(streams.err, *problem);
        return 1;
    }
    return Finish(streams.out, streams.err, 0);
}

} // namespace daytab
