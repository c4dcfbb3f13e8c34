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

// A calendar file's name for a holiday (an event's SUMMARY): none when it
// holds a NUL or another control character other than a tab or a line
// break, which no calendar program writes into a name; else HolidayNameFrom
// of it without its bidirectional controls (U+202A to U+202E, U+2066 to
// U+2069), which would turn the text around it in every list it is shown in.
QString ImportedHolidayName(const QString& text);

// Whether a character is one of the bidirectional controls that
// ImportedHolidayName drops.
bool IsBidiControl(char32_t c);

// Whether `text` is a name as it stands: not empty, and HolidayNameFrom
// leaves it unchanged.
bool IsHolidayName(const QString& text);

// Reads a name written in UTF-8; nothing when the bytes are no valid UTF-8
// or no name as it stands (see IsHolidayName).
[[nodiscard]] std::optional<QString> ReadHolidayName(QByteArrayView utf8);

// A holiday's name as text, and back.
QString HolidayNameText(const Holiday& holiday);
std::string HolidayNameBytes(const QString& name);

// How a holiday cell describes its day: the date in the locale's long form,
// and the name after a colon when there is one ("Friday, 25 December 2026:
// Christmas Day").
QString HolidayDescription(CalendarDate d, const QString& name, const QLocale& locale = QLocale());

} // namespace daytab
