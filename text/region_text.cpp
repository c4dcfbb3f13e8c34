#include "region_text.h"

#include "text/date_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace daytab {

namespace {

class RegionText {
    Q_DECLARE_TR_FUNCTIONS(daytab::RegionText)
};

// The marks in brackets after a region holiday's name: its kind, whether it
// is observed or estimated, and the region's code.
QString Marks(const DayStatus& status, const std::string& regionCode)
{
    QStringList marks;
    switch (status.regionType) {
    case RegionDayType::Public:
        marks << RegionText::tr("public holiday");
        break;
    case RegionDayType::Bank:
        //: A day off for banks and most offices, counted because the user
        //: chose the region's bank holidays.
        marks << RegionText::tr("bank holiday");
        break;
    case RegionDayType::Optional:
        //: A day that employers or local authorities may give off, counted
        //: because the user chose the region's optional days.
        marks << RegionText::tr("optional day off");
        break;
    }
    if (status.observed)
        //: A holiday that stands in for one on another day.
        marks << RegionText::tr("observed");
    if (status.estimated)
        //: A holiday of a year whose official list is not published yet,
        //: worked out from the rules.
        marks << RegionText::tr("estimated");
    marks << QString::fromStdString(regionCode);
    //: Between the marks of a holiday in brackets: "public holiday, observed, US".
    return marks.join(RegionText::tr(", "));
}

} // namespace

QString RegionHolidayNote(const DayStatus& status, const std::string& regionCode)
{
    if (status.kind != DayKind::RegionHoliday)
        return {};
    //: A region's holiday after the date a screen reader has read: its name
    //: and its marks, as in "Easter Monday (public holiday, DE-BY)" or
    //: "Christmas Eve (bank holiday, DE)".
    return RegionText::tr("%1 (%2)").arg(QString::fromStdString(status.name), Marks(status, regionCode));
}

QString RegionHolidayDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                                 const QLocale& locale)
{
    if (status.kind != DayKind::RegionHoliday || d.isNull())
        return {};
    //: The long date, the holiday's name and its marks, as in "Monday, 29
    //: March 2027: Easter Monday (public holiday, DE-BY)" or "Monday, 5 July
    //: 2027: Independence Day (public holiday, observed, US)".
    return RegionText::tr("%1: %2 (%3)")
        .arg(locale.toString(ToQDate(d), QLocale::LongFormat), QString::fromStdString(status.name),
             Marks(status, regionCode));
}

} // namespace daytab
