#include "region_text.h"

#include "text/date_text.h"

#include <QCoreApplication>
#include <QDate>

namespace daytab {

namespace {

class RegionText {
    Q_DECLARE_TR_FUNCTIONS(daytab::RegionText)
};

} // namespace

QString RegionHolidayNote(const DayStatus& status, const std::string& regionCode)
{
    if (status.kind != DayKind::RegionHoliday)
        return {};
    const QString name = QString::fromStdString(status.name);
    const QString code = QString::fromStdString(regionCode);
    if (status.observed)
        //: A region's public holiday that stands in for one on another day,
        //: after the date a screen reader has read: the holiday's name and the
        //: region's code, as in "Independence Day (public holiday, observed, US)".
        return RegionText::tr("%1 (public holiday, observed, %2)").arg(name, code);
    //: A region's public holiday after the date a screen reader has read: the
    //: holiday's name and the region's code, as in "Easter Monday (public
    //: holiday, DE-BY)".
    return RegionText::tr("%1 (public holiday, %2)").arg(name, code);
}

QString RegionHolidayDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                                 const QLocale& locale)
{
    if (status.kind != DayKind::RegionHoliday || d.isNull())
        return {};
    const QString date = locale.toString(ToQDate(d), QLocale::LongFormat);
    const QString name = QString::fromStdString(status.name);
    const QString code = QString::fromStdString(regionCode);
    if (status.observed)
        //: A region's public holiday that stands in for one on another day:
        //: the long date, the holiday's name and the region's code, as in
        //: "Monday, 5 July 2027: Independence Day (public holiday, observed, US)".
        return RegionText::tr("%1: %2 (public holiday, observed, %3)").arg(date, name, code);
    //: The long date, the holiday's name and the region's code, as in
    //: "Monday, 29 March 2027: Easter Monday (public holiday, DE-BY)".
    return RegionText::tr("%1: %2 (public holiday, %3)").arg(date, name, code);
}

} // namespace daytab
