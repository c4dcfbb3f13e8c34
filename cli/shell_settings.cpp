#include "shell_settings.h"

#include "cli/given_date.h"
#include "cli/shell_output.h"
#include "model/calendar.h"
#include "storage/settings_file.h"
#include "text/date_text.h"
#include "text/message_text.h"

#include <QDate>

namespace daytab {

std::optional<CalendarState> ReadSettingsState(const QString& settingsFile, bool mayBeNew, const QString& noFileNote,
                                               std::ostream& err)
{
    CalendarState state;
    SetStartupDefaults(state, FromQDate(QDate::currentDate()));
    QString path = settingsFile;
    if (path.isEmpty())
        path = SettingsFileToRead(ProgramSettingsFileFolders());
    // Only nothing at all is no file: a link that leads nowhere, a folder or
    // a file that cannot be read is reported as the window's Read reports it.
    if ((settingsFile.isEmpty() || mayBeNew) && (path.isEmpty() || SettingsFileIsMissing(path))) {
        Say(err, noFileNote.arg(Quoted(path)));
        return state;
    }
    bool missing = false;
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path, FileMessageReader::CommandLine, &missing);
    if (auto* problem = std::get_if<QString>(&read)) {
        // Gone between the look and the read: no file after all.
        if ((settingsFile.isEmpty() || mayBeNew) && missing) {
            Say(err, noFileNote.arg(Quoted(path)));
            return state;
        }
        Say(err, *problem);
        return std::nullopt;
    }
    const CalendarSettings& settings = std::get<CalendarSettings>(read);
    if (const QString note = NamesLeftOutNote(path, settings); !note.isEmpty())
        Say(err, note);
    ApplyCalendarSettings(state, settings);
    return state;
}

std::optional<SettingsToChange> ReadSettingsToChange(const Request& request, const Streams& streams)
{
    SettingsToChange settings;
    const QString& settingsFile = request.settingsFile;
    const QString target = settingsFile.isEmpty() ? SettingsFileToSave(ProgramSettingsFileFolders()) : settingsFile;
    if (!target.isEmpty()) {
        std::variant<SettingsFileLock, QString> taken = SettingsFileLock::Take(target);
        if (const auto* problem = std::get_if<QString>(&taken)) {
            Say(streams.err, *problem);
            return std::nullopt;
        }
        settings.lock.emplace(std::move(std::get<SettingsFileLock>(taken)));
    }
    std::optional<CalendarState> read =
        ReadSettingsState(settingsFile, true, StartingWithDefaultsNote(), streams.err);
    if (!read)
        return std::nullopt;
    settings.state = std::move(*read);
    return settings;
}

std::variant<DateToChange, int> ReadDateToChange(const Request& request, const Streams& streams)
{
    const GivenDate given = ReadGivenDate(request.dates.front(), QLocale());
    if (const std::optional<QString> problem = DateProblem(given, request.dates.front()))
        return UsageError(streams.err, *problem);
    std::optional<SettingsToChange> settings = ReadSettingsToChange(request, streams);
    if (!settings)
        return 1;
    return DateToChange{given.date, std::move(*settings)};
}

const RegionCalendar& RegionToCount(const Request& request, const CalendarState& state)
{
    return request.region ? *request.region : state.Region;
}

QString StartingWithDefaultsNote()
{
    return CommandLine::tr("No settings file %1; starting with Saturday and Sunday off and no holidays.");
}

QString NoSettingsFileNote(const Request& request)
{
    using Action = Request::Action;
    const bool counting =
        request.action == Action::Add || request.action == Action::Subtract || request.action == Action::Count;
    if (!request.region || request.region->isNone())
        return counting ? CommandLine::tr("No settings file %1; counting with Saturday and Sunday off and no "
                                          "holidays.")
                        : StartingWithDefaultsNote();
    const QString code = Isolated(QString::fromStdString(request.region->code));
    //: %1 the settings file, %2 the code of a region such as DE-BY.
    return counting ? CommandLine::tr("No settings file %1; counting with Saturday and Sunday off and the public "
                                      "holidays of %2.")
                          .arg(QStringLiteral("%1"), code)
                    //: %1 the settings file, %2 the code of a region such as DE-BY.
                    : CommandLine::tr("No settings file %1; starting with Saturday and Sunday off, an empty holiday "
                                      "list and the public holidays of %2.")
                          .arg(QStringLiteral("%1"), code);
}

bool SaveSettingsState(const CalendarState& state, const Request& request, const Streams& streams)
{
    const std::optional<QString> problem = request.settingsFile.isEmpty()
                                               ? SaveCalendar(state, ProgramSettingsFileFolders())
                                               : SaveCalendarSettings(CalendarSettingsOf(state), request.settingsFile);
    if (problem)
        Say(streams.err, *problem);
    return !problem;
}

} // namespace daytab
