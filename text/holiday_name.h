#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace daytab {

// The names of holidays: text of at most kHolidayNameLimit characters
// (Unicode code points), with no line break or other control character and
// no blanks around it.  The model keeps them as UTF-8.

inline constexpr int kHolidayNameLimit = 200;

// A text made into a name, as an import or an edit gives it: every line
// break, tab or other control character becomes a blank, the blanks around
// the text go, and a text too long is cut after kHolidayNameLimit
// characters.  Empty when nothing is left: no name.
QString HolidayNameFrom(const QString& text);

// Whether `text` is a name as it stands: not empty, and HolidayNameFrom
// leaves it unchanged.
bool IsHolidayName(const QString& text);

// Reads a name written in UTF-8; nothing when the bytes are no valid UTF-8
// or no name as it stands (see IsHolidayName).
std::optional<QString> ReadHolidayName(QByteArrayView utf8);

// A holiday's name as text, and back.
QString HolidayNameText(const Holiday& holiday);
std::string HolidayNameBytes(const QString& name);

// How a holiday cell describes its day: the date in the locale's long form,
// and the name after a colon when there is one ("Friday, 25 December 2026:
// Christmas Day").
QString HolidayDescription(CalendarDate d, const QString& name, const QLocale& locale = QLocale());

} // namespace daytab
