#pragma once

#include "model/calendar_date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>

#include <optional>

class QDate;
class QString;

namespace daytab {

// The program's texts for dates: the ones the window shows and reads, and
// the fixed form of the settings file.

// The calendar's dates and Qt's, one way each; the null date and an invalid
// QDate stand for each other, and so does a QDate outside years 1 to 9999.
QDate ToQDate(CalendarDate d);
CalendarDate FromQDate(const QDate& d);

// The locale's short date form, always with a four-digit year, so that the
// text reads back as the same date ("3/5/2024" in en_US, "05.03.2024" in
// de_DE, "2024/03/05" in ja_JP).
QString ShortDateText(CalendarDate d, const QLocale& locale = QLocale());
// The Qt date format ShortDateText writes with.
QString ShortDateFormat(const QLocale& locale = QLocale());

// Reads a date typed by the user.  Accepted: the locale's short form (its
// field order and separators) with or without leading zeros on the day and
// month and with a four- or two-digit year (00-49 are 2000-2049, 50-99 are
// 1950-1999); ISO yyyy-MM-dd; and the locale's long form as Qt writes it,
// with or without the weekday and with the long or short month name and a
// four-digit year ("Thursday, December 24, 2026", "24. Dez. 2026",
// "2026年12月24日"), letters in any case, where a weekday that is not the
// date's is no date.  The text is read as FoldTypedText gives it: digits may
// be ASCII, the locale's own or full-width, full-width punctuation counts as
// ASCII, and direction marks are ignored; so are blanks around the date.
// Anything else, an impossible date such as 2/30/2024, or a date followed by
// more text (a time of day included) gives the null date.
CalendarDate ParseDateText(const QString& text, const QLocale& locale = QLocale());

// A text in the locale's long form that names a weekday that is not its
// date's ("Wednesday, January 14, 2027", a Thursday), which ParseDateText
// reads as no date: the date and the weekday named (1 = Sunday .. 7).
struct OtherWeekday {
    CalendarDate date;
    int namedWeekday = 0;
};
std::optional<OtherWeekday> LongDateWithOtherWeekday(const QString& text, const QLocale& locale = QLocale());

// The locale's name of a weekday of the calendar (1 = Sunday .. 7 =
// Saturday; Qt counts from Monday): "Sunday", or "Sun" in the short form.
QString LocaleWeekdayName(int weekday, QLocale::FormatType format = QLocale::LongFormat, const QLocale& locale = QLocale());

// The month title, "mmm yyyy": the locale's abbreviated month name and the
// four-digit year ("Mar 2024" in English).  The pattern is translated, so a
// Japanese translation makes it "2024年3月".  Month names are the ones that
// stand alone, in the nominative: "май 2026" in Russian.
QString MonthTitle(CalendarDate d, const QLocale& locale = QLocale());

// The month as a screen reader says it: the full month name and the year
// ("December 2026"), by a pattern of its own, translated the same way.
QString LongMonthTitle(CalendarDate d, const QLocale& locale = QLocale());

// The settings file's date form, the same in every locale: month/day/four-digit
// year without leading zeros ("1/5/2024").
QByteArray FormatSettingsFileDate(CalendarDate d);

// Reads the settings file's date form: month and day with one or two digits, a
// four-digit year, surrounding blanks allowed.  The null date when the text
// is anything else or names no real day (2/30/2024).
CalendarDate ParseSettingsFileDate(QByteArrayView text);

} // namespace daytab
