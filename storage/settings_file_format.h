#pragma once

#include "model/calendar_settings.h"

#include <QByteArray>
#include <QString>

#include <string_view>
#include <variant>

namespace daytab {

// The settings file "daytab.dat": the weekend days and the holiday list,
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

// The most bytes LoadCalendar ever reads.  A file written by SaveCalendar
// is at most about 83 KiB without subscriptions (1.3 KiB without names, and
// at most 100 names of 200 characters of up to 4 bytes each), and each
// subscription adds at most about 820 KiB (1000 named days); anything past
// this bound is never looked at.
inline constexpr qsizetype kSettingsFileReadLimit = 4 * 1024 * 1024;

// Why a file was not read.  `line` is the 1-based line concerned (0 when the
// problem is not about one line).
struct SettingsFileProblem {
    enum class Kind {
        Missing,         // there is no file
        Empty,           // the file holds nothing at all
        NotText,         // the file is no plain text: UTF-16, or binary data
        EndsEarly,       // the file ends before `line`
        TooLarge,        // `line` does not start within the first kSettingsFileReadLimit bytes
        BadWeekendLine,  // `line` (2..8) says neither "true" nor "false"
        BadCount,        // the holiday count on `line` is missing, below 0, above 100 or not a 16-bit number
        BadDate,         // `line` does not hold a valid date
        NoWorkingDay,    // all seven weekdays are weekend days
        UnknownRegion,   // `line` names a region, `region`, whose holidays the program does not have
    };
    Kind kind = Kind::Missing;
    int line = 0;
    QString region = {};   // UnknownRegion: the code as the file gives it

    friend bool operator==(const SettingsFileProblem&, const SettingsFileProblem&) = default;
};

using SettingsFileContent = std::variant<CalendarSettings, SettingsFileProblem>;

// The bytes SaveCalendar writes for the settings: the same value that
// ParseSettingsFile reads back from them.  The settings are written as they
// are: in the form NormalizedSettings gives, with at most kHolidayCapacity
// holidays, a file reads back as they were.
QByteArray FormatSettingsFile(const CalendarSettings& settings);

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
[[nodiscard]] SettingsFileContent ParseSettingsFile(std::string_view bytes, bool wholeFile = true);

} // namespace daytab
