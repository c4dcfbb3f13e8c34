#pragma once

#include "calendar_date.h"
#include "calendar_state.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

class QIODevice;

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
// The file is plain ASCII.  It is read as single bytes; any other byte just
// makes its line fail to read as "true" or as a date.

inline constexpr char kCalendarFileName[] = "daytab.dat";

// The most bytes LoadCalendar ever reads.  A file written by SaveCalendar
// is at most about 1.3 KiB; anything past this bound is never looked at.
inline constexpr qsizetype kCalendarFileReadLimit = 64 * 1024;

// The file's path: the directory, the platform's directory separator and
// "daytab.dat".  No separator is added when the directory already ends in one.
QString BuildCalendarFilePath(const QString& dir);

// The settings the file carries.
struct CalendarSettings {
    std::array<Flag, 8> WeekendDays{};        // 1 = Sunday .. 7 = Saturday; 0 unused
    std::vector<CalendarDate> Holidays;       // ascending, at most kHolidayCapacity

    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// Why a file was not accepted.  `line` is the 1-based line concerned (0 when
// the problem is not about one line).
struct CalendarFileProblem {
    enum class Kind {
        Missing,         // there is no file
        CannotOpen,      // the file exists but cannot be opened (`reason`)
        ReadFailed,      // reading it failed (`reason`)
        EndsEarly,       // the file ends before `line`
        TooLarge,        // `line` does not start within the first kCalendarFileReadLimit bytes
        BadCount,        // the holiday count on `line` is below 0, above 100 or not a 16-bit number
        BadDate,         // `line` does not hold a valid date
        NoWorkingDay,    // all seven weekdays are weekend days
    };
    Kind kind = Kind::Missing;
    int line = 0;
    QString reason;      // the system's words, for CannotOpen and ReadFailed

    friend bool operator==(const CalendarFileProblem&, const CalendarFileProblem&) = default;
};

using CalendarFileContent = std::variant<CalendarSettings, CalendarFileProblem>;

// The bytes SaveCalendar writes for the given state.
QByteArray FormatCalendarFile(const CalendarState& state);

// Reads the file's bytes.  Lines end in LF, with or without a CR before it; a
// last line without a line end counts.  When `wholeFile` is false the bytes
// are only the start of a longer file: a last line without a line end may be
// cut and does not count, and a line that is not there is reported as
// TooLarge instead of EndsEarly.  Nothing after line 10+N is looked at.
CalendarFileContent ParseCalendarFile(std::string_view bytes, bool wholeFile = true);

// The problem in words, without the file's name.
QString DescribeCalendarFileProblem(const CalendarFileProblem& problem);

// Copies the settings into the state: WeekendDays[1..7], HolidayCount and
// Holidays[1..N]; the holiday slots above N are cleared.  Nothing else of the
// state is touched.
void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings);

// How SaveCalendar hands the file's bytes to the opened file.  It returns the
// number of bytes written, or -1 on failure, as QIODevice::write does.  The
// default writes everything with one QIODevice::write call.
using CalendarFileWriter = std::function<qint64(QIODevice& device, const QByteArray& bytes)>;

// Writes the weekend days and the holiday list to "daytab.dat" in `dir`.  The
// new content goes to a temporary file that then replaces the old file, so a
// failure at any point leaves the old file as it was.  Returns nothing on
// success, else a message for the user that names the file and the problem.
std::optional<QString> SaveCalendar(const CalendarState& state, const QString& dir,
                                    const CalendarFileWriter& writer = {});

// Replaces the weekend days and the holiday list with those of "daytab.dat"
// in `dir`.  The file is read and checked first; when anything is wrong with
// it the state is left exactly as it was and a message for the user naming
// the file and the problem is returned.  The holidays are sorted into
// ascending order.  CurrentMonth, the month grid, the selection and
// HolidayCapacity are never touched.
std::optional<QString> LoadCalendar(CalendarState& state, const QString& dir);

} // namespace daytab
