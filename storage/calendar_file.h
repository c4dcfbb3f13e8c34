#pragma once

#include "model/calendar_date.h"
#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "storage/safe_file.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace daytab {

// The calendar data file "daytab.dat": the weekend days and the holiday list,
// one item per line, every line ended by CR LF.
//
//   line 1        "--- Weekends ----------"       (never compared when read)
//   lines 2..8    "true" / "false" for Sunday .. Saturday
//   line 9        "--- Holidays ----------"       (never compared when read)
//   line 10       N, the number of holidays
//   lines 11..10+N  the holidays as month/day/year, e.g. 12/25/1991
//
// Sections may follow, each a header line made like the two above and its
// lines, each written only when it has something to say, in this order:
//
//   "--- Names ----------"    then one line per named holiday, in list order:
//                             its date as lines 11..10+N write it, a tab, and
//                             its name in UTF-8, e.g. 12/25/1991<TAB>Christmas Day
//   "--- Region ----------"   then one line: the ISO code of the region whose
//                             public holidays count, e.g. DE-BY
//   "--- Working days ----------"   then one line per working date, as
//                             lines 11..10+N write dates (working_dates_section.h)
//   "--- Subscriptions ----------"   then the subscribed calendars, each with
//                             the last good copy of its days (subscriptions_section.h)
//
// A file without names or region is what the program wrote before either,
// and a program that reads only the first 10+N lines reads the others the
// same.  Lines 1..10+N are plain ASCII and are read as single bytes.  Any
// other byte in a weekend line or a date gets the file refused, and so does
// a file saved as UTF-16 or overwritten with binary data.  A names line that
// cannot be taken costs that name only: the rest of the file is still read.

inline constexpr char kCalendarFileName[] = "daytab.dat";

// The most bytes LoadCalendar ever reads.  A file written by SaveCalendar
// is at most about 83 KiB without subscriptions (1.3 KiB without names, and
// at most 100 names of 200 characters of up to 4 bytes each), and each
// subscription adds at most about 820 KiB (1000 named days); anything past
// this bound is never looked at.
inline constexpr qsizetype kCalendarFileReadLimit = 4 * 1024 * 1024;

// The file's path: "daytab.dat" joined to the folder.
QString BuildCalendarFilePath(const QString& dir);

// The two folders the data file may lie in.
struct CalendarFileFolders {
    QString program;   // the folder that holds the program's executable
    QString user;      // the user's own data folder; need not exist yet
    // The program runs from the folder it was installed to (by its package
    // or `cmake --install`): it never writes there, whoever runs it.
    bool installed = false;

    friend bool operator==(const CalendarFileFolders&, const CalendarFileFolders&) = default;
};

// The user's own data folder: QStandardPaths::AppDataLocation, which is
// $XDG_DATA_HOME/daytab (~/.local/share/daytab) once the application name is
// "daytab".  Empty when no such folder is known.
QString UserCalendarFileFolder();

// Whether `folder` is a program folder that an installation made: the
// installed desktop entry stands at its place relative to it
// (../share/applications/daytab.desktop from bin/).  A build tree or a folder
// the program was copied to has none.
bool IsInstalledProgramFolder(const QString& folder);

// The running program's folders: QCoreApplication::applicationDirPath() and
// UserCalendarFileFolder(), and whether the program's folder is an installed
// one.  Needs the application object.
CalendarFileFolders ProgramCalendarFileFolders();

// The file Save writes.  For an installed program always the user's own file
// (empty when the user's folder is unknown).  Otherwise the one beside the
// program when the program's folder is writable.  Otherwise the user's own file once it exists (anything
// standing there counts, a link that leads nowhere too); before that the file
// beside the program when it is an ordinary file that the user may write,
// reached through none but the user's own or root's links (IsWritableOwnFile);
// else the user's own file, to be created.  Empty when the user's folder is
// unknown and the user's own file is due.
QString CalendarFileToSave(const CalendarFileFolders& folders);

// The file Read reads.  The one Save writes, with one exception: when that is
// the user's own file and it does not exist, the file beside the program, if
// there is one, is read instead (a shared default that whoever installed the
// program put there).
QString CalendarFileToRead(const CalendarFileFolders& folders);

// Why a file was not read.  `line` is the 1-based line concerned (0 when the
// problem is not about one line).
struct CalendarFileProblem {
    enum class Kind {
        Missing,         // there is no file
        Empty,           // the file holds nothing at all
        NotText,         // the file is no plain text: UTF-16, or binary data
        EndsEarly,       // the file ends before `line`
        TooLarge,        // `line` does not start within the first kCalendarFileReadLimit bytes
        BadWeekendLine,  // `line` (2..8) says neither "true" nor "false"
        BadCount,        // the holiday count on `line` is missing, below 0, above 100 or not a 16-bit number
        BadDate,         // `line` does not hold a valid date
        NoWorkingDay,    // all seven weekdays are weekend days
        UnknownRegion,   // `line` names a region, `region`, whose holidays the program does not have
    };
    Kind kind = Kind::Missing;
    int line = 0;
    QString region = {};   // UnknownRegion: the code as the file gives it

    friend bool operator==(const CalendarFileProblem&, const CalendarFileProblem&) = default;
};

using CalendarFileContent = std::variant<CalendarSettings, CalendarFileProblem>;

// The bytes SaveCalendar writes for the settings: the same value that
// ParseCalendarFile reads back from them.  The settings are written as they
// are: in the form NormalizedSettings gives, with at most kHolidayCapacity
// holidays, a file reads back as they were.
QByteArray FormatCalendarFile(const CalendarSettings& settings);

// Reads the file's bytes.  Lines end in LF, with or without a CR before it,
// or in CR alone when the bytes hold no LF at all; a last line without a line
// end counts.  Every line is read trimmed of blanks
// and stray CRs.  The header lines are never compared.  A weekend line must
// say "true" or "false" in any letter case, and the count line must start
// with a number from 0 to 100; otherwise the file is damaged and refused as a
// whole.  An empty file is Empty; a file that starts with a UTF-16 byte
// order mark, or a line read that holds a control character other than a
// tab, is NotText.  The holidays come back as the file lists them.  When
// `wholeFile` is false the bytes are only the start of a longer file: a last
// line without a line end may be cut and does not count, and a line that is
// not there is reported as TooLarge instead of EndsEarly.  After line 10+N
// only the sections above are read, and other lines are passed over; a
// names line never gets the file refused, a region that the program does
// not know is UnknownRegion.
CalendarFileContent ParseCalendarFile(std::string_view bytes, bool wholeFile = true);

// Who reads a message about the file: the window, whose Save and Read it may
// name, or the command line, which has neither.
enum class FileMessageReader { Window, CommandLine };

// The problem in plain words and what the user can do about it, without the
// file's name.  A damaged file is said to be left as it is and to be mendable
// in a text editor; the window's reader is told that Save would replace it
// with the window's settings.
QString DescribeCalendarFileProblem(const CalendarFileProblem& problem,
                                    FileMessageReader reader = FileMessageReader::Window);

// What the user is told when a file was read without some of its names: how
// many were left out and on which lines, and that the dates were read.
// Empty when every name was taken.
QString DescribeNamesLeftOut(const CalendarSettings& settings);

// The numbers of the lines, in the locale's digits: the first ten and how
// many more.
QString LineNumbersText(const std::vector<int>& lines);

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

// Writes the settings (FormatCalendarFile) to the file at `path` with
// WriteFileSafely, first creating its folder when it is missing.  Returns
// nothing once the settings are on the disk, else a message for the user
// that names the file, the problem, what became of the file and the
// system's reason.
std::optional<QString> SaveCalendarSettings(const CalendarSettings& settings, const QString& path);

// Whether there is no file at `path` at all: nothing stands there.  The one
// test of the window's Read and of the command line for "no settings file":
// a link that leads nowhere, a folder or a file that cannot be read is no
// missing file, and reading it gives its reason.
bool CalendarFileIsMissing(const QString& path);

// Reads the file at `path` with ReadFileSafely and checks it.  Returns its
// settings, or when anything is wrong with it (a missing file too) a message
// for `reader` that names the file and the problem and says what can be done.
// `missing`, if given, tells whether the problem is that nothing stands
// there, also when something did a moment before.
std::variant<CalendarSettings, QString> ReadCalendarSettings(const QString& path,
                                                             FileMessageReader reader = FileMessageReader::Window,
                                                             bool* missing = nullptr);

// SaveCalendarSettings of the state's settings (CalendarSettingsOf) to
// CalendarFileToSave(folders); also reports a file
// that has nowhere to go (no writable program folder and no user's folder).
std::optional<QString> SaveCalendar(const CalendarState& state, const CalendarFileFolders& folders);

// The message for a file that has nowhere to go (CalendarFileToSave is empty).
QString NowhereToSave(const CalendarFileFolders& folders);

// Replaces the weekend days and the holiday list with those read by
// ReadCalendarSettings(CalendarFileToRead(folders)).  When the file is
// refused the state is left exactly as it was and the message is returned.
// CurrentMonth, the month grid, the selection and HolidayCapacity are never
// touched.  When the file is read but some of its names are left out,
// `note`, when given, gets a message that names the file and says which
// (else it is emptied).
std::optional<QString> LoadCalendar(CalendarState& state, const CalendarFileFolders& folders,
                                    QString* note = nullptr);

} // namespace daytab
