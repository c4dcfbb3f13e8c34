#pragma once

#include "model/calendar_date.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace daytab {

// Dates given on the command line or on a line of standard input.

// The first and the last day of the calendar.
inline constexpr CalendarDate kFirstDay = CalendarDate::fromYmd(kFirstYear, 1, 1);
inline constexpr CalendarDate kLastDay = CalendarDate::fromYmd(kLastYear, 12, 31);

// `text` without the blanks around it.
std::string_view TrimmedBlanks(std::string_view text);

// Text in the terminal's encoding.
QString FromLocal(std::string_view text);

// A date given on the command line or on a line of input.
struct GivenDate {
    CalendarDate date;         // null: not a date
    bool outOfRange = false;   // a YYYY-MM-DD date before year 1 or after 9999
};

// YYYY-MM-DD, read without Qt as every line of a long input goes this way,
// or any form the window's start box reads in `locale`.
GivenDate ReadGivenDate(std::string_view text, const QLocale& locale);
GivenDate ReadGivenDate(const QString& text, const QLocale& locale);

// Why a given date has no answer, or nothing when it has one.
[[nodiscard]] std::optional<QString> DateProblem(const GivenDate& given, QStringView text);

} // namespace daytab
