#pragma once

// Where the settings file lives and how it is saved and read: its folders,
// the messages about it, and the settings into the state.

#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "storage/settings_file_format.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace daytab {

inline constexpr char kSettingsFileName[] = "daytab.dat";

// The file's path: "daytab.dat" joined to the folder.
QString BuildSettingsFilePath(const QString& dir);

// The two folders the settings file may lie in.
struct SettingsFileFolders {
    QString program;   // the folder that holds the program's executable
    QString user;      // the user's own data folder; need not exist yet
    // The program runs from the folder it was installed to (by its package
    // or `cmake --install`): it never writes there, whoever runs it.
    bool installed = false;
    // A settings file the user chose (`daytab --settings FILE`, Open Settings
    // File..., Save Settings As...), absolute: when set, Save and Read take
    // it and no other, and the folders above only tell the default file.
    QString chosen = {};

    friend bool operator==(const SettingsFileFolders&, const SettingsFileFolders&) = default;
};

// The user's own data folder: QStandardPaths::AppDataLocation, which is
// $XDG_DATA_HOME/daytab (~/.local/share/daytab) once the application name is
// "daytab".  Empty when no such folder is known.
QString UserSettingsFileFolder();

// Whether `folder` is a program folder that an installation made: the
// installed desktop entry stands at its place relative to it
// (../share/applications/daytab.desktop from bin/).  A build tree or a folder
// the program was copied to has none.
bool IsInstalledProgramFolder(const QString& folder);

// The running program's folders: QCoreApplication::applicationDirPath() and
// UserSettingsFileFolder(), and whether the program's folder is an installed
// one.  Needs the application object.
SettingsFileFolders ProgramSettingsFileFolders();

// The file Save writes.  The chosen file when there is one.  For an installed program always the user's own file
// (empty when the user's folder is unknown).  Otherwise the one beside the
// program when the program's folder is writable.  Otherwise the user's own file once it exists (anything
// standing there counts, a link that leads nowhere too); before that the file
// beside the program when it is an ordinary file that the user may write,
// reached through none but the user's own or root's links (IsWritableOwnFile);
// else the user's own file, to be created.  Empty when the user's folder is
// unknown and the user's own file is due.
QString SettingsFileToSave(const SettingsFileFolders& folders);

// The file Read reads.  The one Save writes, with one exception: when that is
// not a chosen file but the user's own file and it does not exist, the file beside the program, if
// there is one, is read instead (a shared default that whoever installed the
// program put there).
QString SettingsFileToRead(const SettingsFileFolders& folders);

// Who reads a message about the file: the window, whose Save and Read it may
// name, or the command line, which has neither.
enum class FileMessageReader { Window, CommandLine };

// The problem in plain words and what the user can do about it, without the
// file's name.  A damaged file is said to be left as it is and to be mendable
// in a text editor; the window's reader is told that Save would replace it
// with the window's settings.
QString DescribeSettingsFileProblem(const SettingsFileProblem& problem,
                                    FileMessageReader reader = FileMessageReader::Window);

// What the user is told when a file was read without some of its names: how
// many were left out and on which lines, and that the dates were read.
// Empty when every name was taken.
QString DescribeNamesLeftOut(const CalendarSettings& settings);

// A message about lines of the file that were left out: `message` with %1
// the number of `lines` and %2 their numbers, in the locale's digits (the
// first ten and how many more).
QString LinesLeftOutText(const QString& message, const std::vector<int>& lines);

// DescribeNamesLeftOut and the working days left out
// (DescribeWorkingDatesLeftOut) below a line that names the file at `path`;
// empty when every line was taken.
QString NamesLeftOutNote(const QString& path, const CalendarSettings& settings);

// Copies the settings into the state: WeekendDays[1..7], and the holidays
// with their names into an emptied list through AddHoliday, so that they
// stand in order, each date once, in Holidays[1..HolidayCount]; the slots
// above are cleared; the working dates in order, each once, the first
// kWorkingDateCapacity; and the region's holidays loaded into Region (none
// for an empty or unknown code).  Nothing else of the state is touched.
void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings);

// Writes the settings (FormatSettingsFile) to the file at `path` with
// WriteFileSafely, first creating its folder when it is missing.  Returns
// nothing once the settings are on the disk, else a message for the user
// that names the file, the problem, what became of the file and the
// system's reason.
[[nodiscard]] std::optional<QString> SaveCalendarSettings(const CalendarSettings& settings, const QString& path);

// Whether there is no file at `path` at all: nothing stands there.  The one
// test of the window's Read and of the command line for "no settings file":
// a link that leads nowhere, a folder or a file that cannot be read is no
// missing file, and reading it gives its reason.
bool SettingsFileIsMissing(const QString& path);

// Reads the file at `path` with ReadFileSafely and checks it.  Returns its
// settings, or when anything is wrong with it (a missing file too) a message
// for `reader` that names the file and the problem and says what can be done.
// `missing`, if given, tells whether the problem is that nothing stands
// there, also when something did a moment before.
[[nodiscard]] std::variant<CalendarSettings, QString> ReadCalendarSettings(const QString& path,
                                                             FileMessageReader reader = FileMessageReader::Window,
                                                             bool* missing = nullptr);

// SaveCalendarSettings of the state's settings (CalendarSettingsOf) to
// SettingsFileToSave(folders); also reports a file
// that has nowhere to go (no writable program folder and no user's folder).
[[nodiscard]] std::optional<QString> SaveCalendar(const CalendarState& state, const SettingsFileFolders& folders);

// The message for a file that has nowhere to go (SettingsFileToSave is empty).
QString NowhereToSave(const SettingsFileFolders& folders);

// Replaces the weekend days and the holiday list with those read by
// ReadCalendarSettings(SettingsFileToRead(folders)).  When the file is
// refused the state is left exactly as it was and the message is returned.
// CurrentMonth, the month grid, the selection and HolidayCapacity are never
// touched.  When the file is read but some of its names are left out,
// `note`, when given, gets a message that names the file and says which
// (else it is emptied).
[[nodiscard]] std::optional<QString> LoadCalendar(CalendarState& state, const SettingsFileFolders& folders,
                                    QString* note = nullptr);

} // namespace daytab
