/*
 * Turns the start and count texts into the answer's text, reading the start first, so that an
 * unreadable start gives no value whatever the count is.
 */
#include "calculator_text.h"

#include "model/calendar.h"
#include "model/working_calendar.h"
#include "text/date_text.h"
#include "text/number_text.h"

namespace daytab {

std::optional<std::int16_t> CountFromText(QStringView text, const QLocale& locale)
{
    const std::optional<double> number = LeadingNumber(text, locale);
    // This 0 is a present value, so WorkDayAnswer goes on to count with it.
    if (!number)
        return 0;
    return WorkDayCount(*number);
}

std::optional<QString> WorkDayAnswer(const CalendarState& state, const QString& startText, const QString& countText,
                                     const QLocale& locale)
{
    const CalendarDate typed = ParseDateText(startText, locale);
    if (typed.isNull())
        return std::nullopt;
    const std::optional<std::int16_t> count = CountFromText(countText, locale);
    // ShortDateText writes a null date as an empty text.
    if (!count)
        return ShortDateText(CalendarDate(), locale);
    // On from the first working day on or after the start, back from the
    // last one on or before it.
    const WorkingCalendar calendar(state);
    // A count of 0 goes forward. The minus works on an int, so -32768 becomes 32768 without
    // overflow.
    return ShortDateText(*count >= 0 ? calendar.addWorkingDays(calendar.nextWorkingDay(typed), *count)
                                     : calendar.subtractWorkingDays(calendar.previousWorkingDay(typed), -*count),
                         locale);
}

} // namespace daytab
