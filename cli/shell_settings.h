#pragma once

#include "cli/request.h"
#include "model/calendar_state.h"
#include "storage/settings_file_lock.h"

#include <QString>

#include <iosfwd>
#include <optional>
#include <variant>

namespace daytab {

// The settings of the file the window's Read reads (or of `settingsFile`)
// in a state, or nothing once the message why the file cannot be read is
// said on `err`.  No file at all
// (SettingsFileIsMissing) gives the start-up settings, and `noFileNote` (with
// %1 for the file) on `err`; so does a missing `settingsFile` when
// `mayBeNew`.
// A file read without some of its names is read, and says so on `err`.
[[nodiscard]] std::optional<CalendarState> ReadSettingsState(const QString& settingsFile, bool mayBeNew,
                                                             const QString& noFileNote, std::ostream& err);
// The region a command counts with: the one --region names, else the
// settings' own.
const RegionCalendar& RegionToCount(const Request& request, const CalendarState& state);

// The note for a command that changes the settings when there is no file
// yet: it starts from the start-up settings (%1 for the file).
QString StartingWithDefaultsNote();

// The note for a command that reads the settings when there is no file (%1
// for the file): what it counts (--add, --subtract, --count) or lists
// (--list, --export) instead, Saturday and Sunday off and no holidays, or the
// public holidays of the region that --region names.
QString NoSettingsFileNote(const Request& request);

// The settings of a command that changes them, read under the lock of
// request.settingsFile (or when it is empty of the file the window's Save
// writes), so that no other Save or command writes between the read and
// the write; held until the value goes.  A file not there yet gives the
// start-up settings, with StartingWithDefaultsNote on standard error.
struct SettingsToChange {
    std::optional<SettingsFileLock> lock;   // none when there is nowhere to save
    CalendarState state;
};

// The settings to change; none when they or the lock cannot be had, which
// is said on standard error (the exit status is then 1).
[[nodiscard]] std::optional<SettingsToChange> ReadSettingsToChange(const Request& request, const Streams& streams);

// A command that changes the settings for one date (--remove-before,
// --work, --no-work): the date of request.dates.front() and the settings
// read under the lock; or, when the date is wrong (a usage error) or the
// settings cannot be had (said on standard error), the exit status.
struct DateToChange {
    CalendarDate date;
    SettingsToChange settings;
};
[[nodiscard]] std::variant<DateToChange, int> ReadDateToChange(const Request& request, const Streams& streams);

// Saves the state to request.settingsFile, or when it is empty to the file
// the window's Save writes.  Returns whether it was saved; when not, the
// message is on standard error (the exit status is then 1).
[[nodiscard]] bool SaveSettingsState(const CalendarState& state, const Request& request, const Streams& streams);

} // namespace daytab
