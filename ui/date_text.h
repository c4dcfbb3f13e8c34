#pragma once

#include "calendar_date.h"

#include <QLocale>

class QDate;
class QString;

// Conversions between the calendar's dates and Qt's, and the date texts the
// window shows and reads.
QDate ToQDate(CalendarDate d);
CalendarDate FromQDate(const QDate& d);

// The locale's short date form, always with a four-digit year, so that the
// text reads back as the same date ("3/5/2024" in en_US, "05.03.2024" in
// de_DE, "2024/03/05" in ja_JP).
QString ShortDateText(CalendarDate d, const QLocale& locale = QLocale());

// Reads a date typed by the user.  Surrounding blanks are ignored.  Accepted:
// the locale's short form with a four-digit year, the same form with a
// two-digit year (00-49 are 2000-2049, 50-99 are 1950-1999), and ISO
// yyyy-MM-dd.  Anything else, an impossible date such as 2/30/2024, or a date
// followed by more text (a time of day included) gives the null date.
CalendarDate ParseDateText(const QString& text, const QLocale& locale = QLocale());

// The month title, "mmm yyyy": the locale's abbreviated month name and the
// four-digit year ("Mar 2024" in English).
QString MonthTitle(CalendarDate d, const QLocale& locale = QLocale());
