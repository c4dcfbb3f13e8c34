#include "calendar_save.h"

#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"
#include "storage/safe_file.h"
#include "storage/storage_messages.h"
#include "text/message_text.h"

#include <utility>
#include <variant>

namespace daytab {

FileBeforeSave LookBeforeSave(const QString& path, const CalendarSettings& lastSeen, const CalendarSettings& window)
{
    FileBeforeSave look;
    look.path = path;
    if (SettingsFileIsMissing(path))
        return look;
    bool missing = false;
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path, FileMessageReader::Window, &missing);
    if (auto* problem = std::get_if<QString>(&read)) {
        if (missing)
            return look;   // gone meanwhile: missing after all
        look.kind = FileBeforeSave::Kind::Unreadable;
        look.problem = std::move(*problem);
        if (const std::optional<QString> target = DanglingLinkTarget(path)) {
            look.kind = FileBeforeSave::Kind::DanglingLink;
            look.target = *target;
            look.problem = SettingsFile::tr("%1 is a symbolic link to %2, which is gone: there is no such file "
                                            "any more.")
                               .arg(IsolatedPath(path), IsolatedPath(*target));
        }
        return look;
    }
    const CalendarSettings file = NormalizedSettings(std::move(std::get<CalendarSettings>(read)));
    if (file == NormalizedSettings(lastSeen) || file == NormalizedSettings(window)) {
        look.kind = FileBeforeSave::Kind::Unchanged;
        return look;
    }
    look.kind = FileBeforeSave::Kind::Changed;
    look.file = file;
    look.difference = CompareSettings(lastSeen, window, file);
    look.merge = MergeSettings(lastSeen, window, file);
    return look;
}

SaveOutcome SaveLookingFirst(const CalendarState& state, const CalendarSettings& lastSeen,
                             const SettingsFileFolders& folders, const SaveQuestion& ask,
                             const SettingsFileLockTaker& take)
{
    const auto failed = [](QString problem) { return SaveOutcome{SaveOutcome::Kind::Failed, {}, std::move(problem)}; };
    const QString path = SettingsFileToSave(folders);
    if (path.isEmpty())
        return failed(NowhereToSave(folders));
    const CalendarSettings window = CalendarSettingsOf(state);
    std::optional<FileBeforeSave> asked;   // what the last answer was given to
    std::optional<SaveAnswer> answer;
    for (;;) {
        std::variant<SettingsFileLock, QString> lock = take ? take(path) : SettingsFileLock::Take(path);
        if (auto* problem = std::get_if<QString>(&lock)) {
            if (problem->isEmpty())
                return {SaveOutcome::Kind::Cancelled, {}, {}};
            return failed(std::move(*problem));
        }
        const FileBeforeSave look = LookBeforeSave(path, lastSeen, window);
        CalendarSettings toWrite = window;
        if (look.kind != FileBeforeSave::Kind::Missing && look.kind != FileBeforeSave::Kind::Unchanged) {
            if (!answer || look != *asked) {
                lock = QString();   // the lock is not held while the user thinks
                asked = look;
                answer = ask(look);
                if (*answer == SaveAnswer::Cancel || look.kind == FileBeforeSave::Kind::DanglingLink)
                    return {SaveOutcome::Kind::Cancelled, {}, {}};
                continue;
            }
            if (*answer == SaveAnswer::Merge)
                toWrite = look.merge.merged;
        }
        // What is written is what a Read of the file gives back.
        CalendarSettings written = NormalizedSettings(std::move(toWrite));
        if (std::optional<QString> problem = SaveCalendarSettings(written, path))
            return failed(std::move(*problem));
        return {SaveOutcome::Kind::Saved, std::move(written), {}};
    }
}

} // namespace daytab
