#include "working_days_count_text.h"

#include "model/working_calendar.h"
#include "text/date_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace daytab {

QString WorkingDaysCountText(const WorkingCalendar& calendar, CalendarDate a, CalendarDate b)
{
    const CalendarDate first = std::min(a, b), last = std::max(a, b);
    const int count = calendar.countWorkingDays(first, last);
    //: The number of working days between two dates: the first line of the
    //: count that the window shows ("4 working days").
    QString number = QCoreApplication::translate("daytab::WorkingDaysCount", "%Ln working day(s)", nullptr, count);
    // Without a translation, the English source's plural.
    number.replace(QLatin1String("day(s)"), count == 1 ? QLatin1String("day") : QLatin1String("days"));
    //: The second line of the count: which days were counted, as the
    //: command line's --count counts them: those after the first date, up
    //: to and including the second.
    const QString span = QCoreApplication::translate("daytab::WorkingDaysCount", "after %1 up to %2")
                             .arg(ShortDateText(first), ShortDateText(last));
    return number + QLatin1Char('\n') + span;
}

} // namespace daytab
