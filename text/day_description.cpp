#include "day_description.h"

#include "text/holiday_name.h"
#include "text/region_text.h"
#include "text/working_day_text.h"

namespace daytab {

QString DayDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode, const QLocale& locale)
{
    if (d.isNull())
        return {};
    switch (status.kind) {
    case DayKind::RegionHoliday:
        return RegionHolidayDescription(d, status, regionCode, locale);
    case DayKind::WorkedWeekend:
    case DayKind::WorkedHoliday:
        return WorkingDateDescription(d, status, regionCode, locale);
    case DayKind::SubscribedHoliday:
        return HolidayDescription(d, DayNote(status, regionCode), locale);
    case DayKind::Holiday:
        return status.name.empty() ? QString() : HolidayDescription(d, QString::fromStdString(status.name), locale);
    default:
        return {};
    }
}

QString DayNote(const DayStatus& status, const std::string& regionCode)
{
    switch (status.kind) {
    case DayKind::RegionHoliday:
        return RegionHolidayNote(status, regionCode);
    case DayKind::WorkedWeekend:
    case DayKind::WorkedHoliday:
        return WorkingDateNote(status, regionCode);
    case DayKind::SubscribedHoliday: {
        // Named as the subscription's: its event's name, then the calendar's.
        const QString source = QString::fromStdString(status.source);
        const QString name = QString::fromStdString(status.name);
        return name.isEmpty() ? source : name + QStringLiteral(" (") + source + u')';
    }
    case DayKind::Holiday:
        return QString::fromStdString(status.name);
    default:
        return {};
    }
}

} // namespace daytab
