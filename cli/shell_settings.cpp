#include "shell_settings.h"

#include "calendar.h"
#include "calendar_file.h"
#include "date_text.h"
#include "shell_output.h"

#include <QDate>
#include <QFileInfo>

namespace daytab {

std::variant<CalendarState, QString> ReadSettingsState(const QString& settingsFile, bool mayBeNew,
                                                       const QString& noFileNote, std::ostream& err)
{
    CalendarState state;
    SetStartupDefaults(state, FromQDate(QDate::currentDate()));
    QString path = settingsFile;
    if (path.isEmpty())
        path = CalendarFileToRead(ProgramCalendarFileFolders());
    if (settingsFile.isEmpty() || mayBeNew) {
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            Say(err, noFileNote.arg(Quoted(path)));
            return state;
        }
    }
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    ApplyCalendarSettings(state, std::get<CalendarSettings>(read));
    return state;
}

} // namespace daytab
