#pragma once

#include <QString>

#include <string_view>

namespace daytab {

// The weekdays' names, each weekday numbered as the calendar counts them:
// 1 = Sunday .. 7 = Saturday.  One table holds the program's own names, in
// English and for translation; the locale's own are LocaleWeekdayName's
// (date_text.h).

// The English name, "Sunday": the shell's list writes it whatever the
// language.
std::string_view EnglishWeekdayName(int weekday);

// The name in the user's language, "Sunday", from the program's translations.
QString WeekdayName(int weekday);

// The month view header's name, "Sun", from the program's translations.
QString WeekdayHeaderName(int weekday);

} // namespace daytab
